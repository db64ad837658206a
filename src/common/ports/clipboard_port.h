#pragma once

#include <string>

namespace vizadivu {

class ClipboardPort {
  public:
    virtual ~ClipboardPort() = default;
    // Clears the clipboard and places text (UTF-8) on it as plain text.
    virtual void setText(const std::string& text) = 0;
    // The clipboard's plain text (UTF-8); empty when it holds none.
    virtual std::string readText() const = 0;
};

} // namespace vizadivu
