#pragma once

#include "calc/desk_shared_state.h"
#include "shell/app_ports.h"
#include "shell/navigator.h"
#include "tape/tape_memory.h"
#include "timer/timer_shared_state.h"

#include <filesystem>
#include <string>

namespace vizadivu {

// The program's one application-wide object: the application folder, the platform ports,
// the navigator, and the values that outlive the windows.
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

    // Values that outlive the windows, one member per subsystem.
    DeskSharedState desk;
    TimerSharedState timer;
    TapeMemory tapeMemory;
};

} // namespace vizadivu
