/*
 * Serves the process port by starting programs detached through Qt.
 */
#pragma once

#include "common/ports/process_port.h"

namespace vizadivu {

class QtProcessPort : public ProcessPort {
  public:
    bool startDetached(const std::string& program) override;
};

} // namespace vizadivu
