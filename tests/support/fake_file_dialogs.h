#pragma once

#include "common/ports/file_dialog_port.h"

#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// Answers open and save dialogs with the path the test sets (nothing = cancelled).
class FakeFileDialogs : public FileDialogPort {
  public:
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override {
        requests.push_back(request);
        return openAnswer;
    }
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override {
        requests.push_back(request);
        return saveAnswer;
    }
    std::optional<std::string> openAnswer;
    std::optional<std::string> saveAnswer;
    std::vector<FileDialogRequest> requests;
};

} // namespace vizadivu
