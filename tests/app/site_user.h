#pragma once

#include "app/menu_state.h"
#include "app/shell_fixture.h"
#include "geology/row_texts.h"

#include <QDate>
#include <QMessageBox>
#include <QStringList>

#include <functional>

namespace kv {
class IntervalTable;
class ListCoordTable;
} // namespace kv

namespace kv::test {

/// The user's hand on the main window while typing a site: keys and clicks on the coordinates list,
/// the interval tables and their side panels. Message boxes that show are closed and their texts kept.
class SiteUser
{
public:
    explicit SiteUser(const ShellFixture& shell);

    /// Clicks the entry's tool-bar button, or its item in its menu when no tool bar shows it; the
    /// message boxes it shows get `button`.
    void choose(MenuEntry entry, QMessageBox::StandardButton button = QMessageBox::Ok);
    /// "Сохранить" by its tool-bar button.
    void save();
    /// "Закрыть текущий проект", answering "No" if asked whether to save.
    void closeProject();
    /// Highlights the project in the project list and presses "Открыть".
    void openFromList(const QString& fileName);

    /// Shows the coordinates list, which has no menu entry: the host shows it when a project opens.
    void startCoordinates();
    /// Types the cells of one point into the coordinates list from its name on, walking with Enter
    /// through the cells that take typing.
    void typePoint(const QStringList& texts);

    /// Chooses the point in the side panel's chooser by arrow keys.
    void choosePoint(const QString& name);
    /// Types into the interval table's open editor over what it shows, then presses Return.
    void typeText(const QString& text);
    /// Moves the open combo box to `text` by arrow keys, then presses Return.
    void pickChoice(const QString& text);
    /// Types the date into the open date editor, then presses Return.
    void typeDate(const QDate& date);
    /// Clicks the radio button of the kind new samples get and gives it to the waiting new row.
    void chooseSampleKind(SampleKind kind);

    IntervalTable* intervalTable() const;
    ListCoordTable* coordinatesTable() const;
    std::vector<TextRow> intervalRows() const;
    /// The texts of the message boxes closed so far (of each action, the last one).
    const QStringList& messages() const { return messages_; }
    /// Runs `action`, answering every message box it shows with `button` (closing it when it has no
    /// such button).
    void answering(const std::function<void()>& action, QMessageBox::StandardButton button = QMessageBox::Ok);

private:
    QWidget* focusTarget() const;
    void press(QWidget* target, Qt::Key key);

    const ShellFixture& shell_;
    QStringList messages_;
};

} // namespace kv::test
