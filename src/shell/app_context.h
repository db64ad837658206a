#pragma once

#include "shell/app_folders.h"
#include "shell/app_ports.h"
#include "shell/navigator.h"

#include <filesystem>
#include <string>

namespace vizadivu {

// The program's one application-wide object: the application folder, the platform ports and
// the navigator. Each tool keeps the values that outlive its windows itself.
struct AppContext {
    AppContext(const AppFolders& folders, AppPorts appPorts)
        : appFolder(folders.data), assetFolder(folders.assets), programFolder(folders.program),
          ports(appPorts), navigator(*this) {}
    // Program, assets and data in one folder, as a portable copy keeps them.
    AppContext(const std::filesystem::path& folder, AppPorts appPorts)
        : AppContext(AppFolders{folder, folder, folder, {}, {}}, appPorts) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // A data file of the application folder ("DIZOD.DAT" → folder/DIZOD.DAT).
    std::filesystem::path dataFile(const std::string& name) const { return appFolder / name; }
    // A read-only asset of the program ("ZIDURIRODE.pdf").
    std::filesystem::path assetFile(const std::string& name) const { return assetFolder / name; }

    // Where every data file is read and written (chosen by chooseAppFolders).
    std::filesystem::path appFolder;
    std::filesystem::path assetFolder;
    std::filesystem::path programFolder;
    AppPorts ports;
    Navigator navigator;
};

} // namespace vizadivu
