#include "platform/PictureControl.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/QtText.h"

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : Path_(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(Path_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        QSvgRenderer renderer(Path_);
        renderer.render(painter, rect);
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
    QString Path_;
};

}  // namespace

QIcon PictureIcon(std::string_view resourcePath)
{
    if (resourcePath.empty())
        return QIcon();
    return QIcon(new SvgIconEngine(ToQString(resourcePath)));
}

PictureControl::PictureControl(QWidget* parent) : QWidget(parent), Renderer_(new QSvgRenderer(this))
{
}

PictureControl::~PictureControl() = default;

void PictureControl::SetPicture(std::string_view resourcePath)
{
    Picture_ = resourcePath;
    if (resourcePath.empty())
        Renderer_->load(QByteArray());
    else
        Renderer_->load(ToQString(resourcePath));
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
    Renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(Renderer_->defaultSize())));
}
