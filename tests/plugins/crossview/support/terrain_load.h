#pragma once

#include "platform/drawing/drawing.h"

#include <QString>

#include <functional>

class QWidget;

namespace kv::test {

// Terrain drawings made for the tests, and the load panels worked as the user works them.

/// Faces over `columns` x `rows` square cells of `cell` from (`x`, `y`), two a cell (cut from the
/// south-west to the north-east corner), each corner at `elevation` of its plan position.
void addReliefGrid(drawing::Drawing& drawing, const drawing::EntityCommon& common, double x, double y,
                   double cell, int columns, int rows,
                   const std::function<double(double, double)>& elevation);

/// The next file dialog is answered with `path` typed as the file's name and Return.
void answerFileDialog(const QString& path);
/// Clicks "..." of the terrain page's load panel and answers the dialog with `path`.
void chooseTerrainFile(QWidget* page, const QString& path);
/// Clicks the row of the level `name` in the list of the drawing's levels.
void clickTerrainLevel(QWidget* page, const QString& name);

} // namespace kv::test
