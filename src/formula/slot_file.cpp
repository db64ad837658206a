#include "formula/slot_file.h"

namespace vizadivu {

SlotFileContents readSlotFile(const std::filesystem::path& path) {
    RecordFileContents file = readRecordFile(path);
    SlotFileContents contents{file.status, {}};
    for (const Record& record : file.records) {
        for (const Field& field : record) {
            if (contents.entries.size() < kSlotCount) {
                contents.entries.push_back(field.text());
            }
        }
    }
    if (contents.status == ReadStatus::Ok && contents.entries.size() < kSlotCount) {
        contents.status = ReadStatus::Failed;
    }
    return contents;
}

bool writeSlotFile(const std::filesystem::path& path, const SlotTable& slots) {
    std::vector<Record> records;
    for (const std::string& entry : slots.entries()) {
        records.push_back({Field::text(entry)});
    }
    return writeRecordFile(path, records);
}

} // namespace vizadivu
