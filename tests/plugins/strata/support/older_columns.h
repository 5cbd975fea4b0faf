#pragma once

// Older column files in the column folder, opened in a column module of the real main window: the
// installed converter turns them into the current format on the first click and keeps the older
// bytes beside them.

#include "model/strata/column_file.h"
#include "platform/files.h"
#include "plugins/strata/common/stratigraphic_column_files.h"
#include "plugins/strata/common/stratigraphic_table_model.h"
#include "support/window_input.h"

#include "support/metafile_builder.h"
#include "support/modal.h"
#include "support/old_column_builder.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileInfo>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

namespace kv::test {

/// An older column file in the column folder: its name and the bytes it held.
struct OlderColumn
{
    int version;
    QString name;
    std::string bytes;

    QString path() const { return columnFilePath(name); }
    /// The copy the module keeps of the older bytes: the same name with the suffix ".old".
    QString copyPath() const
    {
        return columnFilePath(QFileInfo(name).completeBaseName() + QStringLiteral(".old"));
    }
};

/// A unit as it stands in both older files and in the converted column.
struct OlderUnit
{
    std::wstring firstIndexText;
    QColor ink;
    OldRow row;
    int groundCode;  ///< after the conversion
    int featureCode; ///< after the conversion
    QString shownGround;
};

/// A metafile holding a square filled with `ink`, as the older program stored index and hatch
/// pictures.
inline std::string inkedMetafile(QColor ink)
{
    MetafileBuilder metafile;
    metafile.windowOrigin(0, 0).windowExtent(140, 40);
    metafile.pen(0, 1, ink).select(0).brush(0, ink).select(1).polygon({{10, 8}, {50, 8}, {50, 32}, {10, 32}});
    const MetafileBuilder::Bytes bytes = metafile.bytes();
    return {bytes.begin(), bytes.end()};
}

inline OlderUnit olderUnit(const std::wstring& text, QColor ink, std::int32_t ground, std::int32_t feature,
                           std::int32_t background, int convertedGround, int convertedFeature,
                           const QString& shownGround)
{
    const std::string picture = inkedMetafile(ink);
    return {
        text,
        ink,
        {encodeColumnIndexText(text), picture, ground, feature, 0, background, inkedMetafile(ink.darker())},
        convertedGround,
        convertedFeature,
        shownGround};
}

/// Loam on clay (no feature: 777), sand with a feature, and a unit whose ground 0 means none.
inline const std::vector<OlderUnit>& olderUnits()
{
    static const std::vector<OlderUnit> units{
        olderUnit(L"QIV", Qt::darkGreen, 8, 777, 11, 8, kNoFeatureCode, QStringLiteral("4.1. Глина")),
        olderUnit(L"QIII", Qt::darkBlue, 24, 510, 51, 24, 510,
                  QStringLiteral("4.1. Песок крупный ; 5.1. Засоленность")),
        olderUnit(L"J3", Qt::darkRed, 0, 0, 31, kNoGroundCode, kNoFeatureCode, QString()),
    };
    return units;
}

/// The units in the record stream of format 1.03 and in the row storages of format 1.02.
inline std::vector<OlderColumn> olderColumns()
{
    std::string records;
    std::vector<CompoundEntry> rows;
    for (const OlderUnit& unit : olderUnits()) {
        records += oldStreamRecord(unit.row);
        rows.push_back(oldRowStorage(static_cast<int>(rows.size()), unit.row, true));
    }
    const auto count = static_cast<std::int32_t>(olderUnits().size());
    return {{103, QStringLiteral("Разрез 103.str"), oldStreamColumnFile(count, records)},
            {102, QStringLiteral("Разрез 102.str"),
             oldColumnFile(columnVersionStream(102, count), std::move(rows))}};
}

inline void putInColumnFolder(const OlderColumn& column)
{
    QDir().mkpath(columnFolder());
    saveFile(column.path(), column.bytes);
}

/// Clicks the column's name in the module's list, then "Открыть", as the user opens a column; the
/// text of a message box that showed meanwhile, closed with Ok.
inline QString clickToOpen(QWidget* module, const QString& name)
{
    auto* list = module->findChild<QListView*>();
    const QModelIndexList found =
        list ? list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly)
             : QModelIndexList();
    if (found.size() != 1) {
        ADD_FAILURE() << "the list lacks " << name.toStdString();
        return {};
    }
    list->scrollTo(found[0]);
    const QRect item = list->visualRect(found[0]);
    EXPECT_TRUE(test::clickAt(list->viewport(), QPoint(item.right() - 10, item.center().y())));
    QPushButton* open = nullptr;
    for (QPushButton* button : module->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Открыть") && button->isVisible())
            open = button;
    if (!open) {
        ADD_FAILURE() << "no button \"Открыть\"";
        return {};
    }
    QString message;
    whileModal([open] { EXPECT_TRUE(test::click(open)); }, {answerMessage(&message)});
    QApplication::processEvents();
    return message;
}

/// The file is a current column holding the units as converted, and its copy the older bytes.
inline void expectConvertedInPlace(const OlderColumn& column)
{
    const std::string converted = readFile(column.path());
    ASSERT_TRUE(isStratigraphicColumnFile(converted));
    EXPECT_EQ(readFile(column.copyPath()), column.bytes);
    const auto records = readStratigraphicColumn(column.path(), converted)->getRecords();
    ASSERT_EQ(records.size(), olderUnits().size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const OlderUnit& unit = olderUnits()[i];
        SCOPED_TRACE(QString::fromStdWString(unit.firstIndexText).toStdString());
        EXPECT_EQ(records[i].index.*kColumnLayerIndexTexts[0], unit.firstIndexText);
        EXPECT_EQ(std::string(records[i].index.picture.begin(), records[i].index.picture.end()),
                  unit.row.picture);
        EXPECT_EQ(records[i].groundCode, unit.groundCode);
        EXPECT_EQ(records[i].featureCode, unit.featureCode);
        EXPECT_EQ(records[i].backgroundCode, unit.row.backgroundCode);
        EXPECT_EQ(std::string(records[i].hatchPicture.begin(), records[i].hatchPicture.end()),
                  unit.row.hatch);
    }
}

/// The module's column table shows the converted units: their grounds, and their index and hatch
/// pictures drawn from the older metafiles in their own ink.
inline void expectUnitsShown(const QAbstractItemModel& table)
{
    ASSERT_EQ(table.rowCount(), static_cast<int>(olderUnits().size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const OlderUnit& unit = olderUnits()[row];
        SCOPED_TRACE(row);
        const auto cell = [&](StratigraphicTableColumn column) { return table.index(row, int(column)); };
        EXPECT_EQ(cell(StratigraphicTableColumn::Ground).data().toString(), unit.shownGround);
        const QImage index =
            cell(StratigraphicTableColumn::Index).data(Qt::DecorationRole).value<QPixmap>().toImage();
        ASSERT_FALSE(index.isNull());
        bool inked = false;
        for (int y = 0; y < index.height() && !inked; ++y)
            for (int x = 0; x < index.width() && !inked; ++x)
                inked = index.pixelColor(x, y) == unit.ink;
        EXPECT_TRUE(inked) << "the index picture shows the older metafile";
        EXPECT_FALSE(
            cell(StratigraphicTableColumn::Hatch).data(Qt::DecorationRole).value<QPixmap>().isNull());
    }
}

} // namespace kv::test
