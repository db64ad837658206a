#pragma once

#include "common/ports/file_dialog_port.h"

#include <map>

namespace vizadivu {

// The desktop's open and save dialogs. A classic filter "desc|*.KSN" also accepts the
// lower-case extension, since Linux file names are case-sensitive. Each kind of file (each
// filter) opens in the folder last used for it during this run, the request's folder before
// that.
class QtFileDialogPort : public FileDialogPort {
  public:
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override;

  private:
    std::optional<std::string> choose(const FileDialogRequest& request, bool save);

    std::map<std::string, std::string> lastFolders_;
};

} // namespace vizadivu
