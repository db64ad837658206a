#pragma once

#include <string>

namespace vizadivu {

enum class MessageIcon { None, Information, Warning, Question, Critical };

enum class MessageAnswer { Yes, No, Cancel };

class MessageBoxPort {
  public:
    virtual ~MessageBoxPort() = default;
    // A message with an OK button.
    virtual void show(const std::string& title, const std::string& text, MessageIcon icon) = 0;
    // True when the user chose OK, false for Cancel.
    virtual bool askOkCancel(const std::string& title, const std::string& text,
                             MessageIcon icon) = 0;
    // True when the user chose Yes ("はい"), false for No ("いいえ", the default answer).
    virtual bool askYesNo(const std::string& title, const std::string& text, MessageIcon icon) = 0;
    // "はい" (the default answer), "いいえ" or "キャンセル" (also Escape and the box's close
    // button): for a question whose "いいえ" discards something.
    virtual MessageAnswer askYesNoCancel(const std::string& title, const std::string& text,
                                         MessageIcon icon) = 0;
};

} // namespace vizadivu
