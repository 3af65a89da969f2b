#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QWidget>
#include <string_view>

class QSvgRenderer;

// An icon or bitmap control. The pictures are SVG drawings, painted as
// vectors at whatever scale the screen has, so they stay sharp. The control
// takes the picture's own size (the drawing's width and height in pixels).
// Where the build has rendered a drawing (resources/CMakeLists.txt), screens
// of device pixel ratio 1 get those pixels, which are what the vectors
// would give there.
class PictureWidget : public QWidget {
    Q_OBJECT

public:
    explicit PictureWidget(QWidget* parent = nullptr);
    ~PictureWidget() override;

    // A picture of the program's art by its name (resources/ResourceIds.h);
    // an empty name shows nothing. The name must stay valid.
    void SetPicture(std::string_view picture);
    std::string_view Picture() const { return Picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Reads the drawing, if not yet done; whether there is one.
    bool LoadDrawing();

    std::string_view Picture_;
    QSize Size_;
    QSvgRenderer* Renderer_;
    QByteArray RasterBytes_;
    QImage Raster_;
};

// A window icon drawn from an SVG picture at each size it is asked for.
// Rendered by QSvgRenderer itself, so that no image-format or icon-engine
// plugin has to be loaded before the first window shows.
QIcon PictureIcon(std::string_view picture);
