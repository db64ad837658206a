/*
 * Builds each message box through run. run fixes the size of every button, sets the default
 * button, widens the box so the title fits, and blocks until the user answers. The public methods
 * turn the clicked standard button into the port's answer types.
 */
#include "shell/qt_message_box_port.h"

#include "shell/window_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace vizadivu {
namespace {

// MessageIcon::None, and any value outside the listed cases, gives a box with no icon.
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

// Keeps the box wide enough for the window manager to show the whole title beside its
// buttons: a short message would otherwise make the title bar cut "Check" to "C...ck".
void makeRoomForTitle(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // Room for the title bar's icon and its close, minimise and maximise buttons.
    const int titleBarButtons = 4 * minimumControlPixels() + 24;
    const int wanted =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid) {
        // The spacer fills a new bottom row across all columns, so it sets a minimum width and
        // adds no height. A box whose layout is not a grid gets no extra room.
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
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
    makeRoomForTitle(box);
    // exec returns the clicked StandardButton value, which each caller compares against its
    // buttons.
    return box.exec();
}

} // namespace

void QtMessageBoxPort::show(const std::string& title, const std::string& text, MessageIcon icon) {
    run(title, text, icon, QMessageBox::Ok);
}

bool QtMessageBoxPort::askOkCancel(const std::string& title, const std::string& text,
                                   MessageIcon icon) {
    // Any answer other than OK, Cancel included, gives false.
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
    // Enter picks Yes here; any result that is neither Yes nor No, Cancel included, falls to the
    // default branch and maps to Cancel.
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
