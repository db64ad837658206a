/*
 * Records each path it is asked to open, in order, and answers with succeeds.
 */
#pragma once

#include "common/ports/document_port.h"

#include <string>
#include <vector>

namespace vizadivu {

class FakeDocuments : public DocumentPort {
  public:
    bool open(const std::string& path) override {
        opened.push_back(path);
        return succeeds;
    }
    bool succeeds = true;
    std::vector<std::string> opened;
};

} // namespace vizadivu
