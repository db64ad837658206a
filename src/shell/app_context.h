#pragma once

#include "shell/app_ports.h"
#include "shell/navigator.h"

#include <filesystem>
#include <string>

namespace vizadivu {

// The program's one application-wide object: the application folder, the platform ports and
// the navigator. Each tool keeps the values that outlive its windows itself.
struct AppContext {
    AppContext(std::filesystem::path folder, AppPorts appPorts)
        : appFolder(std::move(folder)), ports(appPorts), navigator(*this) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // A data file of the application folder ("DIZOD.DAT" → folder/DIZOD.DAT).
    std::filesystem::path dataFile(const std::string& name) const { return appFolder / name; }

    std::filesystem::path appFolder;
    AppPorts ports;
    Navigator navigator;
};

} // namespace vizadivu
