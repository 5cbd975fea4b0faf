/*
 * Checks the coordinates list from the project's points through the controller's rows to the
 * table's model and its cell editors. open builds the controller and the table for an object type:
 * the tests expect five columns for type 1 and eleven for type 2. Rows are plain texts, and
 * makePointEntry turns a row back into a point, which is how loading and storing are compared. The
 * editor tests put a text straight into a row, open the delegate's editor on it and count what
 * would be written through a model that stores nothing.
 */
#include "model/project/db_project.h"
#include "ui/listcoord/list_coord_common_controller.h"
#include "ui/listcoord/list_coord_model.h"
#include "ui/listcoord/list_coord_table.h"
#include "ui/listcoord/list_coord_table_delegate.h"

#include "central_fixture.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>

namespace kv {
namespace {

using Rows = std::vector<TextRow>;

// Wraps a single record in the list of records that an entry holds; the tests read it back with
// records.front().
PointEntry pointOf(ExcavationKind kind, PointRecord record)
{
    return PointEntry{kind, {std::move(record)}};
}

/// A coordinates list over a project of the given object type, with its table.
class ListCoordTest : public testing::Test
{
protected:
    // The type, the project and the language are set before the controller is built, so points
    // have to be added before this call. A second call shows the same project as another type,
    // with a new controller and a new table.
    void open(int objectType, int language = 0)
    {
        project->setTypeObject(objectType);
        central.project = project.get();
        central.settings.reportLanguage = language;
        controller = std::make_unique<ListCoordCommonController>(KV_Modes::Coordinates, &central);
        table = std::make_unique<ListCoordTable>(controller.get(), nullptr);
    }
    // Asks the table each time, because open replaces the table and a reference kept from before
    // would no longer hold.
    ListCoordModel& model() { return *table->getListModel(); }

    TestCentral central;
    Ref<DBProject> project = makeRef<DBProject>();
    // The table is declared after the controller it points to, so it is destroyed first.
    std::unique_ptr<ListCoordCommonController> controller;
    std::unique_ptr<ListCoordTable> table;
};

TEST_F(ListCoordTest, ANewProjectShowsOneRowOfTheCurrentLabels)
{
    const struct
    {
        int objectType;
        int language;
        TextRow row;
    } cases[] = {
        {1, 0, {L"Скв.", L"", L"", L"", L""}},
        {1, 1, {L"Свд.", L"", L"", L"", L""}},
        {2, 0, {L"Скв.", L"", L"", L"", L"", L"Геол.", L"", L"", L"", L"", L"Продольный"}},
    };
    for (const auto& c : cases) {
        open(c.objectType, c.language);
        // Whole rows are compared, so a missing or an extra column fails as well as a wrong label.
        EXPECT_EQ(controller->getRows(), Rows{c.row}) << c.objectType << " " << c.language;
        EXPECT_EQ(model().columnCount(), int(c.row.size()));
    }
}

TEST_F(ListCoordTest, PointsLoadInNameOrderAndStoreBackUnchanged)
{
    // Added as 10 and then 2, yet 2 is expected first: the names are ordered as numbers, where
    // plain text order would put "10" before "2". The two points also use the label for virtual in
    // different columns, once as the kind and once as the borehole category.
    project->addPoint(L"10", pointOf(ExcavationKind::Virtual,
                                     makePointRecord(L"1.0", L"2.0", L"3.0", BoreholeCategory::Mapping, L"7",
                                                     L"12.5", L"1.0", L"", ProfileKind::None)));
    project->addPoint(
        L"2", pointOf(ExcavationKind::Pit, makePointRecord(L"5.0", L"6.0", L"", BoreholeCategory::Virtual,
                                                           L"", L"", L"", L"", ProfileKind::Both)));
    open(2);
    EXPECT_EQ(controller->getRows(),
              (Rows{{L"Шурф", L"2", L"5.0", L"6.0", L"", L"Вирт.", L"", L"", L"", L"", L"Прод. и попереч."},
                    {L"Вирт.", L"10", L"1.0", L"2.0", L"3.0", L"Карт.", L"7", L"12.5", L"1.0", L"",
                     L"Без профиля"}}));
    // row[1] is the point's name and its key in the project, so each row is turned back into an
    // entry and compared with the point it came from.
    for (const TextRow& row : controller->getRows())
        EXPECT_EQ(controller->makePointEntry(row), project->getPoints().at(row[1]))
            << "a virtual point stays one";

    // The five columns of this type carry neither category nor profile, so the entry made from
    // such a row gets fixed values. Point 2 shows it: it was stored as Virtual, and its reduced
    // row gives Geological.
    open(1);
    EXPECT_EQ(controller->getRows().front(), (TextRow{L"Шурф", L"2", L"5.0", L"6.0", L""}));
    const PointEntry reduced = controller->makePointEntry(controller->getRows().front());
    EXPECT_EQ(reduced.records.front().profileKind, ProfileKind::Both) << "the reduced list's placement";
    EXPECT_EQ(reduced.records.front().boreholeCategory, BoreholeCategory::Geological);
}

TEST_F(ListCoordTest, LabelColumnsAreNotTypedIntoAndEveryCellMoves)
{
    open(2);
    for (int column = 0; column < 11; ++column) {
        const Qt::ItemFlags flags = model().flags(model().index(0, column));
        // Columns 0, 5 and 10 hold the labels for kind, category and profile, which come from a
        // fixed set; the others take typed text.
        EXPECT_EQ(bool(flags & Qt::ItemIsEditable), column != 0 && column != 5 && column != 10) << column;
        EXPECT_TRUE(flags & Qt::ItemIsDragEnabled);
        EXPECT_TRUE(flags & Qt::ItemIsDropEnabled);
    }
    // The invalid index stands for the list itself, and Qt asks its flags when something is
    // dropped between rows rather than on one.
    EXPECT_EQ(model().flags(QModelIndex()), Qt::ItemIsDropEnabled);
    EXPECT_EQ(model().data(model().index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(model().headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ПК"));
    EXPECT_EQ(model().headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString());
}

TEST_F(ListCoordTest, TheElevationGroupChangesTheElevationTitleOnly)
{
    open(1);
    QSignalSpy headers(&model(), &QAbstractItemModel::headerDataChanged);
    // Reads the header anew at each call, so the same check serves before and after the change.
    const auto title = [&] { return model().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(); };
    EXPECT_EQ(title(), QStringLiteral("Относительная отметка(м)"));
    table->slotElevationType(ElevationKind::Absolute);
    EXPECT_EQ(title(), QStringLiteral("Абсолютная отметка(м)"));
    EXPECT_EQ(headers.count(), 1);
    EXPECT_EQ(controller->getRows().front(), (TextRow{L"Скв.", L"", L"", L"", L""}));
}

TEST_F(ListCoordTest, ChoiceGroupsLabelNewRowsAndAppendedRowsReachTheView)
{
    open(2);
    // The three choices apply to rows added later. The row that open made is still there, which is
    // why the count below is 2.
    table->slotTypeExcavation(ExcavationKind::Pit);
    table->slotTypeBorehole(BoreholeCategory::Mapping);
    table->slotTypeBoreholeOnProfile(ProfileKind::None);
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    controller->appendNewRow();
    EXPECT_EQ(controller->getRows().back(),
              (TextRow{L"Шурф", L"", L"", L"", L"", L"Карт.", L"", L"", L"", L"", L"Без профиля"}));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model().rowCount(), 2);
}

TEST_F(ListCoordTest, DragsCarryTheListTypeAndAnIgnoredDropIsAccepted)
{
    open(1);
    // mimeData hands its result over to the caller, so the pointer has to own it. The format only
    // marks which list the drag comes from: its content is empty, and the row is not in it.
    std::unique_ptr<QMimeData> data(model().mimeData({model().index(0, 1)}));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("kelvora/listcoord.record")));
    EXPECT_TRUE(data->data(QStringLiteral("kelvora/listcoord.record")).isEmpty());
    EXPECT_TRUE(model().dropMimeData(data.get(), Qt::IgnoreAction, 0, 0, {}));
    EXPECT_EQ(model().supportedDropActions(), Qt::MoveAction);
}

/// An editor of the delegate on a cell holding `text`.
class ListCoordEditorTest : public ListCoordTest
{
protected:
    QLineEdit* openEditor(int column, const std::wstring& text)
    {
        open(1);
        // Written straight into the controller's row, past the editor and the model's setData, so
        // that a cell can also hold a text that typing would refuse.
        controller->getRows().front()[column] = text;
        // The editor gets no parent, so the unique_ptr is its only owner. The cast is unchecked
        // and relies on the delegate giving a QLineEdit for the column asked for.
        editor.reset(static_cast<QLineEdit*>(delegate.createEditor(nullptr, {}, model().index(0, column))));
        delegate.setEditorData(editor.get(), model().index(0, column));
        return editor.get();
    }

    /// Counts the texts that reach the model.
    class CountingModel : public ListCoordModel
    {
    public:
        using ListCoordModel::ListCoordModel;
        QStringList written;
        // Reports success without storing, so the row keeps its text and the list shows exactly
        // how often the delegate wrote and what.
        bool setData(const QModelIndex&, const QVariant& value, int) override
        {
            written << value.toString();
            return true;
        }
    };

    ListCoordTableDelegate delegate;
    std::unique_ptr<QLineEdit> editor;
};

TEST_F(ListCoordEditorTest, AStoredTextThePatternRefusesOpensEmptyAndWritesNothingUnchanged)
{
    // The first two texts hold a hyphen or a minus sign, so the editor opens empty. Writing that
    // emptiness back would erase the stored text, which is why an untouched editor must not write.
    const struct
    {
        int column;
        std::wstring stored;
        QString shown;
    } cases[] = {
        {1, L"С-1", QString()},
        {4, L"-2.5", QString()},
        {1, L"Скв_12", QStringLiteral("Скв_12")},
        {2, L"12.50", QStringLiteral("12.50")},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = openEditor(c.column, c.stored);
        EXPECT_EQ(edit->text(), c.shown) << c.column;
        // Built on the same controller, so its index names the same cell that the editor was
        // opened on.
        CountingModel counting(controller.get());
        delegate.setModelData(edit, &counting, counting.index(0, c.column));
        EXPECT_TRUE(counting.written.isEmpty()) << "an unchanged editor writes nothing";
    }
}

TEST_F(ListCoordEditorTest, OnlyWhatThePatternTakesIsTypedAndWritten)
{
    // The kept text shows that a refused character is dropped and typing goes on. In the last case
    // eight digits are taken, the 9 is refused, then the point and "12" are taken and the final 3
    // is refused.
    const struct
    {
        int column;
        QString typed;
        QString kept;
    } cases[] = {
        {1, QStringLiteral("Скв1_abcd"), QStringLiteral("Скв1_ab")}, // seven word characters
        {1, QStringLiteral("А-1α"), QStringLiteral("А1")},           // no hyphen, no letter the file lacks
        {2, QStringLiteral("-12,5"), QStringLiteral("12,5")},        // no minus sign
        {3, QStringLiteral("123456789.123"), QStringLiteral("12345678.12")},
    };
    for (const auto& c : cases) {
        QLineEdit* edit = openEditor(c.column, L"");
        typeText(edit, c.typed);
        EXPECT_EQ(edit->text(), c.kept) << c.typed.toStdString();
        CountingModel counting(controller.get());
        delegate.setModelData(edit, &counting, counting.index(0, c.column));
        // Exactly one write is expected, with the text as the editor kept it.
        EXPECT_EQ(counting.written, QStringList{c.kept});
    }
    // A comma with no digit after it is a step on the way to a number such as "12,5", so it may be
    // typed but must not reach the model.
    QLineEdit* edit = openEditor(2, L"");
    typeText(edit, QStringLiteral("12,"));
    CountingModel counting(controller.get());
    delegate.setModelData(edit, &counting, counting.index(0, 2));
    EXPECT_TRUE(counting.written.isEmpty()) << "an unfinished number is not written";
}

} // namespace
} // namespace kv
