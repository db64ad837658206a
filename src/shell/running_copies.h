#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>

class QWidget;

namespace vizadivu {

// Makes this copy of the program known to copies started later over the same data folder,
// for as long as the object lives, and tells how many started before it and still run: their
// windows open at the same saved place, so this copy's window is set off from them.
class RunningCopies {
  public:
    explicit RunningCopies(const std::filesystem::path& dataFolder);

    // 0 for the first copy, 1 for a second one, and so on.
    int earlierCopies() const { return earlier_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    int earlier_ = 0;
};

// Sets the window off from the windows of earlier copies, down and to the right, and keeps it
// on the screen.
void setOffFromEarlierCopies(QWidget* window, int earlierCopies);

} // namespace vizadivu
