#pragma once

#include "plugins/sheets/column/column_sheet.h"

#include <memory>

namespace kv {

/// "Колонка " + point name, the drawing of one column; each "/" and "\" of the name becomes "_",
/// so that the drawing stays in its folder.
std::wstring columnDrawingTitle(const std::wstring& pointName);

/// The drawing object of one build command: finds the stamp templates of the report language,
/// removes the lock files of earlier column drawings, connects to the CAD program and writes every
/// calculated column, each into a drawing of its own or, with "Все" and the common-drawing setting,
/// all onto one drawing on a grid of sheets. The constructor throws MException when a template is
/// missing or the connection fails; a CAD program that it started is quit when the builder is
/// destroyed, one it attached to keeps the drawings open.
class IgkBuilder
{
public:
    explicit IgkBuilder(ColumnDrawingInput input);
    ~IgkBuilder();
    IgkBuilder(const IgkBuilder&) = delete;
    IgkBuilder& operator=(const IgkBuilder&) = delete;

    /// Writes every column of the map in its order. A drawing is replaced only by a whole save, so
    /// a write that fails leaves the older file as it was. Throws MException at the first failure
    /// ("Неизвестная ошибка при записи данных!" for a failure of another kind); the drawings saved
    /// before it stay.
    void write();

private:
    ColumnDrawingInput input_;
    Language language_;
    std::unique_ptr<CADWriteColumnController> cad_;
    std::unique_ptr<ColumnSheet> sheet_;
};

} // namespace kv
