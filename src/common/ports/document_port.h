#pragma once

#include <string>

namespace vizadivu {

// Opens documents with the desktop's default application.
class DocumentPort {
  public:
    virtual ~DocumentPort() = default;
    // False when the document could not be handed to an application.
    virtual bool open(const std::string& path) = 0;
};

} // namespace vizadivu
