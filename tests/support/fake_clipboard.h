/*
 * Stands in for the clipboard: setText stores the string in text, and readText returns it.
 */
#pragma once

#include "common/ports/clipboard_port.h"

namespace vizadivu {

class FakeClipboard : public ClipboardPort {
  public:
    void setText(const std::string& value) override { text = value; }
    std::string readText() const override { return text; }
    std::string text;
};

} // namespace vizadivu
