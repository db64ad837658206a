#pragma once

#include <string>

namespace vizadivu {

class ProcessPort {
  public:
    virtual ~ProcessPort() = default;
    // Starts a program as a separate process; false when it could not be started.
    virtual bool startDetached(const std::string& program) = 0;
};

} // namespace vizadivu
