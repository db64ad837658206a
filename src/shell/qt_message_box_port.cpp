#include "shell/qt_message_box_port.h"

#include "shell/window_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace vizadivu {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int run(const std::string& title, const std::string& text, MessageIcon icon,
        QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    QMessageBox box(qtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    buttons, QApplication::activeWindow());
    for (QAbstractButton* button : box.buttons()) {
        button->setFixedSize(dialogButtonSize());
    }
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void QtMessageBoxPort::show(const std::string& title, const std::string& text, MessageIcon icon) {
    run(title, text, icon, QMessageBox::Ok);
}

bool QtMessageBoxPort::askOkCancel(const std::string& title, const std::string& text,
                                   MessageIcon icon) {
    return run(title, text, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtMessageBoxPort::askYesNo(const std::string& title, const std::string& text,
                                MessageIcon icon) {
    // Enter alone never discards anything.
    return run(title, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

MessageAnswer QtMessageBoxPort::askYesNoCancel(const std::string& title, const std::string& text,
                                               MessageIcon icon) {
    switch (run(title, text, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

} // namespace vizadivu
