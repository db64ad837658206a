#pragma once

#include <filesystem>
#include <string>

namespace vizadivu {

// Where the program is, where it finds its read-only assets (the manual, the default
// sounds) and where every tool reads and writes its data files.
struct AppFolders {
    std::filesystem::path program;
    std::filesystem::path assets;
    std::filesystem::path data;
    // Why the data folder cannot be used, for the user; empty when it can. Nothing is saved
    // then, and nothing that is there is touched.
    std::string problem;
};

// The user's data folder for the suite: $XDG_DATA_HOME/vizadivu when that is an absolute
// path, else $HOME/.local/share/vizadivu; empty when neither is known (nullptr = not set).
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// Decides the folders of a program that runs from `programFolder`. A writable folder that
// holds the program's assets is a portable copy: everything stays in it. Otherwise the
// program is installed: its assets are in ../share/vizadivu-assets, never the user's folder
// whatever the prefix, and its data in `userData`, which is made when missing and given
// copies of the default sounds it lacks.
AppFolders chooseAppFolders(const std::filesystem::path& programFolder,
                            const std::filesystem::path& userData);

} // namespace vizadivu
