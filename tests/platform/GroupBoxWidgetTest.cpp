// A group box is drawn as a template draws it: a line frame whose top runs
// half a font height below the control's top, the caption standing on it,
// and nothing filled inside.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include "platform/qt/GroupBoxWidget.h"

namespace {

QImage Drawn(GroupBoxWidget& group)
{
    group.resize(200, 80);
    return group.grab().toImage();
}

bool IsBackground(const QImage& image, int x, int y, const QColor& background)
{
    return image.pixelColor(x, y) == background;
}

TEST(GroupBoxWidget, TheFrameIsALineHalfAFontHeightDownAndTheCaptionSitsOnIt)
{
    for (const char* caption : {"", "Zeit wählen"}) {
        QWidget window;
        window.setAutoFillBackground(true);
        GroupBoxWidget group(&window);
        group.SetTitle(QString::fromUtf8(caption));
        const QColor background = window.palette().color(QPalette::Window);
        const QImage image = Drawn(group);
        const int top = group.fontMetrics().height() / 2;
        ASSERT_EQ(group.FrameTop(), top);

        // Above the line and inside the frame: the window, not a panel.
        const int right = image.width() - 10;
        EXPECT_TRUE(IsBackground(image, right, top - 1, background)) << caption;
        for (int y = top + 3; y < image.height() - 4; y += 5)
            EXPECT_TRUE(IsBackground(image, image.width() / 2, y, background)) << caption << " y " << y;
        // The top line runs at that height, right of the caption, and down
        // both sides.
        EXPECT_FALSE(IsBackground(image, right, top, background)) << caption;
        EXPECT_FALSE(IsBackground(image, 0, image.height() / 2, background)) << caption;
        EXPECT_FALSE(IsBackground(image, image.width() - 2, image.height() / 2, background)) << caption;

        // A caption is drawn above the line's height, where nothing else
        // is, and blanks the line between its letters.
        const bool captioned = *caption != '\0';
        const int captionEnd =
            group.fontMetrics().averageCharWidth() + group.fontMetrics().horizontalAdvance(group.Title());
        bool ink = false;
        for (int y = 0; y < top; ++y) {
            for (int x = 0; x < captionEnd; ++x)
                ink = ink || !IsBackground(image, x, y, background);
        }
        EXPECT_EQ(ink, captioned) << caption;
        int blank = 0;
        for (int x = 1; x < captionEnd; ++x)
            blank += IsBackground(image, x, top, background) ? 1 : 0;
        EXPECT_EQ(blank > 0, captioned) << caption;
    }
}

}  // namespace
