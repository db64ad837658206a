#include "shell/app_folders.h"

#include "common/atomic_file.h"

#include <unistd.h>
#include <vector>

namespace vizadivu {
namespace {

namespace fs = std::filesystem;

// The asset that every complete program folder holds.
constexpr const char* kManualName = "ZIDURIRODE.pdf";

bool holdsAssets(const fs::path& programFolder) {
    std::error_code error;
    return fs::is_regular_file(programFolder / kManualName, error);
}

bool isWritable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

bool hasExtension(const fs::path& file, const std::string& upperCase) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return extension == upperCase;
}

// What copying files into the data folder did: the names it copied and those it could not.
struct Copies {
    std::vector<std::string> copied;
    std::vector<std::string> failed;
};

// Copies each file of `from` with the extension into `to`, never over a file that is there
// (the user's own). A copy is written whole or not at all, so one cut short by a full disk
// is made again at the next start rather than kept as it is.
void copyMissing(const fs::path& from, const fs::path& to, const std::string& extension,
                 Copies& copies) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        std::error_code fileError;
        const fs::path target = to / entry.path().filename();
        if (!entry.is_regular_file(fileError) || !hasExtension(entry.path(), extension) ||
            fs::exists(fs::symlink_status(target, fileError))) {
            continue;
        }
        const FileBytes source = readWholeFile(entry.path());
        const std::string name = entry.path().filename().string();
        if (source.bytes && writeFileAtomically(target, *source.bytes)) {
            copies.copied.push_back(name);
        } else {
            copies.failed.push_back(name);
        }
    }
}

std::string cannotSave(const std::string& why, const fs::path& data) {
    return why + "設定やデータは保存されません！\n" +
           (data.empty() ? std::string("$HOME") : data.string());
}

std::string notCopied(const std::vector<std::string>& names, const fs::path& data) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : "、") + name;
    }
    return "次のファイルをデータを保存するフォルダにコピーできませんでした（ディスクの空きを確かめ"
           "て"
           "ください）！\n" +
           list + "\n" + data.string();
}

std::string nowKeptIn(const fs::path& data, bool copied) {
    return std::string("プログラムのフォルダに書き込めないため、設定やデータは次のフォルダに保存"
                       "します。") +
           (copied ? "プログラムのフォルダにあったデータファイルはそこにコピーしました。" : "") +
           "\n" + data.string();
}

} // namespace

fs::path userDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "vizadivu";
    }
    if (home && *home) {
        return fs::path(home) / ".local" / "share" / "vizadivu";
    }
    return {};
}

AppFolders chooseAppFolders(const fs::path& programFolder, const fs::path& userData) {
    const bool portable = holdsAssets(programFolder);
    if (portable && isWritable(programFolder)) {
        return {programFolder, programFolder, programFolder, {}, {}};
    }
    AppFolders folders{
        programFolder,
        portable ? programFolder
                 : (programFolder.parent_path() / VIZADIVU_ASSET_INSTALL_DIR).lexically_normal(),
        userData,
        {},
        {}};
    if (userData.empty()) {
        folders.problem = cannotSave("データを保存するフォルダを作成できませんでした。", userData);
        return folders;
    }
    std::error_code error;
    const bool existed = fs::is_directory(userData, error);
    fs::create_directories(userData, error);
    if (!fs::is_directory(userData, error)) {
        folders.problem = cannotSave("データを保存するフォルダを作成できませんでした。", userData);
        return folders;
    }
    if (!isWritable(userData)) {
        folders.problem = cannotSave("データを保存するフォルダに書き込めません。", userData);
        return folders;
    }
    Copies copies;
    // A portable copy in a folder the user cannot write: the data kept beside the program
    // comes along, so the user's slots and settings are still there.
    if (portable) {
        copyMissing(programFolder, userData, ".DAT", copies);
        if (!existed || !copies.copied.empty()) {
            folders.notice = nowKeptIn(userData, !copies.copied.empty());
        }
    }
    // The sound table and the countdown name the default sounds by their place in the data
    // folder, so each one the folder lacks is copied in; a sound the user replaced stays.
    copyMissing(folders.assets, userData, ".WAV", copies);
    if (!copies.failed.empty()) {
        folders.problem = notCopied(copies.failed, userData);
    }
    return folders;
}

} // namespace vizadivu
