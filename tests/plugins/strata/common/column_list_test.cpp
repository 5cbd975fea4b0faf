/*
 * Checks the stratigraphic column list against real files: which are listed, and how they are
 * opened, converted, saved, created, renamed and deleted. The fixture points the home at a
 * temporary folder, and each test writes its files there, calls build() to make the list, the rows
 * double and the panel, then acts through mouse clicks or direct calls. Results are read back from
 * three places that must agree: the bytes on disk, the item model, and the open column with the
 * rows double. Message boxes and dialogs are modal, so the action that raises one runs inside
 * whileModal with the steps that answer it. Files have to be in place before build(), or be
 * followed by a refresh.
 */
#include "column_list_doubles.h"
#include "support/window_input.h"

#include "model/strata/column_file.h"
#include "platform/files.h"
#include "plugins/strata/common/column_name_dialog.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "plugins/strata/common/stratigraphic_column_list.h"
#include "plugins/strata/common/stratigraphic_column_list_controller.h"
#include "support/layout_checks.h"
#include "support/modal.h"
#include "support/old_column_builder.h"
#include "support/read_only_folder.h"
#include "support/temporary_home.h"
#include "support/typing.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace kv {
namespace {

const QString kInvalidName = QStringLiteral("Недопустимые символы в имени файла или расширении !!!");
const QString kNameTaken = QStringLiteral("Колонка с таким именем уже существует!");
const QString kNoColumn = QStringLiteral("Invalid database");
const QString kConversionFailed = QStringLiteral("Неизвестная ошибка при конвертации колонки !.");
// The length 8 is given explicitly and 504 filler bytes follow, which makes 512 bytes in all. The
// tests need content that the list hands to the converter instead of reading it directly.
const std::string kOlderBytes = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\x01');

// The centre is the mark by which the tests tell records apart; the ground code matters just where
// a test compares whole files.
StratigraphicColumnRecord unitWithCenter(const std::wstring& center, int ground = 25)
{
    StratigraphicColumnRecord record;
    record.index.center = center;
    record.groundCode = ground;
    return record;
}

// Expected files come from the same formatter the program uses, so tests can compare complete
// contents byte for byte. The name is part of the content: the same records under "a.str" and
// "b.str" give different bytes.
std::string columnFileOf(const QString& name, const std::vector<StratigraphicColumnRecord>& records)
{
    std::vector<ColumnFileRecord> file;
    for (const StratigraphicColumnRecord& record : records)
        file.push_back(toColumnFileRecord(record));
    return formatColumnFile(name.toStdWString(), file);
}

// Keeps the row order and any duplicates, so comparing the result also checks the order of the
// units.
std::vector<std::wstring> centersOf(const std::vector<StratigraphicRow>& rows)
{
    std::vector<std::wstring> centers;
    for (const StratigraphicRow& row : rows)
        centers.push_back(row.index.center);
    return centers;
}

/// Takes a name dialog: keeps the name it offers, types `name` over it unless that is null, and
/// presses OK with the mouse.
test::ModalStep confirmName(const QString& name = {}, QString* offered = nullptr)
{
    // Captures by value because the step runs after confirmName has returned. The pointer is
    // copied but not what it points to, so the string behind `offered` must outlive the modal
    // call.
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<ColumnNameDialog*>(widget);
        if (!dialog)
            return false;
        if (offered)
            *offered = dialog->getNameEdit()->text();
        // Null and empty differ here: the default argument is null and accepts the offered name as
        // it stands, while an empty but non-null string would clear the edit.
        if (!name.isNull())
            dialog->getNameEdit()->setText(name);
        QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        test::clickLater(ok);
        return true;
    };
}

/// The column list of one module with its panel, over a column folder in a temporary home.
class ColumnListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        test::pointHomeAt(home_);
        // Replaces any inherited value, and has to come before columnFolder() is asked for the
        // path on the next line.
        setenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))).constData(), 1);
        // The path is computed but the folder is not made. Tests rely on that to see the list
        // without a folder and to see the first save create it; put() makes it when needed.
        folder_ = columnFolder();
        // Stops the test if the column folder lies outside the temporary home, since tests write
        // into this folder and some remove it recursively.
        ASSERT_TRUE(folder_.startsWith(home_.path()));
    }

    /// Builds the list of module 22 (with creating and saving) or 23 after the files are in place.
    void build(KV_Modes mode = KV_Modes::StratigraphicColumns)
    {
        // Tears down in order of dependence: the panel holds a raw pointer to the list and the
        // rows double was built on a reference to it, so the list goes last. This lets a test call
        // build() again for another mode or case.
        panel_.reset();
        rows_.reset();
        list_.reset();
        editorList_ = nullptr;
        if (mode == KV_Modes::StratigraphicColumns) {
            // The pointer is kept in its derived type before ownership moves to list_, because
            // saveColumn() is called through it. In the other mode editorList_ stays null, so
            // tests that save must build with the default mode.
            auto editorList = std::make_unique<StratigraphicColumnListController>(&host_);
            editorList_ = editorList.get();
            list_ = std::move(editorList);
        } else {
            list_ = std::make_unique<StratigraphicColumnListCommonController>(&host_, mode);
        }
        rows_ = std::make_unique<test::ColumnRowsDouble>(*list_);
        list_->setStratigraphicController(rows_.get());
        list_->setModuleWidget(&moduleWidget_);
        // The path is set whether or not anything exists there. Tests decide what the list finds:
        // a script, a link to the real converter, or nothing.
        list_->setConverterPath(home_.filePath(QStringLiteral("bin/layermigrator19")));
        panel_ = std::make_unique<StratigraphicColumnList>(&host_, list_.get(), nullptr);
        panel_->resize(620, 200);
        panel_->show();
        // Clicks are aimed at item rectangles, so the panel must be on screen first. A failed
        // ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel_.get()));
    }

    void put(const QString& name, const std::string& bytes) const
    {
        // Made on each call, so a file can be put right after a test has removed the whole folder.
        // An existing file of the same name is truncated and replaced.
        QDir().mkpath(folder_);
        QFile file(inFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QString inFolder(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    std::string bytesOf(const QString& name) const
    {
        // A missing file and an empty one both give an empty string; where the difference matters,
        // tests also check filesInFolder().
        return QFile::exists(inFolder(name)) ? readFile(inFolder(name)) : "";
    }
    QStringList filesInFolder() const { return QDir(folder_).entryList(QDir::Files, QDir::Name); }

    QListView* view() const { return panel_->getView(); }
    // The cast is unchecked and holds as long as the view shows a QStandardItemModel directly,
    // with no proxy model in between.
    QStandardItemModel* model() const { return static_cast<QStandardItemModel*>(view()->model()); }
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < model()->rowCount(); ++row)
            names << model()->item(row)->text();
        return names;
    }
    QModelIndex indexOf(const QString& name) const
    {
        // Matches the full text including letter case, so "a.str" does not find "A.STR". An
        // unlisted name gives an invalid index.
        const auto found = model()->findItems(name);
        return found.isEmpty() ? QModelIndex() : found.first()->index();
    }
    bool isChecked(const QString& name) const
    {
        // The name must be listed: an invalid index has no item to ask for its state.
        return model()->itemFromIndex(indexOf(name))->checkState() == Qt::Checked;
    }

    /// A mouse click on the item's check box, or on its name.
    void clickItem(const QString& name, bool onCheckBox = true)
    {
        const QModelIndex index = indexOf(name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        // The check box has no widget of its own, so its place is asked of the style, using an
        // option that describes the item as the view would draw it.
        QStyleOptionViewItem option;
        option.initFrom(view());
        option.rect = view()->visualRect(index);
        // Without this feature flag the style would reserve no space for a check box in the item.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            view()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view());
        // Twelve pixels past the right edge of the box lands on the text: with the edge at x = 18
        // the click goes to x = 30, at the same height.
        const QPoint at = onCheckBox ? box.center() : QPoint(box.right() + 12, box.center().y());
        EXPECT_TRUE(test::clickAt(view()->viewport(), at));
    }

    /// Makes `name` the current item as a click on its name would, without opening it.
    void makeCurrent(const QString& name) { view()->setCurrentIndex(indexOf(name)); }

    /// Runs `work` and answers the message box it shows, which bears the module's name; the text of
    /// the box, or empty when none.
    static QString messageOf(const std::function<void()>& work)
    {
        QString text;
        QString title;
        test::whileModal(work, {[&](QWidget* widget) {
                             // The inner step reads and answers the box; a widget it does not
                             // accept is passed on as not handled. The title is taken here, while
                             // the box still exists.
                             if (!test::answerMessage(&text)(widget))
                                 return false;
                             title = widget->windowTitle();
                             return true;
                         }});
        // With no box there is no title to compare, so the check is skipped and the empty text is
        // the result. Tests use that emptiness to show that an action stayed silent.
        if (!text.isEmpty()) {
            EXPECT_EQ(title, QStringLiteral("Стратиграфические колонки"));
        }
        return text;
    }

    /// A stand-in converter: it logs its argument, puts `replacement` (when given) over the file
    /// named by its argument, and ends with `exitCode`.
    void makeConverter(int exitCode, const std::string& replacement)
    {
        QDir().mkpath(home_.filePath(QStringLiteral("bin")));
        // The log is appended to, one line per call, so repeated conversions show up as further
        // lines.
        QString script = QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(converterLog());
        if (!replacement.empty()) {
            QFile source(home_.filePath(QStringLiteral("bin/replacement")));
            ASSERT_TRUE(source.open(QIODevice::WriteOnly));
            source.write(replacement.data(), static_cast<qint64>(replacement.size()));
            // The shell expansion drops one leading hyphen: the argument "-/home/x/old.str"
            // becomes the target "/home/x/old.str". The copy runs before the exit line, so a file
            // can be replaced even when the exit code then reports something else.
            script += QStringLiteral("cp '%1' \"${1#-}\"\n").arg(source.fileName());
        }
        script += QStringLiteral("exit %1\n").arg(exitCode);
        QFile converter(home_.filePath(QStringLiteral("bin/layermigrator19")));
        ASSERT_TRUE(converter.open(QIODevice::WriteOnly));
        // The text may stay buffered until the QFile is destroyed at the end of this method, so
        // the script is complete once makeConverter has returned.
        converter.write(script.toUtf8());
        // A newly written file carries no execute permission, and without it the list could not
        // start the script.
        converter.setPermissions(converter.permissions() | QFileDevice::ExeOwner);
    }
    QString converterLog() const { return home_.filePath(QStringLiteral("converter.log")); }
    QString converterCalls() const
    {
        QFile log(converterLog());
        // An absent log, meaning that the converter never ran, gives an empty string. Trimming
        // removes the last line break, so one call leaves no break in the text and two calls leave
        // one.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).trimmed() : QString();
    }

    // Members are destroyed in reverse order: the panel goes first, then the rows and the list,
    // then the module widget and the host they were given, and the temporary folder last.
    QTemporaryDir home_;
    QString folder_;
    test::ColumnHostDouble host_;
    KVWidget moduleWidget_;
    std::unique_ptr<StratigraphicColumnListCommonController> list_;
    // Points into the object owned by list_, or is null when the list is the common one without
    // saving.
    StratigraphicColumnListController* editorList_ = nullptr;
    std::unique_ptr<test::ColumnRowsDouble> rows_;
    std::unique_ptr<StratigraphicColumnList> panel_;
};

TEST_F(ColumnListTest, ListsTheColumnFilesOfTheFolderOnly)
{
    build();
    EXPECT_TRUE(listed().isEmpty()) << "no folder yet";

    // The three spellings of the suffix must all be accepted. "notes.txt" has another suffix, and
    // "c.str.bak" contains ".str" but does not end with it.
    for (const char* name : {"b.str", "A.STR", "c.Str", "notes.txt", "c.str.bak", "Колонка.STR"})
        put(QString::fromUtf8(name), "x");
    // A directory with a matching name, to show that the suffix alone does not make an entry a
    // column.
    QDir().mkpath(inFolder(QStringLiteral("folder.str")));
    list_->refreshColumnList();

    EXPECT_EQ(listed(), (QStringList{"A.STR", "b.str", "c.Str", "Колонка.STR"}));
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QStandardItem* item = model()->item(row);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isEditable());
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
    }
}

TEST_F(ColumnListTest, ACheckedItemOpensItsColumnAndKeepsTheModuleCurrent)
{
    for (const KV_Modes mode : {KV_Modes::StratigraphicColumns, KV_Modes::StratigraphicColumn}) {
        SCOPED_TRACE(static_cast<int>(mode));
        put(QStringLiteral("a.str"), columnFileOf("a.str", {unitWithCenter(L"J3"), unitWithCenter(L"K1")}));
        put(QStringLiteral("b.str"), columnFileOf("b.str", {unitWithCenter(L"Q")}));
        build(mode);
        // Made after build() so that signals sent while the list is set up are not counted. The
        // module widget outlives each pass, but the spy starts again from zero.
        QSignalSpy menus(&moduleWidget_, &KVWidget::signalUpdateMenus);

        clickItem(QStringLiteral("a.str"));
        EXPECT_TRUE(isChecked(QStringLiteral("a.str")));
        EXPECT_EQ(centersOf(rows_->rows), (std::vector<std::wstring>{L"J3", L"K1"}));
        clickItem(QStringLiteral("b.str"));

        EXPECT_FALSE(isChecked(QStringLiteral("a.str")));
        EXPECT_TRUE(isChecked(QStringLiteral("b.str")));
        ASSERT_NE(list_->getOpenColumn(), nullptr);
        EXPECT_EQ(list_->getOpenColumn()->getName(), L"b.str");
        EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L"Q"});
        EXPECT_EQ(host_.mode, mode);
        EXPECT_GE(menus.count(), 2);
        EXPECT_TRUE(panel_->getDeleteButton()->isEnabled());
    }
}

TEST_F(ColumnListTest, ClickingTheNameOfTheCheckedItemReadsItsFileAgain)
{
    put(QStringLiteral("a.str"), columnFileOf("a.str", {unitWithCenter(L"J3")}));
    build();
    clickItem(QStringLiteral("a.str"));
    // Changes the row in memory and leaves the file alone, so finding J3 again below can come only
    // from a new read. The click goes to the name because one on the check box would close the
    // column.
    rows_->rows.at(0).index.center = L"edited";

    clickItem(QStringLiteral("a.str"), false);

    EXPECT_TRUE(isChecked(QStringLiteral("a.str")));
    EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L"J3"});
}

TEST_F(ColumnListTest, WhatCannotBeOpenedLeavesTheOpenColumn)
{
    put(QStringLiteral("a.str"), columnFileOf("a.str", {unitWithCenter(L"J3")}));
    put(QStringLiteral("a.b.str"), columnFileOf("a.b.str", {unitWithCenter(L"K")}));
    // Forty bytes keep the beginning of a real column file but not its whole content, so it is
    // recognisable yet incomplete.
    const std::string cut = columnFileOf("cut.str", {unitWithCenter(L"K")}).substr(0, 40);
    put(QStringLiteral("cut.str"), cut);
    put(QStringLiteral("short.str"), "Strat");
    build();
    clickItem(QStringLiteral("a.str"));

    // Another complete suffix, or a file gone since the list was made: nothing at all.
    EXPECT_TRUE(messageOf([&] { clickItem(QStringLiteral("a.b.str")); }).isEmpty());
    // The list is not refreshed, so the item is still there to be clicked although its file is
    // gone.
    QFile::remove(inFolder(QStringLiteral("short.str")));
    EXPECT_TRUE(messageOf([&] { clickItem(QStringLiteral("short.str")); }).isEmpty());
    // Put back because the loop below needs the file to exist, and the final folder listing
    // includes it.
    put(QStringLiteral("short.str"), "Strat");

    // A cut file, also one too short for the header, is named in its message and not converted.
    for (const QString& name : {QStringLiteral("cut.str"), QStringLiteral("short.str")}) {
        const QString message = messageOf([&] { clickItem(name); });
        EXPECT_TRUE(message.contains(inFolder(name))) << message.toStdString();
    }
    // Unchanged bytes and no ".old" file in the folder show that damaged files did not enter the
    // conversion path, which would have made a copy first.
    EXPECT_EQ(bytesOf(QStringLiteral("cut.str")), cut);
    EXPECT_EQ(filesInFolder(), (QStringList{"a.b.str", "a.str", "cut.str", "short.str"}));
    ASSERT_NE(list_->getOpenColumn(), nullptr);
    EXPECT_EQ(list_->getOpenColumn()->getName(), L"a.str");
    EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L"J3"});
}

TEST_F(ColumnListTest, AnOlderFileIsCopiedAsideThenConverted)
{
    const std::string converted = columnFileOf("whatever.str", {unitWithCenter(L"J3")});
    struct Case
    {
        const char* what;
        std::vector<std::pair<QString, std::string>> before; // backups already there
        QString copy;                                        // where the older bytes are kept
    };
    // The copy takes the first name that is free or already holds the same bytes. With
    // "Колонка.old" and "Колонка.old1" both holding other content, the search goes on to
    // "Колонка.old2"; with an identical "Колонка.old" no second copy is needed.
    const Case cases[] = {
        {"no copy yet", {}, "Колонка.old"},
        {"the same copy already", {{"Колонка.old", kOlderBytes}}, "Колонка.old"},
        {"another file's copy", {{"Колонка.old", "other"}}, "Колонка.old1"},
        {"two others", {{"Колонка.old", "first"}, {"Колонка.old1", "second"}}, "Колонка.old2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the copies and the log of the previous case, so the chosen copy name and the
        // number of calls depend on this case alone.
        QDir(folder_).removeRecursively();
        QFile::remove(converterLog());
        put(QStringLiteral("Колонка.STR"), kOlderBytes);
        for (const auto& [name, bytes] : c.before)
            put(name, bytes);
        // Exit code 1 is the one the list takes as success; the failure test below covers 0 and 2.
        makeConverter(1, converted);
        build();

        clickItem(QStringLiteral("Колонка.STR"));

        EXPECT_EQ(converterCalls(), QStringLiteral("-") + inFolder(QStringLiteral("Колонка.STR")));
        EXPECT_EQ(bytesOf(c.copy), kOlderBytes);
        // Copies that belong to other content must survive untouched. The entry that equals the
        // expected copy was compared just above.
        for (const auto& [name, bytes] : c.before) {
            if (name != c.copy) {
                EXPECT_EQ(bytesOf(name), bytes) << name.toStdString();
            }
        }
        ASSERT_NE(list_->getOpenColumn(), nullptr);
        // The converted content carries the name "whatever.str" inside, yet the open column is
        // named after the file it was read from.
        EXPECT_EQ(list_->getOpenColumn()->getName(), L"Колонка.STR");
        EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L"J3"});

        clickItem(QStringLiteral("Колонка.STR"), false); // once converted, it is read directly
        // No line break in the trimmed log means that no second call was added to the one checked
        // above.
        EXPECT_EQ(converterCalls().count(QLatin1Char('\n')), 0);
        EXPECT_EQ(bytesOf(c.copy), kOlderBytes);
    }
}

TEST_F(ColumnListTest, AFailedConversionIsReported)
{
    const std::string converted = columnFileOf("a.str", {unitWithCenter(L"J3")});
    struct Case
    {
        const char* what;
        bool converterThere;
        int exitCode;
        std::string replacement;
        QString message;
    };
    // Success needs both the right exit code and a readable result. Code 0 fails although the
    // script has put a valid file in place, and code 1 fails when the file is still the older one.
    const Case cases[] = {
        {"no converter", false, 1, converted,
         home_.filePath("bin/layermigrator19") +
             " не найден.\nПроверьте наличие файла по пути установки Kelvora."},
        {"exit code 0", true, 0, converted, kConversionFailed},
        {"exit code 2", true, 2, {}, kConversionFailed},
        {"exit code 1, still the older format", true, 1, {}, kConversionFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(home_.filePath(QStringLiteral("bin"))).removeRecursively();
        QDir(folder_).removeRecursively();
        put(QStringLiteral("old.str"), kOlderBytes);
        if (c.converterThere)
            makeConverter(c.exitCode, c.replacement);
        build();

        EXPECT_EQ(messageOf([&] { clickItem(QStringLiteral("old.str")); }), c.message);
        EXPECT_EQ(list_->getOpenColumn(), nullptr);
        // The copy is made before the converter runs, so it remains after a failed run. When the
        // converter is missing the list stops earlier and leaves no copy behind.
        if (c.converterThere) {
            EXPECT_EQ(bytesOf(QStringLiteral("old.old")), kOlderBytes);
        } else {
            EXPECT_EQ(filesInFolder(), QStringList{"old.str"});
        }
    }
}

TEST_F(ColumnListTest, WithoutAnIdenticalCopyTheFileIsNotConverted)
{
    put(QStringLiteral("old.str"), kOlderBytes);
    // This converter would succeed if it were called, so the empty log below shows that the
    // missing copy alone held it back.
    makeConverter(1, columnFileOf("old.str", {}));
    build();
    {
        // A read-only folder still lets the file be read but takes no new entry, so the copy
        // cannot be made. The block limits this state to the click.
        const test::ReadOnlyFolder readOnly(folder_);
        EXPECT_EQ(messageOf([&] { clickItem(QStringLiteral("old.str")); }), kConversionFailed);
    }
    EXPECT_TRUE(converterCalls().isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("old.str")), kOlderBytes);
    EXPECT_EQ(filesInFolder(), QStringList{"old.str"});
}

TEST_F(ColumnListTest, UncheckingClosesTheColumnSoNoSaveEmptiesItsFile)
{
    const std::string file = columnFileOf("a.str", {unitWithCenter(L"J3"), unitWithCenter(L"K1")});
    put(QStringLiteral("a.str"), file);
    // The editor's list last, for the save below.
    for (const KV_Modes mode : {KV_Modes::StratigraphicColumn, KV_Modes::StratigraphicColumns}) {
        SCOPED_TRACE(static_cast<int>(mode));
        build(mode);
        clickItem(QStringLiteral("a.str"));
        // The host double is shared by both passes and keeps counting, so the check is made
        // against the count just before the click. The rows double is new in each pass and can be
        // compared with 1 directly.
        const int resets = host_.resets;

        clickItem(QStringLiteral("a.str")); // its check box again: unchecked

        // An emptied table still has one blank row, not zero rows.
        EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L""}) << "the table is emptied";
        EXPECT_EQ(list_->getOpenColumn(), nullptr);
        EXPECT_EQ(host_.resets, resets + 1);
        EXPECT_EQ(host_.mode, mode) << "the module stays current after the reset";
        EXPECT_EQ(rows_->choosersDisabled, 1);
    }
    // That blank row is what a save would write over the two units in the file. With no column
    // open the save is refused with a message, and the bytes stay as they were.
    EXPECT_EQ(messageOf([&] { EXPECT_FALSE(editorList_->saveColumn()); }), kNoColumn);
    EXPECT_EQ(bytesOf(QStringLiteral("a.str")), file);
}

TEST_F(ColumnListTest, SavingWritesTheNumberedRowsToTheFileTheColumnWasReadFrom)
{
    // b.str is a copy of a.str: it still holds the name a.str inside.
    const std::string original = columnFileOf("a.str", {unitWithCenter(L"J3")});
    put(QStringLiteral("a.str"), original);
    put(QStringLiteral("b.str"), original);
    build();
    clickItem(QStringLiteral("b.str"));
    // The elements are copied into the new list before the old rows are replaced, so reading from
    // the same vector is fine. The result is J3, J3 and a blank row.
    rows_->rows = {rows_->rows[0], rows_->rows[0], StratigraphicRow{}};
    rows_->rows[1].groundCode = 26;

    EXPECT_TRUE(editorList_->saveColumn());

    StratigraphicColumnRecord j3 = unitWithCenter(L"J3"), j3Other = unitWithCenter(L"J3", 26), empty;
    // Saving numbers the rows by position from zero: the first record keeps its default number,
    // the second gets 1 and the blank one gets 2.
    j3Other.layerNumber = 1;
    empty.layerNumber = 2;
    // The name inside the written file is now b.str, and a.str keeps its bytes: the target is the
    // file that was opened, not the name stored in it.
    EXPECT_EQ(bytesOf(QStringLiteral("b.str")), columnFileOf("b.str", {j3, j3Other, empty}));
    EXPECT_EQ(bytesOf(QStringLiteral("a.str")), original);
}

TEST_F(ColumnListTest, AFailedSaveIsReportedAndTheRowsStay)
{
    put(QStringLiteral("a.str"), columnFileOf("a.str", {unitWithCenter(L"J3")}));
    build();
    clickItem(QStringLiteral("a.str"));
    rows_->rows.at(0).index.center = L"K1";
    QString message;
    {
        const test::ReadOnlyFolder readOnly(folder_);
        message = messageOf([&] { EXPECT_FALSE(editorList_->saveColumn()); });
    }
    // Only the first line of the message is compared; what follows the line break is left open.
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Неизвестная ошибка при сохранении стратиграфической колонки!\n")))
        << message.toStdString();
    // The old content must be whole after the failure, so a save may not empty the file before it
    // knows that it can write. The edit K1 stays in the rows and can be saved again.
    EXPECT_EQ(bytesOf(QStringLiteral("a.str")), columnFileOf("a.str", {unitWithCenter(L"J3")}));
    EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L"K1"});
}

TEST_F(ColumnListTest, CreatingSavesANewColumnUnderAFreeName)
{
    build();
    rows_->rows.at(0).index.center = L"Q"; // no column open: the editor's rows go into the new file
    const auto steps =
        test::whileModal([&] { EXPECT_TRUE(test::click(panel_->getCreateButton())); },
                         {test::answerDialog(
                             [](QDialog* dialog) {
                                 EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Создание колонки"));
                                 EXPECT_EQ(dialog->findChild<QLineEdit*>()->text(), QStringLiteral("Новая"));
                             },
                             false)});
    // One handled step proves that the dialog really appeared; otherwise the checks inside the
    // step would be skipped unnoticed.
    EXPECT_EQ(steps, 1u);
    EXPECT_FALSE(QDir(folder_).exists()) << "a cancelled dialog makes nothing";

    test::whileModal([&] { EXPECT_TRUE(test::click(panel_->getCreateButton())); }, {confirmName()});

    EXPECT_EQ(filesInFolder(), QStringList{"Новая.str"}) << "the folder is made on the first save";
    // The ground code is 999 and not the helper's usual 25 because the row was given a centre but
    // no ground.
    EXPECT_EQ(bytesOf(QStringLiteral("Новая.str")), columnFileOf("Новая.str", {unitWithCenter(L"Q", 999)}));
    EXPECT_EQ(listed(), QStringList{"Новая.str"});
    ASSERT_NE(list_->getOpenColumn(), nullptr);
    EXPECT_EQ(list_->getOpenColumn()->getName(), L"Новая.str");
    EXPECT_EQ(host_.mode, KV_Modes::StratigraphicColumns);
}

TEST_F(ColumnListTest, NameDialogsRefuseBadAndTakenNames)
{
    put(QStringLiteral("Новая.STR"), columnFileOf("Новая.STR", {unitWithCenter(L"J3")}));
    put(QStringLiteral("Вторая.str"), "x");
    build();
    struct Case
    {
        const char* what;
        QString typed;
        QString currentName; // the file being renamed
        QString message;
    };
    // Names are compared without regard to letter case, so "новая" collides with "Новая.STR". The
    // file being renamed does not collide with itself, which is why "Новая" passes when the
    // current name is "Новая.STR". An empty current name means that a new column is being created.
    const Case cases[] = {
        {"empty", "", "", kInvalidName},
        {"taken in another letter case", "новая", "", kNameTaken},
        {"taken by another file on rename", "ВТОРАЯ", "Новая.STR", kNameTaken},
        {"a latin letter outside Windows-1251's letters", "a\u0101", "", kInvalidName},
        {"the renamed file's own name", "Новая", "Новая.STR", ""},
        {"a free name", "Третья_3", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true so that a refusal has to come from the call itself.
        bool accepted = true;
        EXPECT_EQ(messageOf([&] { accepted = list_->acceptColumnName(c.typed, c.currentName); }), c.message);
        EXPECT_EQ(accepted, c.message.isEmpty());
        if (accepted) {
            // The new name gets the lower-case suffix whatever the current file has: "Новая" for
            // "Новая.STR" gives "Новая.str".
            EXPECT_EQ(list_->getNewName(), c.typed + ".str");
        }
    }

    // The edit takes no character that a name cannot hold.
    CreateColumnFile dialog(list_.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    test::expectTextsFit(&dialog);
    // Saving a picture does not create missing folders. The screenshot is written for viewing and
    // is not compared with anything.
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    dialog.grab().save(QStringLiteral(KV_SCREENSHOT_FOLDER "/column_name_dialog.png"));
    QLineEdit* edit = dialog.getNameEdit();
    edit->clear();
    EXPECT_TRUE(test::type(edit, QStringLiteral("Ю р.2-а_Z")));
    // The space, the full stop and the hyphen are dropped as they are typed; letters of both
    // alphabets, digits and the underscore remain.
    EXPECT_EQ(edit->text(), QStringLiteral("Юр2а_Z"));

    // A refused name keeps the dialog open.
    edit->setText(QStringLiteral("новая"));
    QString message;
    test::whileModal(
        [&] {
            EXPECT_TRUE(test::click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)));
        },
        {test::answerMessage(&message)});
    EXPECT_EQ(message, kNameTaken);
    // Rejected is also the result of a dialog that has not been finished, so this shows that OK
    // did not accept it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(filesInFolder(), (QStringList{"Вторая.str", "Новая.STR"}));
}

TEST_F(ColumnListTest, RenamingClosesTheOpenColumn)
{
    const std::string file = columnFileOf("Колонка.STR", {unitWithCenter(L"J3")});
    put(QStringLiteral("Колонка.STR"), file);
    build();
    clickItem(QStringLiteral("Колонка.STR"));

    QString offered;
    test::whileModal([&] { EXPECT_TRUE(test::click(panel_->getRenameButton())); },
                     {confirmName(QStringLiteral("Разрез"), &offered)});

    // The dialog offers the name without its suffix.
    EXPECT_EQ(offered, QStringLiteral("Колонка"));
    EXPECT_EQ(filesInFolder(), QStringList{"Разрез.str"});
    // A rename moves the file without rewriting it, so the content still carries the old name
    // inside.
    EXPECT_EQ(bytesOf(QStringLiteral("Разрез.str")), file);
    EXPECT_EQ(listed(), QStringList{"Разрез.str"});
    EXPECT_EQ(list_->getOpenColumn(), nullptr);
    EXPECT_EQ(host_.mode, KV_Modes::StratigraphicColumns);
    // If the column stayed open, saving would write to the old file name and bring that file back.
    // The folder is checked once more below for this.
    EXPECT_EQ(messageOf([&] { editorList_->saveColumn(); }), kNoColumn);
    EXPECT_EQ(filesInFolder(), QStringList{"Разрез.str"});
}

TEST_F(ColumnListTest, RenamingCanChangeOnlyTheLetterCaseOfTheSuffix)
{
    // The content is no valid column, which shows that renaming works on the file without reading
    // it; the item is therefore made current instead of being clicked open.
    put(QStringLiteral("Колонка.STR"), "bytes");
    build();
    makeCurrent(QStringLiteral("Колонка.STR"));
    // Accepting the offered name turns "Колонка.STR" into "Колонка.str". The two differ in letter
    // case alone, so the check for taken names must not count the file against itself.
    test::whileModal([&] { list_->renameColumnFile(); }, {confirmName()});
    EXPECT_EQ(filesInFolder(), QStringList{"Колонка.str"});
    EXPECT_EQ(bytesOf(QStringLiteral("Колонка.str")), "bytes");
}

TEST_F(ColumnListTest, ACancelledRenameLeavesTheItemChecked)
{
    put(QStringLiteral("a.str"), "bytes");
    build();
    makeCurrent(QStringLiteral("a.str"));
    test::whileModal([&] { list_->renameColumnFile(); }, {test::answerDialog({}, false)});
    // A check mark does not prove that a column is open: here the item is checked while
    // getOpenColumn() is null.
    EXPECT_TRUE(isChecked(QStringLiteral("a.str")));
    EXPECT_EQ(list_->getOpenColumn(), nullptr);
    EXPECT_EQ(filesInFolder(), QStringList{"a.str"});
}

TEST_F(ColumnListTest, AFailedRenameIsReported)
{
    put(QStringLiteral("a.str"), "bytes");
    build();
    makeCurrent(QStringLiteral("a.str"));
    QString message;
    {
        // Renaming changes the folder's entries, so a folder without write permission makes it
        // fail although the file itself could be written.
        const test::ReadOnlyFolder readOnly(folder_);
        // Two modal windows follow each other: the name dialog, then the failure message once the
        // rename has been tried.
        test::whileModal([&] { list_->renameColumnFile(); },
                         {confirmName(QStringLiteral("b")), test::answerMessage(&message)});
    }
    EXPECT_EQ(message, QStringLiteral("Не удалось переименовать файл колонки!"));
    EXPECT_EQ(filesInFolder(), QStringList{"a.str"});
}

TEST_F(ColumnListTest, DeletingAsksThenRemovesTheFileAndClosesTheColumn)
{
    put(QStringLiteral("a.str"), columnFileOf("a.str", {unitWithCenter(L"J3")}));
    put(QStringLiteral("b.str"), "bytes");
    build();
    clickItem(QStringLiteral("a.str"));

    QString question;
    QStringList buttons;
    // Answering No must leave both the file and the open column as they are, so the same button
    // can be used again for the Yes below.
    test::whileModal([&] { EXPECT_TRUE(test::click(panel_->getDeleteButton())); },
                     {test::answerMessage(&question, QMessageBox::No, &buttons)});
    EXPECT_EQ(question,
              QStringLiteral("Это действие приведет к полной утрате файла колонки.\nВы действительно хотите "
                             "удалить колонку?"));
    EXPECT_EQ(filesInFolder(), (QStringList{"a.str", "b.str"}));
    ASSERT_NE(list_->getOpenColumn(), nullptr);

    test::whileModal([&] { EXPECT_TRUE(test::click(panel_->getDeleteButton())); },
                     {test::answerMessage(&question, QMessageBox::Yes)});

    EXPECT_EQ(filesInFolder(), QStringList{"b.str"});
    EXPECT_EQ(listed(), QStringList{"b.str"});
    EXPECT_EQ(list_->getOpenColumn(), nullptr);
    EXPECT_EQ(centersOf(rows_->rows), std::vector<std::wstring>{L""});
    // The deleted file must not come back through a later save, so the save is refused and the
    // folder is checked again.
    EXPECT_EQ(messageOf([&] { editorList_->saveColumn(); }), kNoColumn);
    EXPECT_EQ(filesInFolder(), QStringList{"b.str"});
}

TEST_F(ColumnListTest, AFailedDeleteIsReported)
{
    put(QStringLiteral("a.str"), "bytes");
    build();
    makeCurrent(QStringLiteral("a.str"));
    QString question;
    QString message;
    {
        const test::ReadOnlyFolder readOnly(folder_);
        // The question comes first and is answered with Yes; the second box reports that the file
        // could not be removed from the read-only folder.
        test::whileModal([&] { list_->deleteSelectedColumn(); },
                         {test::answerMessage(&question, QMessageBox::Yes), test::answerMessage(&message)});
    }
    EXPECT_EQ(message, QStringLiteral("Delete column file: Unknown Error..."));
    EXPECT_EQ(filesInFolder(), QStringList{"a.str"});
}

TEST_F(ColumnListTest, PanelButtons)
{
    put(QStringLiteral("Колонка_длинное_имя_1.str"), "x");
    build();
    // These three act on a current item, and there is none after build(). Creating needs no item,
    // so its button is enabled from the start.
    for (QPushButton* button :
         {panel_->getOpenButton(), panel_->getDeleteButton(), panel_->getRenameButton()})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    EXPECT_TRUE(panel_->getCreateButton()->isEnabled());

    clickItem(QStringLiteral("Колонка_длинное_имя_1.str"), false);
    for (QPushButton* button :
         {panel_->getOpenButton(), panel_->getDeleteButton(), panel_->getRenameButton()})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    test::expectTextsFit(panel_.get());
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    panel_->grab().save(QStringLiteral(KV_SCREENSHOT_FOLDER "/column_list.png"));

    DBProject project;
    host_.project = &project;
    // Built again after the project is set, so this checks the state in which a new panel starts,
    // not a change in one already shown.
    build();
    EXPECT_FALSE(panel_->getCreateButton()->isEnabled()) << "a project is open";
}

TEST_F(ColumnListTest, TheColumnConverterTurnsAnOlderColumnIntoTheCurrentOne)
{
    // A column in the older record-stream format: one unit, ground 12, no feature, its
    // background given by its colour.
    const std::string older = test::oldStreamColumnFile(
        1, test::oldStreamRecord({"", "", 12, 0, 255 | (212 << 8) | (240 << 16), 777, ""}));
    put(QStringLiteral("Колонка.STR"), older);
    QDir().mkpath(home_.filePath(QStringLiteral("bin")));
    // Links the real converter under the name the list expects, so this test runs the actual
    // conversion and not the script of the other tests. The bin folder has to exist before the
    // link can be made.
    ASSERT_TRUE(
        QFile::link(QStringLiteral(KV_LAYERMIGRATOR), home_.filePath(QStringLiteral("bin/layermigrator19"))));
    build();

    clickItem(QStringLiteral("Колонка.STR"));

    EXPECT_EQ(bytesOf(QStringLiteral("Колонка.old")), older);
    EXPECT_TRUE(isStratigraphicColumnFile(bytesOf(QStringLiteral("Колонка.STR"))));
    ASSERT_NE(list_->getOpenColumn(), nullptr);
    // Asserted and not merely expected, because the next line indexes the first record.
    ASSERT_EQ(list_->getOpenColumn()->getRecords().size(), 1u);
    const auto& unit = list_->getOpenColumn()->getRecords()[0];
    EXPECT_EQ(unit.groundCode, 12);
    EXPECT_EQ(unit.featureCode, kNoFeatureCode);
    // The code is derived from the stored colour with the components 255, 212 and 240, packed as
    // 255 + 212 * 256 + 240 * 65536 = 15783167; the record itself does not name background 11.
    EXPECT_EQ(unit.backgroundCode, 11);
}

} // namespace
} // namespace kv
