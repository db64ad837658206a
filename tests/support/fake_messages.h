/*
 * Stands in for message boxes without showing any. Each call, a plain notice or a question,
 * appends its title, text and icon to shown, so tests can check what was said and in what order.
 */
#pragma once

#include "common/ports/message_box_port.h"

#include <string>
#include <vector>

namespace vizadivu {

// Records every message; OK/Cancel and yes/no questions get `answer`, yes/no/cancel
// questions `threeWayAnswer`.
class FakeMessages : public MessageBoxPort {
  public:
    // Questions are recorded the same way as notices, so the answer given is not kept here.
    struct Shown {
        std::string title;
        std::string text;
        MessageIcon icon;
    };
    void show(const std::string& title, const std::string& text, MessageIcon icon) override {
        shown.push_back({title, text, icon});
    }
    bool askOkCancel(const std::string& title, const std::string& text, MessageIcon icon) override {
        shown.push_back({title, text, icon});
        return answer;
    }
    bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) override {
        shown.push_back({title, text, icon});
        return answer;
    }
    MessageAnswer askYesNoCancel(const std::string& title, const std::string& text,
                                 MessageIcon icon) override {
        shown.push_back({title, text, icon});
        return threeWayAnswer;
    }
    // Shared by askOkCancel and askYesNo, so a test cannot answer the two kinds differently.
    bool answer = true;
    MessageAnswer threeWayAnswer = MessageAnswer::Cancel;
    std::vector<Shown> shown;
};

} // namespace vizadivu
