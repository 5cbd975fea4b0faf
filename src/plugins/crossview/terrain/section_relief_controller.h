#pragma once

#include "model/project/project_records.h"
#include "ui/common_table_controller.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <optional>

#include <string>

class QKeyEvent;
class QModelIndex;
class QVariant;

namespace kv {

class SectionReliefModel;

/// The ground line of a section between two neighbouring excavations, typed by hand on the
/// "Рельеф" page of mode 11: rows of a horizontal increment from the previous point (metres) and
/// the relative mark there. The rows of a pair are stored in the project under the pair of codes,
/// and found again in either order; every cell edit is an undoable row change on the pair's own
/// undo stack (module 12, the two codes as the view state's names).
class SectionReliefController : public CommonTableController
{
public:
    static constexpr int kIncrementColumn = 0;
    static constexpr int kMarkColumn = 1;

    /// No pair chosen, one empty row.
    explicit SectionReliefController(IKelvoraController* controller);

    // What the pages hand over.

    void setTabWidget(QTabWidget* tabs) { tabWidget_ = tabs; }
    void setDistanceEdit(QLineEdit* edit) { distanceEdit_ = edit; }
    void setFirstMarkEdit(QLineEdit* edit) { firstMarkEdit_ = edit; }
    void setSecondMarkEdit(QLineEdit* edit) { secondMarkEdit_ = edit; }
    /// Keeps the chooser and fills it with "" and the point names.
    void setFirstCombo(QComboBox* combo);
    void setSecondCombo(QComboBox* combo);
    void setModel(SectionReliefModel* model);
    void setTable(KVTable* table) { setTableView(table); }

    // The choice of the pair.

    /// Stores the rows of the pair so far, then shows the new pair's distance, marks and rows.
    void setFirstExcavation(const std::wstring& code);
    void setSecondExcavation(const std::wstring& code);
    const std::wstring& getFirstExcavation() const { return firstCode_; }
    const std::wstring& getSecondExcavation() const { return secondCode_; }
    bool hasBothExcavations() const { return !firstCode_.empty() && !secondCode_.empty(); }

    /// Fills both choosers again from the project's points.
    void refillCombos();
    /// Module 11 on the "Выработки" page, 12 on "Рельеф"; the host's menus follow.
    void updateMode();
    /// Writes the complete rows of the pair into the project; without a complete row the stored
    /// relief stays as it is.
    void saveRelief();

    // What the model, table and delegate ask.

    int getColumnCount() const { return 2; }
    std::wstring getHeaderText(int section) const;
    /// A typed text into a cell, as an undoable row change; false (and the row emptied) when the
    /// increments would add up to more than the distance between the excavations.
    bool setCell(int row, int column, const QVariant& value);
    /// Escape leaves editing; Return and Enter move on to the next cell (a new row after the last).
    void handleTableKey(QKeyEvent* event);

    /// The sum of the increment texts that read as numbers is above the distance of the pair (0 for
    /// an excavation paired with itself).
    bool isIncrementSumTooLarge() const;

    void setCurrentName(const QString&) override {}

private:
    void chooseExcavation(std::wstring& code, const std::wstring& newCode, bool first);
    void showPair();
    void loadRelief();
    void resetRows();
    void refreshTable();
    void fillCombo(QComboBox* combo, const std::wstring& code) const;
    void moveToNextCell(const QModelIndex& index, bool wasEditing);
    /// Tells the user that the row's increment made the sum too long and edits the row again.
    void refuseIncrement(int row);
    /// The rows whose two texts are filled, in table order.
    ReliefSteps collectCompleteRows() const;
    float pairDistance() const;
    void editCell(int row, int column);
    void emitUpdateMenus();
    void warn(const std::wstring& text) const;

    SectionReliefModel* reliefModel_ = nullptr;
    QPointer<QTabWidget> tabWidget_;
    QPointer<QLineEdit> distanceEdit_;
    QPointer<QLineEdit> firstMarkEdit_;
    QPointer<QLineEdit> secondMarkEdit_;
    QPointer<QComboBox> firstCombo_;
    QPointer<QComboBox> secondCombo_;
    std::wstring firstCode_;
    std::wstring secondCode_;
};

} // namespace kv
