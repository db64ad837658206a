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
    // then, and nothing that is there is touched. Also names the files that could not be
    // copied into it (a full disk).
    std::string problem;
    // What the user should know although nothing failed: that a portable copy in a folder
    // they cannot write keeps its data in their data folder now. Empty otherwise.
    std::string notice;
};

// The user's data folder for the suite: $XDG_DATA_HOME/vizadivu when that is an absolute
// path, else $HOME/.local/share/vizadivu; empty when neither is known (nullptr = not set).
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// Decides the folders of a program that runs from `programFolder`. A writable folder that
// holds the program's assets is a portable copy: everything stays in it. Otherwise the data
// is kept in `userData`, which is made when missing and given copies of the default sounds
// it lacks (never over the user's own). The assets are those of a portable copy in a folder
// the user cannot write, which also hands the data files beside it to `userData`; else those
// of an install, in ../share/vizadivu-assets, never the user's folder whatever the prefix.
AppFolders chooseAppFolders(const std::filesystem::path& programFolder,
                            const std::filesystem::path& userData);

} // namespace vizadivu
