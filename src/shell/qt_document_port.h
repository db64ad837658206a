/*
 * Serves the document port through the desktop's file opener in Qt.
 */
#pragma once

#include "common/ports/document_port.h"

namespace vizadivu {

class QtDocumentPort : public DocumentPort {
  public:
    bool open(const std::string& path) override;
};

} // namespace vizadivu
