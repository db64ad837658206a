/*
 * Reads and writes the 26 slot entries as quoted text fields of a record file. slotEntries is the
 * one check for slot content. It serves a file the user picks and, through readDataFile's test,
 * DATT.DAT as well. loadSlotFile then runs slotEntries again on the records it read, so that the
 * good entries can be kept.
 */
#include "formula/slot_file.h"

#include "common/unreadable_file.h"

namespace vizadivu {

SlotFileContents slotEntries(const std::vector<Record>& records) {
    SlotFileContents contents{ReadStatus::Ok, {}};
    for (const Record& record : records) {
        for (const Field& field : record) {
            // Values after the 26th are ignored here and the status stays Ok; only loadSlotFile
            // counts them.
            if (contents.entries.size() == kSlotCount) {
                return contents;
            }
            const std::size_t slot = contents.entries.size();
            // Each value must be quoted and start with the head of its position, so the third
            // value must start with "C: ".
            if (!field.isQuoted() ||
                !field.text().starts_with(SlotTable::bareHead(static_cast<int>(slot)))) {
                contents.status = ReadStatus::Failed;
                return contents;
            }
            contents.entries.push_back(field.text());
        }
    }
    // Fewer than 26 values fail, but the entries read so far are kept.
    if (contents.entries.size() < kSlotCount) {
        contents.status = ReadStatus::Failed;
    }
    return contents;
}

SlotFileContents readSlotFile(const std::filesystem::path& path) {
    const RecordFileContents file = readRecordFile(path);
    if (file.status != ReadStatus::Ok) {
        return {file.status, {}};
    }
    return slotEntries(file.records);
}

SlotFileLoad loadSlotFile(const std::filesystem::path& path, const ClockPort& clock) {
    // Anything after the 26th entry would be lost by the next save: such a file is no slot
    // file the program wrote, and is set aside like any other it cannot read whole.
    const DataFileRead read = readDataFile(path, clock, [](const std::vector<Record>& records) {
        // A file passes only when its entries are good and it has exactly 26 fields in all.
        return slotEntries(records).status == ReadStatus::Ok && fieldCount(records) == kSlotCount;
    });
    if (read.status == ReadStatus::Missing) {
        return {{ReadStatus::Missing, {}}, {}};
    }
    SlotFileContents contents = slotEntries(read.records);
    // The status comes from readDataFile, not from slotEntries, so the status of a set-aside file
    // is passed on with whatever entries were found.
    contents.status = read.status;
    return {std::move(contents), read.notice};
}

bool writeSlotFile(const std::filesystem::path& path, const SlotTable& slots) {
    std::vector<Record> records;
    // Each entry becomes a record of one text field.
    for (const std::string& entry : slots.entries()) {
        records.push_back({Field::text(entry)});
    }
    return writeRecordFile(path, records);
}

} // namespace vizadivu
