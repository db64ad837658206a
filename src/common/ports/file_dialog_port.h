#pragma once

#include <optional>
#include <string>

namespace vizadivu {

struct FileDialogRequest {
    std::string title;
    std::string initialFolder;
    // Filter in the classic "description|pattern" form, e.g. "入力ﾌｧｲﾙ (*.KSN)|*.KSN".
    std::string filter;
    std::string defaultName;
};

// Open and save dialogs. Nothing means the user cancelled.
class FileDialogPort {
  public:
    virtual ~FileDialogPort() = default;
    virtual std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) = 0;
};

} // namespace vizadivu
