#include "platform/qt/PictureWidget.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/qt/QtArt.h"

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : Drawing_(std::make_shared<Drawing>(std::move(path))) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        Drawing_->Renderer().render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QString key() const override { return QStringLiteral("LexamoSvgIconEngine"); }

private:
    // The drawing is read and parsed once, on first use, for the icon and
    // all its copies, however many sizes the window system asks for.
    class Drawing {
    public:
        explicit Drawing(QString path) : Path_(std::move(path)) {}

        QSvgRenderer& Renderer()
        {
            if (!Renderer_)
                Renderer_ = std::make_unique<QSvgRenderer>(Path_);
            return *Renderer_;
        }

    private:
        QString Path_;
        std::unique_ptr<QSvgRenderer> Renderer_;
    };

    SvgIconEngine(const SvgIconEngine&) = default;

    std::shared_ptr<Drawing> Drawing_;
};

}  // namespace

QIcon PictureIcon(std::string_view picture)
{
    if (picture.empty())
        return QIcon();
    return QIcon(new SvgIconEngine(ArtPath(picture)));
}

namespace {

// The pixels the build rendered for a drawing (resources/RasterizeArt.cpp),
// kept beside it in the resources as "<drawing>.raster": "LXRA", width,
// height, then Format_RGB32 rows. A null image where there is none.
QImage BuiltRaster(const QString& drawing, QByteArray& bytes)
{
    const QResource resource(drawing + QStringLiteral(".raster"));
    if (!resource.isValid())
        return QImage();
    bytes = resource.uncompressedData();
    constexpr qsizetype headerSize = 4 + 2 * sizeof(std::uint32_t);
    std::uint32_t dimensions[2] = {};
    if (bytes.size() < headerSize || !bytes.startsWith("LXRA"))
        return QImage();
    std::memcpy(dimensions, bytes.constData() + 4, sizeof dimensions);
    const qsizetype width = dimensions[0], height = dimensions[1];
    if (width <= 0 || height <= 0 || bytes.size() != headerSize + 4 * width * height)
        return QImage();
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData() + headerSize);
    const QImage image(pixels, static_cast<int>(width), static_cast<int>(height), 4 * width, QImage::Format_RGB32);
    // Drawn from where the resource lies, unless its rows are not aligned
    // as QImage needs them.
    return reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0 ? image : image.copy();
}

}  // namespace

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent), Renderer_(new QSvgRenderer(this))
{
}

PictureWidget::~PictureWidget() = default;

void PictureWidget::SetPicture(std::string_view picture)
{
    // Each run of a dialog sets its pictures anew: the same drawing again
    // keeps what was read for it.
    if (picture.empty() || picture != Picture_ || !Size_.isValid()) {
        Picture_ = picture;
        Renderer_->load(QByteArray());
        Raster_ = QImage();
        RasterBytes_.clear();
        Size_ = QSize();
        if (!picture.empty()) {
            // With pixels from the build, the drawing itself is only read
            // if a screen needs the vectors.
            Raster_ = BuiltRaster(ArtPath(picture), RasterBytes_);
            if (!Raster_.isNull())
                Size_ = Raster_.size();
            else if (LoadDrawing())
                Size_ = Renderer_->defaultSize();
        }
    }
    if (Size_.isValid())
        resize(Size_);
    update();
}

QSize PictureWidget::sizeHint() const
{
    return Size_;
}

bool PictureWidget::LoadDrawing()
{
    if (!Renderer_->isValid() && !Picture_.empty())
        Renderer_->load(ArtPath(Picture_));
    return Renderer_->isValid();
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (!Size_.isValid())
        return;
    QPainter painter(this);
    if (!Raster_.isNull() && devicePixelRatioF() == 1.0) {
        painter.drawImage(0, 0, Raster_);
        return;
    }
    if (!LoadDrawing())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(Size_)));
}
