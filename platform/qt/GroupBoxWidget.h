#pragma once

#include <QString>
#include <QWidget>

// A group box as a dialog template draws it: a thin etched frame whose top
// line runs half a font height below the control's top, and the caption
// standing on that line, interrupting it. Only paint: the controls it
// frames are its siblings, as in the template, not its children.
class GroupBoxWidget : public QWidget {
    Q_OBJECT

public:
    explicit GroupBoxWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    const QString& Title() const { return Title_; }

    // The y of the frame's top line, relative to the control.
    int FrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Title_;
};
