#pragma once

#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"

namespace kv {

/// The column editor's list: it also creates columns and saves the open one.
class StratigraphicColumnListController : public StratigraphicColumnListCommonController
{
public:
    explicit StratigraphicColumnListController(IKelvoraController* controller);

    /// The host's `signalSaveColumn`: stores the rows and writes the open column to its file. A
    /// failure (no open column among them) is shown; the rows stay as they are. Returns whether the
    /// file was written.
    bool saveColumn();

    /// "Создать": asks for a name that no column has yet, closes the open column and saves a new
    /// one under that name.
    void createColumnFile() override;

protected:
    /// Asks «Сохранить текущую колонку?»: Yes goes on once the rows are written (never without an
    /// open column, whose save says "Invalid database"), No drops them, Cancel stays.
    bool mayDropRows() override;
};

} // namespace kv
