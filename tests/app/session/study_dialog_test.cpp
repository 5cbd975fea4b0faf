/*
 * Checks the table that shows, for each point of a project, which studies it has. The tests fill a
 * project in memory, put the dialog or its bare model over it and read the cells back through the
 * model. One helper turns the model into rows of text and another builds the expected rows, so a
 * single comparison covers row order, ticks and blanks alike. The project is filled before the
 * dialog or model is created.
 */
#include "app/session/study_dialog.h"

#include "model/project/db_project.h"

#include <QHeaderView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kv {
namespace {

PointEntry borehole()
{
    return PointEntry{ExcavationKind::Borehole, {}};
}

/// The rows as the table shows them: each cell's display text, "√" for a tick.
std::vector<QStringList> shownRows(const QAbstractItemModel& model)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        // data() without a role asks for the display text. A cell with no value becomes an empty
        // string, which matches the blanks in ticks().
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows.push_back(cells);
    }
    return rows;
}

// Columns count from 0, and 0 holds the name: ticks("2", {2, 3}) gives "2", a blank, two ticks and
// four blanks. The length of eight matters, since comparing lists also compares their sizes.
QStringList ticks(const char* name, std::initializer_list<int> columns)
{
    QStringList row;
    for (int column = 0; column < 8; ++column)
        row << QString();
    row[0] = QString::fromUtf8(name);
    for (int column : columns)
        row[column] = QStringLiteral("√");
    return row;
}

TEST(StudyDialog, TicksEachStudyOfEachPointInThePointsOrder)
{
    auto project = makeRef<DBProject>();
    // Entered out of order; "2" comes before "10" in the points table.
    for (const wchar_t* name : {L"С-1", L"10", L"2", L"3"})
        project->addPoint(name, borehole());
    // The first field of each key names the point, and the kind of record decides the column.
    // Point "10" gets lithology and a sounding, hence ticks in 1 and 5; "2" gets a sample and a
    // water level, hence 2 and 3.
    project->addLithology({L"10", L"1.0"}, {L"1", L""});
    project->addSounding({L"10", 0, L"ПИКА", L"01.01.2019"}, {});
    project->addSample({L"2", L"0.5"}, SampleKind::Monolith);
    project->addWaterLevel({L"2", L"1.5"}, {});
    project->addConsistency({L"С-1", L"1.0"}, ConsistencyCode{});
    project->setSubsidence({{L"С-1", {SubsidenceValue{1, L"0.2"}}}});
    project->addChemistry({L"3", L"2.0"}, {});
    // A sounding whose rig text names a point does not count for that point.
    project->addSounding({L"С-1", 1, L"3", L"01.01.2019"}, {});

    // The dialog receives a plain pointer, while the reference above keeps the project alive until
    // the test ends.
    StudyDialog dialog(project.get(), nullptr);
    const std::vector<QStringList> expected{
        ticks("2", {2, 3}),
        ticks("3", {7}),
        ticks("10", {1, 5}),
        ticks("С-1", {4, 5, 6}),
    };
    // Point "3" must have its tick in column 7 alone: the sounding that carries "3" as its rig
    // text belongs to С-1 and ticks column 5 there.
    EXPECT_EQ(shownRows(*dialog.table()->model()), expected);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save("/tmp/study_dialog.png");
}

TEST(StudyDialog, ModelRolesAndHeaders)
{
    auto project = makeRef<DBProject>();
    project->addPoint(L"1", borehole());
    project->addLithology({L"1", L"1.0"}, {L"1", L""});
    // The controller is declared before the model built on it, so it is destroyed after the model.
    StudyController controller(project.get());
    StudyModel model(controller);

    // Row 0 is the only point and column 1 is lithology, the one study added, so this cell holds a
    // tick.
    const QModelIndex tick = model.index(0, 1);
    EXPECT_EQ(tick.data(Qt::EditRole).toString(), QStringLiteral("√"));
    EXPECT_EQ(tick.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    // The tick is shown in the table's own font.
    EXPECT_FALSE(tick.data(Qt::FontRole).isValid());
    // An invalid value means the model offers no tooltip of its own.
    EXPECT_FALSE(tick.data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.flags(tick) & Qt::ItemIsEditable);

    // The line breaks are part of the expected text, so a heading that wraps elsewhere fails.
    const QStringList headers{"Имя\nточки",           "Литология",         "Пробы",
                              "Уровень\nводы",        "Консистенция",      "Статическое\nзондирование",
                              "Общая\nпросадочность", "Химический\nанализ"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
    // An empty and an invalid value both read as an empty string here.
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QString());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
}

TEST(StudyDialog, ProjectWithoutPointsShowsOnlyHeaders)
{
    auto project = makeRef<DBProject>();
    StudyDialog dialog(project.get(), nullptr);
    EXPECT_EQ(dialog.table()->model()->rowCount(), 0);
    EXPECT_EQ(dialog.table()->model()->columnCount(), 8);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Исследования для комплексных точек"));
    // The dialog is never shown in this test, so this is the size it has from construction.
    EXPECT_EQ(dialog.size(), QSize(1250, 700));
    EXPECT_EQ(dialog.table()->columnWidth(7), 150);
}

} // namespace
} // namespace kv
