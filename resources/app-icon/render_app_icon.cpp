// Build step: renders the application icon's SVG into one PNG per size, for the icon packer.
// Usage: render_app_icon <icon.svg> <output folder> <size>...

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Has to precede the QGuiApplication, which picks its platform when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_app_icon <icon.svg> <output folder> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_app_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // toInt() gives 0 for text that is no number, so the range check catches it too. Sizes are
        // handled in turn: 16 300 writes app-16.png, then returns 2.
        const int size = QByteArray(argv[i]).toInt();
        if (size < 1 || size > 256) {
            std::fprintf(stderr, "render_app_icon: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show through wherever the drawing
        // is transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = QStringLiteral("%1/app-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // PNG stores alpha unpremultiplied, hence the conversion. The output folder must already
        // exist, or save() fails.
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
            std::fprintf(stderr, "render_app_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
