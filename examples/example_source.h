#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>
#include <vector>

namespace kv::example {

// The readable source of an example site: JSON files and one text table, each read whole and
// checked as it is read, so that a slip in an edited file names its file and row.

/// One file of the source folder; a value of it is checked through `text`, `number`...
class SourceFile
{
public:
    SourceFile(const QString& folder, const QString& name);

    const QString& name() const { return name_; }
    QJsonObject object() const;
    QJsonArray array() const;

    /// A failure naming this file and `where`.
    [[noreturn]] void fail(const QString& where, const QString& what) const;

    std::wstring text(const QJsonObject& object, const char* key, const QString& where) const;
    /// An absent key gives the empty text.
    std::wstring optionalText(const QJsonObject& object, const char* key) const;
    double number(const QJsonObject& object, const char* key, const QString& where) const;
    QJsonObject objectAt(const QJsonObject& object, const char* key, const QString& where) const;
    QJsonArray arrayAt(const QJsonObject& object, const char* key, const QString& where) const;
    /// The `index`th cell of a row given as an array: a text, or a number where `number` asks it.
    std::wstring cell(const QJsonArray& row, int index, const QString& where) const;
    double numberCell(const QJsonArray& row, int index, const QString& where) const;

private:
    QString name_;
    QJsonValue root_;
};

/// The terrain surface: elevations at the nodes of a grid, rows from north to south.
struct TerrainGrid
{
    std::vector<double> xs;                      // west to east
    std::vector<double> ys;                      // as the rows come, north to south
    std::vector<std::vector<double>> elevations; // [row][column]

    /// The elevation at a plan point, linear across the triangle of the cell that holds it, as the
    /// faces written for the grid carry it. Outside the grid it fails.
    double elevationAt(double x, double y) const;
};

/// Reads "terrain.txt": comment lines start with "#"; the first other line is "X" and the node
/// abscissas, each further line an ordinate and one elevation a node.
TerrainGrid readTerrainGrid(const QString& path);

} // namespace kv::example
