/*
 * Records each program start request in `started` and answers it with `succeeds`.
 */
#pragma once

#include "common/ports/process_port.h"

#include <string>
#include <vector>

namespace vizadivu {

class FakeProcesses : public ProcessPort {
  public:
    bool startDetached(const std::string& program) override {
        started.push_back(program);
        return succeeds;
    }
    bool succeeds = true;
    std::vector<std::string> started;
};

} // namespace vizadivu
