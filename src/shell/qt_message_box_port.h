/*
 * Serves the message box port with modal Qt message boxes over the suite's active window: a plain
 * notice, OK/Cancel and Yes/No questions that return a bool, and a three-way Yes/No/Cancel
 * question.
 */
#pragma once

#include "common/ports/message_box_port.h"

namespace vizadivu {

// Message boxes over the active window of the suite.
class QtMessageBoxPort : public MessageBoxPort {
  public:
    void show(const std::string& title, const std::string& text, MessageIcon icon) override;
    bool askOkCancel(const std::string& title, const std::string& text, MessageIcon icon) override;
    bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) override;
    MessageAnswer askYesNoCancel(const std::string& title, const std::string& text,
                                 MessageIcon icon) override;
};

} // namespace vizadivu
