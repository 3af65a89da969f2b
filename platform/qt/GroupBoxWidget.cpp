#include "platform/qt/GroupBoxWidget.h"

#include <QPainter>
#include <QPalette>

GroupBoxWidget::GroupBoxWidget(QWidget* parent) : QWidget(parent)
{
}

void GroupBoxWidget::SetTitle(const QString& title)
{
    if (title == Title_)
        return;
    Title_ = title;
    setAccessibleName(title);
    update();
}

int GroupBoxWidget::FrameTop() const
{
    return fontMetrics().height() / 2;
}

void GroupBoxWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = FrameTop();
    const int right = width() - 2;
    const int bottom = height() - 2;

    // Etched: a shadow line with a light line one pixel below and right.
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    for (const auto& [colour, offset] : {std::pair{light, 1}, std::pair{shadow, 0}}) {
        painter.setPen(colour);
        painter.drawRect(QRect(offset, top + offset, right, bottom - top));
    }

    if (Title_.isEmpty())
        return;
    // The caption begins one average character in from the left edge and
    // blanks the frame line behind it.
    const int margin = metrics.averageCharWidth();
    const int gap = 2;
    const QRect textRect(margin, 0, metrics.horizontalAdvance(Title_) + 2 * gap, metrics.height());
    painter.fillRect(textRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, Title_);
}
