#pragma once

#include "platform/drawing/drawing.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace kv::test {

// Terrain drawings made for the tests, and the load panels worked as the user works them.

/// `columns` x `rows` square cells of `cell` from (`x`, `y`), each corner at `elevation` of its plan
/// position.
struct ReliefGrid
{
    double x, y, cell;
    int columns, rows;
    std::function<double(double, double)> elevation;
};

/// A terrain drawing: the faces of `grid`, two a cell (cut from the south-west to the north-east
/// corner), on the green level "Рельеф", and a red level `roadLevel` for what else the test draws,
/// which `road` is made to name.
drawing::Drawing terrainDrawing(const ReliefGrid& grid, const std::wstring& roadLevel,
                                drawing::EntityCommon& road);

/// The next file dialog is answered with `path` typed as the file's name and Return.
void answerFileDialog(const QString& path);
/// Clicks "..." of the terrain page's load panel and answers the dialog with `path`.
void chooseTerrainFile(QWidget* page, const QString& path);
/// Clicks the row of the level `name` in the list of the drawing's levels.
void clickTerrainLevel(QWidget* page, const QString& name);

} // namespace kv::test
