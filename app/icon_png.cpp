// Writes the program icon, drawn at build time as a bitmap, as the PNG that a desktop's icon
// theme takes: icon_png <bitmap> <png>.
#include <QImage>
#include <QString>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) return 1;
    return icon.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
