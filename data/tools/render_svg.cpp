// Build tool: renders the drawn pictures (SVG) into the files the resource bundle holds.
//
//   kelvora-render-svg png <source.svg> <target.png> [<width> <height>]
//   kelvora-render-svg ico <source.svg> <target.ico>
//   kelvora-render-svg sheet <target.png> <source.svg>...
//
// Without a size a PNG takes the size the picture declares. An icon file holds the picture at
// every size a desktop asks for: small sizes as 32-bit bitmaps, 256 as PNG, as icon files do.
// A sheet shows every picture at 16 (shrunk from 24, as a small tool bar shows it), 24 and 48
// pixels side by side, for looking the set over.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::vector<int> kIconSizes{16, 24, 32, 48, 64, 128, 256};
constexpr int kLargestBitmapSize = 128;

// The SVG reader draws on past what it cannot resolve, such as a missing gradient, and only
// warns; such a picture would come out wrong, so a warning of the reader fails the build.
bool gPictureWarned = false;

void reportMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QByteArray(context.category).startsWith("qt.svg")) {
        gPictureWarned = true;
    } else if (type < QtWarningMsg || text.startsWith("QStandardPaths:")) {
        return; // below a warning, or the offscreen platform's note on a missing runtime folder
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

QImage render(const QString& source, QSize size)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || gPictureWarned) {
        fail("not a readable picture: " + source);
    }
    if (size.isEmpty()) {
        size = renderer.defaultSize();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    if (gPictureWarned) {
        fail("the picture uses what cannot be drawn: " + source);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

void save(const QString& target, const QByteArray& bytes)
{
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail("cannot write " + target);
    }
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        fail("cannot encode a PNG");
    }
    return bytes;
}

// A bitmap entry: its header, the colour rows bottom up, then the 1-bit mask of clear pixels.
QByteArray bitmapBytes(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int maskStride = ((width + 31) / 32) * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(32) << quint32(0)
        << quint32(width * height * 4 + maskStride * height) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel))
                << quint8(qAlpha(pixel));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

void writeIcon(const QString& source, const QString& target)
{
    std::vector<QByteArray> entries;
    for (const int size : kIconSizes) {
        const QImage image = render(source, QSize(size, size));
        entries.push_back(size <= kLargestBitmapSize ? bitmapBytes(image) : pngBytes(image));
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int size = kIconSizes[i];
        const quint8 side = size >= 256 ? 0 : quint8(size); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries) {
        out.writeRawData(entry.constData(), entry.size());
    }
    save(target, bytes);
}

// A size of at most `side` square with the picture's own proportions.
QSize fitted(const QString& source, int side)
{
    const QSize size = QSvgRenderer(source).defaultSize();
    return size.isEmpty() ? QSize(side, side) : size.scaled(side, side, Qt::KeepAspectRatio);
}

void writeSheet(const QString& target, const QStringList& sources)
{
    constexpr int kWidth = 180;
    constexpr int kHeight = 90;
    constexpr int kColumns = 6;
    const int rows = (int(sources.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kWidth, rows * kHeight, QImage::Format_ARGB32);
    sheet.fill(QColor("#f3f3f3"));
    QPainter painter(&sheet);
    for (int i = 0; i < sources.size(); ++i) {
        const QPoint corner((i % kColumns) * kWidth, (i / kColumns) * kHeight);
        int x = corner.x() + 20;
        for (const int side : {16, 24, 48}) {
            // A 16-pixel tool bar shrinks the 24-pixel file, so the sheet shows that.
            const QSize size = fitted(sources[i], side);
            const QImage image = side == 16
                                     ? render(sources[i], fitted(sources[i], 24))
                                           .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     : render(sources[i], size);
            painter.drawImage(x, corner.y() + 8 + 48 - size.height(), image);
            x += side + 12;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(corner.x(), corner.y() + 60, kWidth, 24), Qt::AlignCenter,
                         QFileInfo(sources[i]).baseName());
    }
    painter.end();
    save(target, pngBytes(sheet));
}

void run(const QStringList& arguments)
{
    const QString command = arguments.value(1);
    if (command == "png" && (arguments.size() == 4 || arguments.size() == 6)) {
        QSize size;
        if (arguments.size() == 6) {
            size = QSize(arguments[4].toInt(), arguments[5].toInt());
            if (size.isEmpty()) {
                fail("not a size: " + arguments[4] + " x " + arguments[5]);
            }
        }
        save(arguments[3], pngBytes(render(arguments[2], size)));
    } else if (command == "ico" && arguments.size() == 4) {
        writeIcon(arguments[2], arguments[3]);
    } else if (command == "sheet" && arguments.size() >= 4) {
        writeSheet(arguments[2], arguments.mid(3));
    } else {
        fail("usage: kelvora-render-svg png <source.svg> <target.png> [<width> <height>]\n"
             "       kelvora-render-svg ico <source.svg> <target.ico>\n"
             "       kelvora-render-svg sheet <target.png> <source.svg>...");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Text in the pictures needs the font database of a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportMessage);
    QGuiApplication application(argc, argv);
    try {
        run(QGuiApplication::arguments());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvora-render-svg: %s\n", error.what());
        return 1;
    }
    return 0;
}
