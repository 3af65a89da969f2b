/*
 * Draws SVG pictures with QSvgRenderer, as window icons and as a picture control. PictureIcon
 * wraps a path in an SvgIconEngine whose copies share one Drawing parsed on first paint, so every
 * size asked for renders from one parse. PictureControl owns one renderer, reloads it only when
 * the path changes or the last load failed, and resizes itself to the drawing's default size.
 */
#include "platform/PictureControl.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

#include "platform/QtText.h"

namespace {

class SvgIconEngine : public QIconEngine {
public:
    // Copies made by clone share this Drawing through the shared_ptr.
    explicit SvgIconEngine(QString path) : Drawing_(std::make_shared<Drawing>(std::move(path))) {}

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        Drawing_->Renderer().render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // Starts transparent so areas the drawing leaves empty stay see-through.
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
            // Parsing waits for the first paint, so an icon that is never drawn never reads its
            // file.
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

QIcon PictureIcon(std::string_view resourcePath)
{
    if (resourcePath.empty())
        return QIcon();
    return QIcon(new SvgIconEngine(ToQString(resourcePath)));
}

// The renderer is parented to the control, so Qt deletes it with the widget.
PictureControl::PictureControl(QWidget* parent) : QWidget(parent), Renderer_(new QSvgRenderer(this))
{
}

PictureControl::~PictureControl() = default;

void PictureControl::SetPicture(std::string_view resourcePath)
{
    // Each run of a dialog sets its pictures anew: the same drawing again
    // keeps the one already parsed.
    const bool loaded = !resourcePath.empty() && resourcePath == Picture_ && Renderer_->isValid();
    Picture_ = resourcePath;
    if (resourcePath.empty())
        Renderer_->load(QByteArray());
    else if (!loaded)
        Renderer_->load(ToQString(resourcePath));
    // Without a valid drawing the control keeps its current size.
    if (Renderer_->isValid())
        resize(Renderer_->defaultSize());
    update();
}

QSize PictureControl::sizeHint() const
{
    return Renderer_->isValid() ? Renderer_->defaultSize() : QSize();
}

void PictureControl::paintEvent(QPaintEvent* /*event*/)
{
    if (!Renderer_->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn at its default size from the top-left corner, not stretched to the widget.
    Renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(Renderer_->defaultSize())));
}
