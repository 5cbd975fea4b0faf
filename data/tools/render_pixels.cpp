// Build tool: turns a picture drawn as text into the PNG file the resource bundle holds.
//
//   kelvora-render-pixels <source.txt> <target.png>
//
// The source draws one pixel a character, one row a line: "#" black, "." white. Lines that begin
// with "//" describe the picture and are skipped. Every row has the same length. The PNG file is
// 8-bit RGB and holds only those two colours, so that a stencil of its black pixels is exact.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

std::vector<QByteArray> readRows(const QString& source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        fail("cannot read " + source);
    }
    std::vector<QByteArray> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray row = line.trimmed();
        if (!row.isEmpty() && !row.startsWith("//")) {
            rows.push_back(row);
        }
    }
    if (rows.empty()) {
        fail("no pixels in " + source);
    }
    return rows;
}

QImage draw(const std::vector<QByteArray>& rows, const QString& source)
{
    const int width = int(rows.front().size());
    QImage image(width, int(rows.size()), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        const QByteArray& row = rows[std::size_t(y)];
        if (row.size() != width) {
            fail(QString("row %1 of %2 is not %3 pixels long").arg(y).arg(source).arg(width));
        }
        for (int x = 0; x < width; ++x) {
            if (row[x] != '#' && row[x] != '.') {
                fail(QString("row %1 of %2 holds another sign than # and .").arg(y).arg(source));
            }
            image.setPixel(x, y, row[x] == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return image;
}

void save(const QImage& image, const QString& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        fail("cannot encode " + target);
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail("cannot write " + target);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvora-render-pixels <source.txt> <target.png>\n");
        return 2;
    }
    try {
        const QString source = QString::fromLocal8Bit(argv[1]);
        save(draw(readRows(source), source), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvora-render-pixels: %s\n", error.what());
        return 1;
    }
    return 0;
}
