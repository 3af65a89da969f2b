// The yardstick for Lexamo's start-up: the plainest Qt Widgets dialog with
// what the main menu shows, three drop-down lists, two buttons and a picture,
// and nothing else (no menu bar, no group boxes, no translation, no fonts or
// styles of its own). lexamo_bench_startup starts it side by side with the
// program.
//
// The picture is a plain raster of the logo's size, drawn pixel by pixel
// into a QImage and shown by a QLabel. It is not read from a PNG file on
// purpose: reading any image file goes through QImageReader, which loads every
// image-format plugin to ask whether it wants the file, and the yardstick is a
// dialog that loads none.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

namespace {

// The size of the main menu's logo in pixels.
constexpr int PictureWidth = 130;
constexpr int PictureHeight = 144;

QPixmap Picture()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < PictureHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < PictureWidth; ++x)
            line[x] = qRgb(255 - y, 200 - x / 2, 90 + (x + y) / 3);
    }
    return QPixmap::fromImage(image);
}

QComboBox* List(QWidget* parent, const QStringList& entries, const QRect& rect)
{
    auto* list = new QComboBox(parent);
    list->addItems(entries);
    list->setGeometry(rect);
    return list;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);

    QStringList tenses = {"présent",   "futur composé", "passé récent", "passé composé",
                          "imparfait", "conditionnel",  "subjonctif",   "futur simple"};
    QStringList lessons;
    for (int lesson = 1; lesson <= 29; ++lesson)
        if (lesson != 3)
            lessons << QStringLiteral("Leçon %1").arg(lesson);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.setFixedSize(460, 240);

    auto* picture = new QLabel(&dialog);
    picture->setPixmap(Picture());
    picture->setGeometry(22, 25, PictureWidth, PictureHeight);

    List(&dialog, tenses, QRect(230, 40, 110, 24));
    List(&dialog, lessons, QRect(225, 120, 80, 24));
    List(&dialog, lessons, QRect(335, 120, 80, 24));

    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setDefault(true);
    ok->setGeometry(140, 195, 80, 26);
    auto* quit = new QPushButton(QStringLiteral("&Beenden"), &dialog);
    quit->setGeometry(240, 195, 80, 26);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(quit, &QPushButton::clicked, &dialog, &QDialog::reject);

    return dialog.exec();
}
