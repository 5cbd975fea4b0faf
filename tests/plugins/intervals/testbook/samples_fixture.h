#pragma once

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/session/project_session.h"
#include "app/shell_fixture.h"
#include "model/host/ikv_undo_redo.h"
#include "model/project/db_project.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/db_to_file_v104_writer.h"
#include "model/project/file/project_file_writer.h"
#include "plugins/intervals/frame/interval_controller.h"
#include "plugins/intervals/frame/interval_views.h"
#include "plugins/intervals/frame/interval_widget.h"
#include "ui/kv_widget.h"
#include "ui/typing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

/// Reads a project file as the program reads it.
inline Ref<DBProject> readProject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    DBFromFilev104Factory factory(path, std::string(bytes.constData(), std::size_t(bytes.size())));
    return factory.create();
}

/// The samples module in the real main window, on a project written to the projects folder and
/// opened as the user opens one.
class SamplesModule
{
public:
    explicit SamplesModule(Ref<DBProject> site = smallSite(), const std::wstring& point = L"1")
    {
        path_ = DBToFilev104Writer(site.get(), &testSettings()).target();
        QDir().mkpath(QFileInfo(path_).path());
        saveProjectFile(path_, *site);
        shell_.workbench().openProject(path_.toStdWString());
        shell_.controller().setCurrentPoint(point);
        shell_.main().showModule(KV_Modes::Samples);
        widget_ = qobject_cast<IntervalWidget*>(shell_.main().moduleWidget(KV_Modes::Samples));
        shell_.window()->show();
        shell_.window()->activateWindow();
        exposed_ = QTest::qWaitForWindowActive(shell_.window());
        QApplication::processEvents();
    }

    /// Null when the module did not open.
    IntervalWidget* widget() const { return exposed_ ? widget_ : nullptr; }
    IntervalController* controller() const { return widget_->controller(); }
    IntervalTable* table() const { return widget_->page()->table(); }
    IDBProject& project() const { return *shell_.controller().getProject(); }
    ShellFixture& shell() { return shell_; }
    QString path() const { return path_; }

    /// The rows the table shows.
    std::vector<TextRow> rows() const { return controller()->getRows(); }

    /// The editor open in the table; null when none is.
    QLineEdit* editor() const
    {
        QApplication::processEvents();
        for (QLineEdit* line : table()->findChildren<QLineEdit*>())
            if (line->isVisible())
                return line;
        return nullptr;
    }

    /// Types `text` into the open editor and presses Return, as the user does.
    void type(const QString& text)
    {
        QLineEdit* line = editor();
        if (!line)
            throw std::runtime_error("no editor is open");
        line->selectAll();
        typeText(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        QApplication::processEvents();
    }

    /// Clicks the cell, as the user picks a row.
    void click(int row, int column)
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        QApplication::processEvents();
    }
    /// Clicks the cell, then double-clicks it. The first click closes an editor open elsewhere, which
    /// the loss of focus does in a window that has the keyboard.
    void doubleClick(int row, int column)
    {
        click(row, column);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        QApplication::processEvents();
    }
    QPoint cellCentre(int row, int column) const
    {
        return table()->visualRect(table()->model()->index(row, column)).center();
    }

    /// Whether the view state of the module has an edit to undo.
    bool canUndo() const
    {
        return shell_.controller().getUndoRedo()->canUndo(shell_.controller().getViewState());
    }
    void undo() { shell_.controller().undo(); }
    void redo() { shell_.controller().redo(); }

private:
    ShellFixture shell_;
    QString path_;
    IntervalWidget* widget_ = nullptr;
    bool exposed_ = false;
};

} // namespace kv::test
