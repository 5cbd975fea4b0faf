/*
 * Reads a site's JSON files and its terrain text table, throwing at the first slip. A SourceFile
 * parses one whole file when constructed and keeps its root value; accessors that take a `where`
 * then check the type of each value as it is taken. Reading changes nothing in the object, so the
 * order of calls is free. readTerrainGrid checks the table line by line into a TerrainGrid, and
 * elevationAt relies on the row order and row lengths established there.
 */
#include "example_source.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv::example {
namespace {

[[noreturn]] void failIn(const QString& file, const QString& what)
{
    throw std::runtime_error((file + QStringLiteral(": ") + what).toStdString());
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failIn(path, QStringLiteral("cannot be read"));
    return file.readAll();
}

/// The cell of a sorted axis that holds `value`, or none outside the axis.
std::ptrdiff_t cellOf(const std::vector<double>& axis, double value)
{
    // A value equal to either end is still inside. The size is tested first, so front() and back()
    // are not reached on an empty axis.
    if (axis.size() < 2 || value < axis.front() || value > axis.back())
        return -1;
    const auto above = std::upper_bound(axis.begin(), axis.end(), value);
    // upper_bound gives the first node above the value, so the node before it starts the cell. The
    // last node has none above it and is pulled back into the last cell: on 0, 10, 20 the value 20
    // gives 3 - 1 = 2, limited to 1.
    return std::min<std::ptrdiff_t>(above - axis.begin() - 1, std::ptrdiff_t(axis.size()) - 2);
}

} // namespace

SourceFile::SourceFile(const QString& folder, const QString& name) : name_(name)
{
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(readWhole(folder + QLatin1Char('/') + name), &error);
    // A syntax error shows only as a null document; without this test the line below would turn it
    // into an empty list.
    if (document.isNull())
        failIn(name, QStringLiteral("at byte %1: %2").arg(error.offset).arg(error.errorString()));
    root_ = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

QJsonObject SourceFile::object() const
{
    if (!root_.isObject())
        failIn(name_, QStringLiteral("must hold an object"));
    return root_.toObject();
}

QJsonArray SourceFile::array() const
{
    if (!root_.isArray())
        failIn(name_, QStringLiteral("must hold a list"));
    return root_.toArray();
}

void SourceFile::fail(const QString& where, const QString& what) const
{
    failIn(name_, where + QStringLiteral(": ") + what);
}

std::wstring SourceFile::text(const QJsonObject& object, const char* key, const QString& where) const
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        fail(where, QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
    return value.toString().toStdWString();
}

std::wstring SourceFile::optionalText(const QJsonObject& object, const char* key) const
{
    // A value of another type also comes back empty, without a failure, so a required key belongs
    // in text().
    return object.value(QLatin1String(key)).toString().toStdWString();
}

double SourceFile::number(const QJsonObject& object, const char* key, const QString& where) const
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        fail(where, QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
    return value.toDouble();
}

QJsonObject SourceFile::objectAt(const QJsonObject& object, const char* key, const QString& where) const
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isObject())
        fail(where, QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
    return value.toObject();
}

QJsonArray SourceFile::arrayAt(const QJsonObject& object, const char* key, const QString& where) const
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isArray())
        fail(where, QStringLiteral("\"%1\" must be a list").arg(QLatin1String(key)));
    return value.toArray();
}

std::wstring SourceFile::cell(const QJsonArray& row, int index, const QString& where) const
{
    // Indexes count from 0 but the message from 1: a bad value at index 2 is reported as cell 3.
    if (index >= row.size() || !row.at(index).isString())
        fail(where, QStringLiteral("cell %1 must be a text").arg(index + 1));
    return row.at(index).toString().toStdWString();
}

double SourceFile::numberCell(const QJsonArray& row, int index, const QString& where) const
{
    if (index >= row.size() || !row.at(index).isDouble())
        fail(where, QStringLiteral("cell %1 must be a number").arg(index + 1));
    return row.at(index).toDouble();
}

double TerrainGrid::elevationAt(double x, double y) const
{
    // The rows run north to south; the cell is found on the ordinates turned south to north.
    std::vector<double> south(ys.rbegin(), ys.rend());
    const std::ptrdiff_t i = cellOf(xs, x), j = cellOf(south, y);
    if (i < 0 || j < 0)
        throw std::runtime_error("terrain.txt: the point (" + std::to_string(x) + ", " + std::to_string(y) +
                                 ") lies outside the grid");
    // Turns a row counted from the south back to the stored north-first order: with three rows,
    // southRow 0 reads elevations[2].
    const auto at = [&](std::ptrdiff_t column, std::ptrdiff_t southRow) {
        return elevations[ys.size() - 1 - std::size_t(southRow)][std::size_t(column)];
    };
    const double z00 = at(i, j), z10 = at(i + 1, j), z01 = at(i, j + 1), z11 = at(i + 1, j + 1);
    // u and v run from 0 to 1 across the cell, eastward and northward. With u = 0.5, v = 0.25, z00
    // = 100, z10 = 104 and z11 = 108, the south-east triangle gives 100 + 0.5 * 4 + 0.25 * 4 =
    // 103, and z01 plays no part. On the diagonal both formulas agree, so the surface has no step
    // there.
    const double u = (x - xs[i]) / (xs[i + 1] - xs[i]);
    const double v = (y - south[j]) / (south[j + 1] - south[j]);
    // Each cell is cut along its diagonal from the south-west to the north-east corner.
    if (u >= v)
        return z00 + u * (z10 - z00) + v * (z11 - z10);
    return z00 + v * (z01 - z00) + u * (z11 - z01);
}

TerrainGrid readTerrainGrid(const QString& path)
{
    const QByteArray bytes = readWhole(path);
    QTextStream in(bytes);
    in.setCodec("UTF-8");
    TerrainGrid grid;
    bool headed = false;
    // Skipped lines are counted too, so the number in a message is the line's place in the file.
    for (int number = 1; !in.atEnd(); ++number) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString where = QStringLiteral("line %1").arg(number);
        std::vector<double> values;
        // The heading's first cell is the letter X, so its numbers start at cell 1; later lines
        // are numbers throughout.
        for (qsizetype k = headed ? 0 : 1; k < cells.size(); ++k) {
            bool ok = false;
            values.push_back(cells[k].toDouble(&ok));
            if (!ok)
                failIn(path, where + QStringLiteral(": \"%1\" is no number").arg(cells[k]));
        }
        if (!headed) {
            if (cells.value(0) != QStringLiteral("X") || values.size() < 2 ||
                !std::is_sorted(values.begin(), values.end()))
                failIn(path, where + QStringLiteral(": expected \"X\" and the node abscissas, west to east"));
            grid.xs = std::move(values);
            headed = true;
            continue;
        }
        // After the heading "X 0 10 20" each row needs four numbers: its ordinate and three
        // elevations. elevationAt indexes the rows without checking their length.
        if (values.size() != grid.xs.size() + 1)
            failIn(path,
                   where + QStringLiteral(": expected an ordinate and %1 elevations").arg(grid.xs.size()));
        // An equal ordinate is refused too, since it would give elevationAt a zero row spacing to
        // divide by.
        if (!grid.ys.empty() && values.front() >= grid.ys.back())
            failIn(path, where + QStringLiteral(": the rows must run from north to south"));
        grid.ys.push_back(values.front());
        grid.elevations.emplace_back(values.begin() + 1, values.end());
    }
    if (grid.ys.size() < 2)
        failIn(path, QStringLiteral("a grid needs two rows at least"));
    return grid;
}

} // namespace kv::example
