// Renders the manual's HTML, with the window pictures it names, into the PDF that the
// program opens, in the fonts made for it (manual_fonts.py), so that its text layer reads
// as written. Usage: manual_generator INPUT.html PICTURES FONTS OUTPUT.pdf
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        return 2;
    }
    const QDir fonts(QString::fromLocal8Bit(argv[3]));
    for (const QString& name : fonts.entryList({QStringLiteral("*.otf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0) {
            return 1;
        }
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        return 1;
    }
    QTextDocument document;
    // Each picture is known by its file name, as the HTML's <img src> names it.
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    for (const QString& name : pictures.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage picture(pictures.filePath(name));
        if (picture.isNull()) {
            return 1;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    }
    document.setHtml(QString::fromUtf8(input.readAll()));
    QPdfWriter writer(QString::fromLocal8Bit(argv[4]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("VO電卓DX 取扱説明書"));
    document.print(&writer);
    return 0;
}
