#pragma once

#include "app/main_window.h"
#include "model/host/ikv_undo_redo.h"
#include "model/project/db_project.h"
#include "model/project/file/project_file_writer.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/window_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <sstream>
#include <string>

namespace kv::test {

/// The bytes the project writer makes of the project: two projects with equal bytes are equal.
inline std::string projectBytes(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

/// The laboratory numbers of the project's records, in table order.
inline std::vector<int> labNumbers(const IDBProject& project)
{
    std::vector<int> numbers;
    for (const auto& [key, record] : project.getLabSamples())
        numbers.push_back(record.number);
    return numbers;
}

/// A small site: point 1 with lithology down to 10.0 and no samples, point 2 with no lithology, and
/// point 3 with two samples and their laboratory records, numbered out of order as another module
/// may leave them. The project has default laboratory values, so new samples get a record.
inline Ref<DBProject> smallSite()
{
    auto project = makeRef<DBProject>();
    project->setFolder(L"Участок");
    project->setFileName(L"Участок.KVR");
    project->setName(L"Участок");
    project->setTypeObject(1);
    for (const wchar_t* name : {L"1", L"2", L"3"})
        project->addPoint(name, {ExcavationKind::Borehole,
                                 {makePointRecord(L"100.0", L"200.0", L"50.0", BoreholeCategory::Geological,
                                                  L"", L"", L"", L"", ProfileKind::None)}});
    project->addLithology({L"1", L"2.0"}, {L"1", L""});
    project->addLithology({L"1", L"6.0"}, {L"2", L""});
    project->addLithology({L"1", L"10.0"}, {L"3", L""});
    project->addLithology({L"3", L"8.0"}, {L"2", L""});
    project->addSample({L"3", L"1.5"}, SampleKind::Monolith);
    project->addSample({L"3", L"4.0"}, SampleKind::Bulk);
    project->setLabDefaultValues({{5, false, L"2.71"}});
    LabSampleData first;
    first.number = 7;
    first.text = L"суглинок";
    project->addLabSample({L"3", L"1.5"}, first);
    LabSampleData second;
    second.number = 3;
    second.text = L"песок";
    project->addLabSample({L"3", L"4.0"}, second);
    return project;
}

/// The samples module in the real main window, on the current point `point` of `site`.
class SamplesModule
{
public:
    explicit SamplesModule(Ref<DBProject> site = smallSite(), const std::wstring& point = L"1")
        : shell_(*site)
    {
        shell_.fixture().controller().setCurrentPoint(point);
        widget_ = shell_.show(KV_Modes::Samples);
        shown_ = activate(shell_.fixture().window());
    }

    /// Null when the module did not open.
    IntervalWidget* widget() const { return shown_ ? widget_ : nullptr; }
    IntervalController* controller() const { return widget_->controller(); }
    IntervalTable* table() const { return widget_->page()->table(); }
    IDBProject& project() { return *shell_.fixture().controller().getProject(); }
    IntervalShell& shell() { return shell_; }
    QWidget* window() { return shell_.fixture().window(); }

    /// The rows the table shows.
    std::vector<TextRow> rows() const { return tableRows(table()); }
    /// The editor open in the table, as a line edit; null when none is.
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(openEditor(table())); }

    /// Types `text` over the open editor's text and presses Return, as the user does.
    void type(const QString& text)
    {
        if (QLineEdit* line = editor())
            line->selectAll();
        typeAndEnter(table(), text);
        QApplication::processEvents();
    }

    /// Clicks the cell, as the user picks a row.
    void click(int row, int column)
    {
        EXPECT_TRUE(test::clickAt(table()->viewport(), cellCentre(row, column)));
        QApplication::processEvents();
    }
    /// Clicks the cell, then double-clicks it. The first click closes an editor open elsewhere, which
    /// the loss of focus does in a window that has the keyboard.
    void doubleClick(int row, int column)
    {
        click(row, column);
        EXPECT_TRUE(test::doubleClickAt(table()->viewport(), cellCentre(row, column)));
        QApplication::processEvents();
    }

    /// Whether the view state of the module has an edit to undo.
    bool canUndo()
    {
        KelvoraController& central = shell_.fixture().controller();
        return central.getUndoRedo()->canUndo(central.getViewState());
    }
    void undo() { shell_.undo(); }
    void redo() { shell_.redo(); }

private:
    QPoint cellCentre(int row, int column) const
    {
        return table()->visualRect(table()->model()->index(row, column)).center();
    }

    IntervalShell shell_;
    IntervalWidget* widget_ = nullptr;
    bool shown_ = false;
};

} // namespace kv::test
