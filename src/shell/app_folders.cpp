#include "shell/app_folders.h"

#include <unistd.h>

namespace vizadivu {
namespace {

namespace fs = std::filesystem;

// The asset that every complete program folder holds.
constexpr const char* kManualName = "ZIDURIRODE.pdf";

bool isPortable(const fs::path& programFolder) {
    std::error_code error;
    return fs::is_regular_file(programFolder / kManualName, error) &&
           ::access(programFolder.c_str(), W_OK) == 0;
}

bool isSound(const fs::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return extension == ".WAV";
}

// The sound table and the countdown name the default sounds by their place in the data
// folder, so each one the folder lacks is copied in; a sound the user replaced stays.
void copyDefaultSounds(const fs::path& assets, const fs::path& data) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(assets, error)) {
        std::error_code fileError;
        if (entry.is_regular_file(fileError) && isSound(entry.path())) {
            fs::copy_file(entry.path(), data / entry.path().filename(),
                          fs::copy_options::skip_existing, fileError);
        }
    }
}

std::string cannotMake(const fs::path& data) {
    return "データを保存するフォルダを作成できませんでした。設定やデータは保存されません！\n" +
           (data.empty() ? std::string("$HOME") : data.string());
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
    if (isPortable(programFolder)) {
        return {programFolder, programFolder, programFolder, {}};
    }
    AppFolders folders{
        programFolder,
        (programFolder.parent_path() / VIZADIVU_ASSET_INSTALL_DIR).lexically_normal(),
        userData,
        {}};
    std::error_code error;
    if (userData.empty()) {
        folders.problem = cannotMake(userData);
        return folders;
    }
    fs::create_directories(userData, error);
    if (!fs::is_directory(userData, error) || ::access(userData.c_str(), W_OK) != 0) {
        folders.problem = cannotMake(userData);
        return folders;
    }
    copyDefaultSounds(folders.assets, userData);
    return folders;
}

} // namespace vizadivu
