/*
 * Turns the sound-source window's keys and button clicks into steps. Each handler updates the
 * shared SoundSourceSelection and the three label captions, then returns a SoundSourceStep naming
 * where focus goes and whether the edited box is emptied. openBox marks a box fresh: a Delete as
 * the first key clears that part of the selection, and any other first key or text input only asks
 * for the box to be emptied before typing. Only save writes, through SoundTable::storeEntry, and
 * every message goes to the message-box port under kTitle.
 */
#include "timer/sound_source_form.h"

#include "common/leading_number.h"
#include "common/number_pattern.h"
#include "common/number_text.h"
#include "common/record_file.h"

#include <cmath>

namespace vizadivu {
namespace {

constexpr int kTabKey = 9;
constexpr int kUpKey = 38;
constexpr int kDownKey = 40;
constexpr int kDeleteKey = 46;

} // namespace

SoundSourceForm::SoundSourceForm(SoundTable& table, SoundSourceSelection& selection,
                                 std::filesystem::path folder, Ports ports)
    : table_(table), selection_(selection), folder_(std::move(folder)), ports_(ports) {}

// The entry number is rendered as the file's number field renders it, blank when the entry has
// none; the file column drops the folder through fileNamePart.
std::array<std::string, 4> SoundSourceForm::gridRow(int k) const {
    const SoundEntry& entry = table_.entry(k);
    return {formatNumber(k, "0 "), entry.number ? Field::number(*entry.number).text() : "",
            entry.nameText(), fileNamePart(entry.file.value_or(""))};
}

std::string SoundSourceForm::openBox(SoundSourceBox box) {
    freshBox_ = true;
    return box == SoundSourceBox::Number ? numberLabel_ : nameLabel_;
}

SoundSourceStep SoundSourceForm::clearFreshBox() {
    if (!freshBox_) {
        return {};
    }
    freshBox_ = false;
    return {SoundSourceFocus::None, true};
}

SoundSourceStep SoundSourceForm::numberBoxKeyDown(int keyCode) {
    if (keyCode == kDownKey) {
        return {SoundSourceFocus::NameBox};
    }
    // Tab returns no step and leaves the box fresh, so moving through it keeps the caption for the
    // next key.
    if (keyCode == kTabKey) {
        return {};
    }
    // Delete on a fresh box drops the choice: number 0 means none selected, so save and chooseFile
    // then ask for a number.
    if (keyCode == kDeleteKey && freshBox_) {
        numberLabel_.clear();
        selection_.number = 0;
        return {SoundSourceFocus::None, true};
    }
    return clearFreshBox();
}

SoundSourceStep SoundSourceForm::nameBoxKeyDown(int keyCode) {
    if (keyCode == kUpKey) {
        return {SoundSourceFocus::NumberBox};
    }
    if (keyCode == kDownKey) {
        return {SoundSourceFocus::ChooseButton};
    }
    if (keyCode == kTabKey) {
        return {};
    }
    if (keyCode == kDeleteKey && freshBox_) {
        nameLabel_.clear();
        selection_.name = std::string();
        return {SoundSourceFocus::None, true};
    }
    return clearFreshBox();
}

SoundSourceStep SoundSourceForm::boxTextInput() {
    return clearFreshBox();
}

SoundSourceStep SoundSourceForm::numberBoxEnter(const std::string& text) {
    // Enter on an empty box keeps the number chosen earlier and just moves on.
    if (text.empty()) {
        return {SoundSourceFocus::NameBox};
    }
    const double number = readLeadingNumber(text);
    // A fractional value inside 1 to 10 passes and is rounded only when save turns it into an
    // entry index.
    if (number < 1 || number > kSoundEntryCount) {
        tell(kNumberOutOfRange);
        return {};
    }
    selection_.number = number;
    numberLabel_ = numberAsText(number);
    return {SoundSourceFocus::NameBox};
}

SoundSourceStep SoundSourceForm::nameBoxEnter(const std::string& text) {
    // An empty name keeps the pending name as it was.
    if (!text.empty()) {
        if (!SoundTable::canStore(text)) {
            tell(kNameNotStorable);
            return {};
        }
        selection_.name = text;
        nameLabel_ = text;
    }
    return {SoundSourceFocus::ChooseButton};
}

SoundSourceStep SoundSourceForm::chooseFile() {
    if (!selection_.hasNumber()) {
        tell(kNoNumber);
        return {SoundSourceFocus::NumberBox};
    }
    const FileDialogRequest request{"", folder_.string(), kFileFilter, ""};
    // A cancelled dialog returns nothing, so the last file chosen in this window is used again.
    if (const std::optional<std::string> chosen = ports_.fileDialog.chooseFileToOpen(request)) {
        lastChosenFile_ = *chosen;
    }
    if (!SoundTable::canStore(lastChosenFile_)) {
        tell(kFileNotStorable);
        // Emptied so that a later cancelled dialog does not bring the rejected path back.
        lastChosenFile_.clear();
        return {};
    }
    selection_.file = lastChosenFile_;
    fileLabel_ = fileNamePart(lastChosenFile_);
    return {SoundSourceFocus::SaveButton};
}

SoundSourceStep SoundSourceForm::chooseNoSource() {
    selection_.file = std::string();
    fileLabel_ = kNoSourceText;
    return {SoundSourceFocus::SaveButton};
}

SoundSourceStep SoundSourceForm::save() {
    if (!selection_.hasNumber()) {
        tell(kNoNumber);
        return {SoundSourceFocus::NumberBox};
    }
    // The entry keeps its own number field; only name and file come from the selection, and a
    // pending value that was never set writes nothing over the stored one.
    const int k = static_cast<int>(std::nearbyint(selection_.number));
    SoundEntry entry = table_.entry(k);
    entry.name = selection_.name;
    entry.file = selection_.file;
    const SoundTable::Outcome saved = table_.storeEntry(folder_, k, entry, ports_.clock);
    // A notice can come with a successful save, when storeEntry reread the file and set an
    // unreadable one aside.
    if (!saved.notice.empty()) {
        tell(saved.notice);
    }
    if (!saved.ok) {
        tell(kSaveFailed);
        return {};
    }
    ports_.sound.beep();
    return {SoundSourceFocus::ResetButton};
}

SoundSourceStep SoundSourceForm::reset() {
    // Empty strings rather than nothing, so a save after reset stores an empty name and a
    // beep-only file.
    selection_ = {0, std::string(), std::string()};
    numberLabel_.clear();
    nameLabel_.clear();
    fileLabel_.clear();
    return {SoundSourceFocus::NumberBox};
}

void SoundSourceForm::tell(const std::string& text) {
    ports_.messages.show(kTitle, text, MessageIcon::None);
}

} // namespace vizadivu
