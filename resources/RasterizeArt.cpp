// lexamo_rasterize_art DRAWING.svg OUT.raster: renders an SVG drawing at its
// own size as PictureControl paints it on a screen of device pixel ratio 1,
// and writes the pixels for the program to draw instead of the vectors:
//     "LXRA", width, height (32-bit, this machine's byte order),
//     then the rows as Format_RGB32, 4 bytes a pixel.
// Only opaque drawings: a picture with transparent parts would be blended
// onto its background once more than the vectors are, and could come out a
// shade different at the edges. Run with the offscreen platform at build time.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: lexamo_rasterize_art DRAWING.svg OUT.raster\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a drawing\n", argv[1]);
        return 1;
    }
    const QSize size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255) {
                std::fprintf(stderr, "%s: not opaque at %d,%d\n", argv[1], x, y);
                return 1;
            }
    image = image.convertToFormat(QImage::Format_RGB32);

    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    const std::uint32_t dimensions[] = {static_cast<std::uint32_t>(size.width()),
                                        static_cast<std::uint32_t>(size.height())};
    out.write("LXRA", 4);
    out.write(reinterpret_cast<const char*>(dimensions), sizeof dimensions);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), 4 * qsizetype(image.width()));
    return out.commit() ? 0 : 1;
}
