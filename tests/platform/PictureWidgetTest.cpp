// The pictures look the same whichever way they are drawn: the pixels the
// build rendered for a screen of device pixel ratio 1 and the vectors.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <string_view>

#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtArt.h"
#include "platform/qt/QtText.h"
#include "resources/ResourceIds.h"

namespace {

// Gives both drawings a fully transparent premultiplied ARGB background, so pixels neither drawing
// touches compare equal.
QImage Transparent(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Walks the size of a alone, so b must be at least as large; the ASSERT_EQ in the test makes
    // both images the same size.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            for (const int d : {p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue(), p.alpha() - q.alpha()})
                largest = std::max(largest, std::abs(d));
        }
    }
    return largest;
}

TEST(PictureWidget, EveryPictureDrawsAsItsVectors)
{
    for (const std::string_view picture :
         {Resource::Logo, Resource::AppIcon, Resource::SmilingFace, Resource::NeutralFace, Resource::SadFace}) {
        SCOPED_TRACE(std::string(picture));
        QSvgRenderer renderer(ArtPath(picture));
        ASSERT_TRUE(renderer.isValid());
        // Renders the SVG at its own default size with antialiasing; this image is the reference
        // the widget is held to.
        QImage vectors = Transparent(renderer.defaultSize());
        {
            QPainter painter(&vectors);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer.defaultSize())));
        }

        PictureWidget control;
        control.SetPicture(picture);
        // The widget must take the picture's default size, or the pixel comparison would walk
        // images of different sizes.
        ASSERT_EQ(control.size(), renderer.defaultSize());
        QImage drawn = Transparent(control.size());
        // An empty region renders the whole widget, with its children, at the image's origin.
        control.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // Allows up to 2 levels of difference in any channel of any pixel between the two
        // drawings.
        EXPECT_LE(LargestDifference(drawn, vectors), 2);
    }
}

}  // namespace
