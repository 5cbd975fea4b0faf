#pragma once

#include "app/main_controller.h"
#include "plugins/intervals/frame/interval_panels.h"
#include "plugins/intervals/support/interval_shell.h"
#include "support/modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kv::test {

inline const std::wstring kFirm = L"Твердая (Маловлажная)";
inline const std::wstring kStiff = L"Тугопластичная";
inline const std::wstring kSoft = L"Мягкопластичная";

/// A point's consistency entries: depth text -> code.
using StoredStates = std::map<std::wstring, int>;

/// Three boreholes: "1" with two layers down to 6.0 and two consistency entries, "2" with a layer
/// down to 10.0 and none, "3" without layers and with one entry.
Ref<DBProject> makeSmallSite();

/// The consistency module of the real main window over a small site opened from its file.
class ConsistencyModule : public testing::Test
{
protected:
    void SetUp() override;

    /// Opens the module; the warnings it shows are closed and their texts kept in `messages`.
    void openModule();

    IntervalWidget* widget() const { return widget_; }
    IntervalController* controller() const { return widget_->controller(); }
    IntervalTable* table() const { return widget_->page()->table(); }
    ResearchPanel* research() const { return widget_->page()->roll()->researchPanel(); }
    const std::vector<TextRow>& rows() const { return controller()->getRows(); }
    QModelIndex current() const { return table()->currentIndex(); }
    /// The editor open at the current cell; null when none is.
    QWidget* openEditor() const { return test::openEditor(table()); }
    MainController& main() { return shell.fixture().main(); }

    /// Real key events to the widget that has the focus: an open editor, or else the table.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    /// A click with the left button on the cell.
    void click(int row, int column);
    void doubleClick(int row, int column);
    /// Presses a key and closes the message boxes it shows, keeping their texts in `messages`.
    void pressAnswering(Qt::Key key, int boxes);
    /// Chooses the point in the side panel's chooser, as the user does, keeping any warning.
    void choosePoint(const QString& name);
    /// Triggers a main-window action and answers the boxes it shows with `button`.
    void trigger(MenuEntry entry, QMessageBox::StandardButton button = QMessageBox::NoButton);

    /// The point's entries in the open project.
    StoredStates storedStates(const std::wstring& point);
    /// Saves through the main window, then reads the point's entries back from the file.
    StoredStates saveAndReadBack(const std::wstring& point);

    IntervalShell shell{*makeSmallSite()};
    std::vector<QString> messages;

private:
    QWidget* focusTarget() const;

    IntervalWidget* widget_ = nullptr;
};

} // namespace kv::test
