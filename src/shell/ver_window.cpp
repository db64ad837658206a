/*
 * Builds the modal version dialog: a program picture beside three labels, above a default close
 * button that accepts the dialog. The dialog is then fixed at its layout's size and handed to
 * finishWindow.
 */
#include "shell/ver_window.h"

#include "shell/program_pictures.h"
#include "shell/window_setup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

// Each label sets its point size on a copy of the font it inherited, so the change affects only
// that label.
QLabel* label(QWidget* parent, const char* name, const QString& text, int pointSize) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

VER::VER(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VER"));
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(programPicture(64));

    auto* texts = new QVBoxLayout;
    texts->addWidget(label(this, "Label1", QStringLiteral("VO電卓ＤＸ"), 16));
    texts->addWidget(label(this, "Label2", QStringLiteral("For Linux"), 10));
    texts->addWidget(label(this, "Label3", QStringLiteral("バージョン：　２．００"), 10));

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);

    auto* close = new QPushButton(QStringLiteral("閉"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    close->setFixedSize(dialogButtonSize());
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The size is fixed from the layout's hint only after every widget has been added to it.
    setFixedSize(sizeHint());
    // This comes last because finishWindow walks the children that already exist, giving named
    // ones their accessible description and giving buttons the Enter filter and a minimum size.
    finishWindow(this);
}

} // namespace vizadivu
