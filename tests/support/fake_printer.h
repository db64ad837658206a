/*
 * Records print jobs: each call keeps its last arguments in the public fields, adds one to `jobs`
 * and returns `succeeds`, which a test sets false to make printing fail.
 */
#pragma once

#include "common/ports/printer_port.h"

#include <string>
#include <vector>

namespace vizadivu {

class FakePrinter : public PrinterPort {
  public:
    bool printLines(const std::vector<std::string>& printed) override {
        lines = printed;
        ++jobs;
        return succeeds;
    }
    bool printPositioned(const std::vector<PositionedText>& printed,
                         const PrintFont& usedFont) override {
        texts = printed;
        font = usedFont;
        ++jobs;
        return succeeds;
    }
    bool succeeds = true;
    int jobs = 0;
    std::vector<std::string> lines;
    std::vector<PositionedText> texts;
    PrintFont font;
};

} // namespace vizadivu
