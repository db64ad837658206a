#pragma once

#include "common/ports/clock_port.h"
#include "common/ports/file_dialog_port.h"
#include "common/ports/message_box_port.h"
#include "common/ports/sound_port.h"
#include "timer/sound_source_selection.h"
#include "timer/sound_table.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace vizadivu {

// Where the sound-source window puts the focus after a step. The two boxes are opened
// (filled with their label's caption) by openBox before they take the focus.
enum class SoundSourceFocus { None, NumberBox, NameBox, ChooseButton, SaveButton, ResetButton };

enum class SoundSourceBox { Number, Name };

struct SoundSourceStep {
    SoundSourceFocus focus = SoundSourceFocus::None;
    bool clearBox = false; // empty the box being edited
};

// The behaviour of the sound-source window ONGEN: its three labels, the number and name
// boxes, choosing a WAV file, saving an entry into the table and ONGENDATA.DAT.
class SoundSourceForm {
  public:
    static constexpr const char* kTitle = "音源設定";
    static constexpr const char* kNumberOutOfRange = "ＮＯは、１～１０の間です！";
    static constexpr const char* kNoNumber = "ＮＯを入力してください！";
    static constexpr const char* kNameNotStorable = "音源名に使えない文字（\" など）があります！";
    static constexpr const char* kFileNotStorable = "このファイル名は音源に設定できません！";
    static constexpr const char* kSaveFailed = "音源設定を保存できませんでした！";
    static constexpr const char* kNoSourceText = "音源なし  BEEP音のみ";
    static constexpr const char* kFileFilter = "音源ﾌｧｲﾙ(*.WAV)|*.WAV";
    static constexpr std::array<const char*, 4> kGridHeader{"NO", "ＮＯ", "音源名", "ﾌｧｲﾙ名"};

    struct Ports {
        MessageBoxPort& messages;
        FileDialogPort& fileDialog;
        SoundPort& sound;
        const ClockPort& clock;
    };

    SoundSourceForm(SoundTable& table, SoundSourceSelection& selection,
                    std::filesystem::path folder, Ports ports);

    // Label1 (selected number), Label2 (pending name), Label3 (file of the pending file).
    const std::string& numberLabel() const { return numberLabel_; }
    const std::string& nameLabel() const { return nameLabel_; }
    const std::string& fileLabel() const { return fileLabel_; }

    // Row k of the grid G1, 1 to 10: row number, entry number, name, file-name part.
    std::array<std::string, 4> gridRow(int k) const;

    // Opens a box: marks it fresh and returns its label's caption for the box to show.
    std::string openBox(SoundSourceBox box);

    // Key-down in a box (Windows virtual-key code), before the character is inserted.
    SoundSourceStep numberBoxKeyDown(int keyCode);
    SoundSourceStep nameBoxKeyDown(int keyCode);
    // Typing that arrives without a key-down (an input method committing text).
    SoundSourceStep boxTextInput();
    // Enter in a box with its current text.
    SoundSourceStep numberBoxEnter(const std::string& text);
    SoundSourceStep nameBoxEnter(const std::string& text);

    SoundSourceStep chooseFile();     // "音源の選択"
    SoundSourceStep chooseNoSource(); // "音源なし"
    SoundSourceStep save();           // "保存設定"
    SoundSourceStep reset();          // "ﾘｾｯﾄ"

  private:
    SoundSourceStep clearFreshBox();
    void tell(const std::string& text);

    SoundTable& table_;
    SoundSourceSelection& selection_;
    std::filesystem::path folder_;
    Ports ports_;
    std::string numberLabel_;
    std::string nameLabel_;
    std::string fileLabel_;
    bool freshBox_ = false;
    // What the open dialog returns when it is cancelled: its last choice in this window.
    std::string lastChosenFile_;
};

} // namespace vizadivu
