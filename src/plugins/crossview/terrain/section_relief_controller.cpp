/*
 * Keeps the relief rows typed for a pair of excavations and moves them between the project, the
 * table and the undo commands. A choice in either combo ends in chooseExcavation, which stores the
 * old pair's rows, takes the new code and lets showPair fill the fields and load the new rows. A
 * typed cell arrives through setCell, which checks the increments against the pair's distance and
 * then issues a ChangeCommand or refuses the edit. The rows come from the base class and are
 * shared with the model, so code that replaces them must call refreshTable afterwards.
 */
#include "plugins/crossview/terrain/section_relief_controller.h"

#include "constants/section_texts.h"
#include "model/host/ikelvora_controller.h"
#include "model/project/idb_project.h"
#include "platform/text.h"
#include "plugins/crossview/terrain/section_relief_panels.h"
#include "ui/change_command.h"
#include "ui/coded_message.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"

#include <QKeyEvent>
#include <QVariant>

#include <cwchar>

namespace kv {

namespace {

constexpr int kReliefCommandKind = 99;
// A distance up to this limit counts as zero: showPair then shows 0.0 with one empty row and loads
// nothing.
constexpr float kNoDistance = 1e-5f;

/// The number a text begins with, as a stream would read it; none when it begins with none.
std::optional<float> leadingNumber(const std::wstring& text)
{
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    // When no number is found, end stays at begin, so "12 m" gives 12 while "" and "m" give none
    // instead of 0.
    const float value = std::wcstof(begin, &end);
    if (end == begin)
        return std::nullopt;
    return value;
}

} // namespace

SectionReliefController::SectionReliefController(IKelvoraController* controller)
    : CommonTableController(controller)
{
    resetRows();
}

void SectionReliefController::setModel(SectionReliefModel* model)
{
    // Kept here under its own type for reload and appendEmptyRow; the base class gets it too,
    // because setCell passes getTableModel to the undo command.
    reliefModel_ = model;
    setTableModel(model);
}

void SectionReliefController::resetRows()
{
    // One row of two empty cells leaves the user something to type into. The model is not told
    // here.
    getRows().assign(1, TextRow(2));
}

void SectionReliefController::setFirstCombo(QComboBox* combo)
{
    firstCombo_ = combo;
    fillCombo(combo, firstCode_);
}

void SectionReliefController::setSecondCombo(QComboBox* combo)
{
    secondCombo_ = combo;
    fillCombo(combo, secondCode_);
}

void SectionReliefController::fillCombo(QComboBox* combo, const std::wstring& code) const
{
    if (!combo)
        return;
    combo->clear();
    // The blank entry becomes current as the first item, so a code that is no longer among the
    // points leaves the chooser blank.
    combo->addItem(QString());
    for (const std::wstring& name : getPointNames())
        combo->addItem(QString::fromStdWString(name));
    combo->setCurrentText(QString::fromStdWString(code));
}

void SectionReliefController::refillCombos()
{
    fillCombo(firstCombo_, firstCode_);
    fillCombo(secondCombo_, secondCode_);
}

void SectionReliefController::setFirstExcavation(const std::wstring& code)
{
    chooseExcavation(firstCode_, code, true);
}

void SectionReliefController::setSecondExcavation(const std::wstring& code)
{
    chooseExcavation(secondCode_, code, false);
}

void SectionReliefController::chooseExcavation(std::wstring& code, const std::wstring& newCode, bool first)
{
    // An editor still open belongs to the old pair, so it is dropped before the rows under it are
    // replaced.
    if (KVTable* view = getTableView())
        view->reset();
    setEditing(false);
    // Must run before the code changes: saveRelief takes its key from firstCode_ and secondCode_.
    if (hasBothExcavations())
        saveRelief();
    // This refers to firstCode_ or secondCode_ itself, so the lines below already see the new
    // pair.
    code = newCode;
    if (IKelvoraController* central = getCentralController()) {
        // The view state names the pair, so that each pair keeps its own edits.
        if (first)
            central->setCurrentPoint(firstCode_);
        else
            central->setCurrentSample(secondCode_);
    }
    emitUpdateMenus();
    showPair();
}

void SectionReliefController::showPair()
{
    const auto show = [](QLineEdit* edit, const std::wstring& text) {
        if (edit)
            edit->setText(QString::fromStdWString(text));
    };
    // With one side blank there is no distance to show; only the mark field of a blank side is
    // cleared.
    if (!hasBothExcavations()) {
        show(distanceEdit_, {});
        if (firstCode_.empty())
            show(firstMarkEdit_, {});
        if (secondCode_.empty())
            show(secondMarkEdit_, {});
        return;
    }
    show(firstMarkEdit_, getPointZText(firstCode_));
    show(secondMarkEdit_, getPointZText(secondCode_));
    const float distance = pairDistance();
    if (distance > kNoDistance) {
        show(distanceEdit_, floatToString(distance, 1));
        loadRelief();
    } else {
        show(distanceEdit_, L"0.0");
        resetRows();
        refreshTable();
    }
}

float SectionReliefController::pairDistance() const
{
    // An excavation paired with itself is 0 away without asking for its coordinates, and so are
    // two empty codes.
    return firstCode_ == secondCode_ ? 0.0f : calcPointDistance(firstCode_, secondCode_);
}

void SectionReliefController::loadRelief()
{
    getRows().clear();
    const IDBProject* project = getProject();
    if (const auto* stored = project ? project->findSectionRelief(firstCode_, secondCode_) : nullptr) {
        // Steps are listed as stored, without reversal, even when the pair is chosen in the
        // opposite order.
        for (const ReliefStep& step : stored->second)
            getRows().push_back({step.increment, step.relativeMark});
    } else {
        resetRows();
    }
    refreshTable();
    setEditing(true);
    editCell(0, kIncrementColumn);
}

void SectionReliefController::refreshTable()
{
    if (reliefModel_)
        reliefModel_->reload();
}

void SectionReliefController::editCell(int row, int column)
{
    KVTable* view = getTableView();
    // The row may be gone by the time a queued call from refuseIncrement gets here, so a row past
    // the end is ignored.
    if (!view || !reliefModel_ || row >= int(getRows().size()))
        return;
    const QModelIndex index = reliefModel_->index(row, column);
    view->setCurrentIndex(index);
    emit view->signalEditCell(index);
}

ReliefSteps SectionReliefController::collectCompleteRows() const
{
    ReliefSteps steps;
    // A half-filled row is left out: ("5", "101.2") and ("3", "") give a single step.
    for (const TextRow& row : getRows())
        if (!row[kIncrementColumn].empty() && !row[kMarkColumn].empty())
            steps.push_back({row[kIncrementColumn], row[kMarkColumn]});
    return steps;
}

void SectionReliefController::saveRelief()
{
    IDBProject* project = getProject();
    if (!project || !hasBothExcavations() || getRows().empty())
        return;
    const ReliefSteps steps = collectCompleteRows();
    if (steps.empty())
        return; // a stored relief of the pair stays as it was
    // The table is edited as a copy and handed back whole, so the other pairs' reliefs are carried
    // along.
    SectionReliefTable reliefs = project->getSectionReliefs();
    // A pair stored in the other order keeps its key, and with it the direction of its steps.
    const auto* stored = project->findSectionRelief(firstCode_, secondCode_);
    reliefs[stored ? stored->first : TextPair{firstCode_, secondCode_}] = steps;
    project->setSectionReliefs(reliefs);
}

void SectionReliefController::updateMode()
{
    IKelvoraController* central = getCentralController();
    if (tabWidget_ && central) {
        // Any other page leaves the mode as it is, but the menus are still refreshed.
        if (tabWidget_->currentIndex() == 0)
            central->setMode(KV_Modes::Section);
        else if (tabWidget_->currentIndex() == 1)
            central->setMode(KV_Modes::Relief);
    }
    emitUpdateMenus();
}

std::wstring SectionReliefController::getHeaderText(int section) const
{
    if (section == kIncrementColumn)
        return kIncrementColumnTitle;
    if (section == kMarkColumn)
        return kRelativeElevationColumnTitle;
    return {};
}

bool SectionReliefController::isIncrementSumTooLarge() const
{
    float sum = 0;
    // A row counts even while its mark is empty; a text that does not begin with a number adds
    // nothing.
    for (const TextRow& row : getRows())
        if (const std::optional<float> increment = leadingNumber(row[kIncrementColumn]))
            sum += *increment;
    return sum > pairDistance();
}

bool SectionReliefController::setCell(int row, int column, const QVariant& value)
{
    std::vector<TextRow>& rows = getRows();
    if (row < 0 || row >= int(rows.size()) || column < 0 || column >= getColumnCount())
        return false;
    const std::wstring typed = value.toString().toStdWString();
    const TextRow before = rows[std::size_t(row)];
    // Written before the check so that the sum includes the new text. At a distance of 25,
    // increments 10 and 12 allow a 3, since an equal sum passes, but a 4 makes 26 and is refused.
    rows[std::size_t(row)][std::size_t(column)] = typed.empty() ? typed : normalizeDecimalText(typed);
    if (isIncrementSumTooLarge()) {
        // The whole row is emptied, mark included, and no undo command is issued for it.
        rows[std::size_t(row)] = TextRow(2);
        refuseIncrement(row);
        return false;
    }
    const TextRow after = rows[std::size_t(row)];
    // Retyping the same text leaves nothing on the undo stack.
    if (after != before)
        executeCommand(makeRef<ChangeCommand>(this, &rows, getTableModel(), getTableView(), before, after,
                                              kReliefCommandKind, row));
    return true;
}

void SectionReliefController::refuseIncrement(int row)
{
    // The edit arrives while the view commits its editor: the view is reset, and the user told,
    // once that has ended.
    QPointer<KVTable> view = getTableView();
    if (!view)
        return;
    // With the view as context, the queued call is dropped if the view is destroyed first. The
    // controller is captured as a plain pointer and must still exist when the call runs.
    QMetaObject::invokeMethod(
        view,
        [this, view, row] {
            view->reset();
            setEditing(false);
            refreshTable();
            warn(kIncrementsTooLongMessage);
            editCell(row, kIncrementColumn);
            setEditing(true);
        },
        Qt::QueuedConnection);
}

void SectionReliefController::handleTableKey(QKeyEvent* event)
{
    KVTable* view = getTableView();
    if (!view)
        return;
    if (event->key() == Qt::Key_Escape) {
        view->reset();
        setEditing(false);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Read before setEditing(true) below, because it decides whether Enter moves on or opens
        // the current cell.
        const bool wasEditing = isEditing();
        moveToNextCell(view->currentIndex(), wasEditing);
        setEditing(true);
    }
}

void SectionReliefController::moveToNextCell(const QModelIndex& index, bool wasEditing)
{
    if (!index.isValid())
        return;
    // The default target is the increment of the same row. From the mark of row 0 of two, Enter
    // goes to the increment of row 1; from the mark of row 1, it first appends row 2, provided row
    // 1 has an increment.
    int row = index.row(), column = kIncrementColumn;
    if (index.column() == kMarkColumn) {
        const bool last = row + 1 == int(getRows().size());
        if (!last) {
            ++row;
        } else if (!getRows()[std::size_t(row)][kIncrementColumn].empty()) {
            if (reliefModel_)
                reliefModel_->appendEmptyRow();
            ++row;
        } else {
            warn(kIncrementRequiredMessage);
        }
    } else if (wasEditing) {
        // Enter on an increment that was not being edited falls past this and opens that same
        // cell.
        column = kMarkColumn;
    }
    editCell(row, column);
}

void SectionReliefController::emitUpdateMenus()
{
    if (KVWidget* widget = getOwnerWidget())
        emit widget->signalUpdateMenus();
}

void SectionReliefController::warn(const std::wstring& text) const
{
    showCodedMessage(KV_Modes::Relief, text, getTableView(), QMessageBox::Warning);
}

} // namespace kv
