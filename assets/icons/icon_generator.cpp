// Writes the program picture as the desktop's icon files, from the drawing the windows use:
// OUTPUT/scalable/apps/ID.svg and OUTPUT/NxN/apps/ID.png for each size.
// Usage: icon_generator OUTPUT ID
#include "shell/program_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// The side of the drawing's square coordinate space. The SVG's size and view box match it, and
// each PNG scales it to its own pixel size.
constexpr int kUnits = 64;

bool writeSvg(const QString& file) {
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setSize(QSize(kUnits, kUnits));
    generator.setViewBox(QRect(0, 0, kUnits, kUnits));
    generator.setTitle(QStringLiteral("VO電卓DX"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    vizadivu::drawProgramPicture(painter);
    // end() reports whether the painting reached the SVG file, which is the result of writeSvg.
    return painter.end();
}

bool writePng(const QString& file, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image is filled transparent first, so any area the drawing leaves unpainted stays
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 64-unit drawing onto the image: 16 / 64 = 0.25 at 16 px and 256 / 64 = 4
    // at 256 px.
    painter.scale(double(size) / kUnits, double(size) / kUnits);
    vizadivu::drawProgramPicture(painter);
    // Painting is ended before the save, so the saved image holds the whole drawing.
    painter.end();
    return image.save(file, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set before QGuiApplication is created, so that no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Returns 2 for wrong arguments and 1 for any folder or file that fails.
    if (argc != 3) {
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QString id = QString::fromLocal8Bit(argv[2]);
    if (!output.mkpath(QStringLiteral("scalable/apps")) ||
        !writeSvg(output.filePath(QStringLiteral("scalable/apps/%1.svg").arg(id)))) {
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!output.mkpath(folder) ||
            !writePng(output.filePath(QStringLiteral("%1/%2.png").arg(folder, id)), size)) {
            return 1;
        }
    }
    return 0;
}
