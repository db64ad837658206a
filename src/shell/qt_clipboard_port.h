/*
 * Serves the clipboard port from Qt's application clipboard, for both setting and reading text.
 */
#pragma once

#include "common/ports/clipboard_port.h"

namespace vizadivu {

class QtClipboardPort : public ClipboardPort {
  public:
    void setText(const std::string& text) override;
    std::string readText() const override;
};

} // namespace vizadivu
