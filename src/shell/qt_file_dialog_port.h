#pragma once

#include "common/ports/file_dialog_port.h"

namespace vizadivu {

// The desktop's open and save dialogs. A classic filter "desc|*.KSN" also accepts the
// lower-case extension, since Linux file names are case-sensitive.
class QtFileDialogPort : public FileDialogPort {
  public:
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override;
};

} // namespace vizadivu
