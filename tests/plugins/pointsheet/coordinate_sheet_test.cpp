/*
 * Writes coordinate sheets from the installed templates into a temporary projects folder and reads
 * them back through openpyxl, so the result is judged by a reader independent of the writer. The
 * fixture builds an order, runs it and records the progress steps; expectedCells() and listCells()
 * bring the given rows and the written sheet to one form that can be compared. The failure tests
 * compare the target's bytes with those of an earlier good sheet. The last test drives the status
 * panel by itself, without writing a sheet.
 */
#include "plugins/pointsheet/coordinate_sheet.h"
#include "plugins/pointsheet/generation_status.h"

#include "base/mexception.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/workbook/cell.h"
#include "platform/workbook/openpyxl_reader.h"
#include "support/file_size_limit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv {
namespace {

using Rows = std::vector<TextRow>;

// Prints, as JSON, what openpyxl finds in the first sheet of sys.argv[1]: the value and type of
// every cell that has a value, the merged ranges and the column widths.
const QString kDumpScript = QStringLiteral(R"py(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {c.coordinate: {"value": c.value, "type": c.data_type}
         for row in ws.iter_rows() for c in row if c.value is not None}
print(json.dumps({
    "cells": cells,
    "merged": sorted(str(r) for r in ws.merged_cells.ranges),
    "widths": {letter: d.width for letter, d in ws.column_dimensions.items()},
}))
)py");

// Beside the title merged and a column widened, a user renames a heading and notes the object.
const QString kUserChanges = QStringLiteral(R"py(
ws["C3"] = "Выработка"
ws["A2"] = "Объект: трасса"
)py");

/// The folder the build installs the data into, beside the tests' own folder.
QString installedData()
{
    // cleanPath() folds the ".." by text alone, without looking at the disk: "/x/data/../bin"
    // becomes "/x/bin".
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin"));
}

/// Cell name to its text, and the names of the cells that are texts.
struct Sheet
{
    std::map<QString, QString> texts;
    // Needed beside the texts because those are strings even for numeric cells: a number 7 and a
    // text "7" look the same in the map above.
    std::set<QString> textTyped;
    QJsonArray merged;
    QJsonObject widths;
};

Sheet readSheet(const QString& path)
{
    const QJsonObject dumped = test::runOpenpyxl(kDumpScript, {path});
    Sheet sheet;
    const QJsonObject cells = dumped[QStringLiteral("cells")].toObject();
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        const QJsonObject value = cell.value().toObject();
        sheet.texts[cell.key()] = value[QStringLiteral("value")].toVariant().toString();
        // openpyxl gives "s" to strings, while numbers and formulas have types of their own.
        if (value[QStringLiteral("type")].toString() == QLatin1String("s"))
            sheet.textTyped.insert(cell.key());
    }
    sheet.merged = dumped[QStringLiteral("merged")].toArray();
    sheet.widths = dumped[QStringLiteral("widths")].toObject();
    return sheet;
}

/// The cells of the list's rows, from row 4 on: what the sheet holds beyond the template.
std::map<QString, QString> listCells(const Sheet& sheet)
{
    std::map<QString, QString> cells;
    for (const auto& [name, text] : sheet.texts) {
        // Rows count from 1. Row 1 holds the title and row 3 the headings, so whatever stands
        // above row 4 belongs to the template.
        if (cellAt(name).row >= 4)
            cells[name] = text;
    }
    return cells;
}

// Several values would change if they were written as anything but text: "007" would lose its
// zeros, "12.50" its last digit, and "=1+1" would become a formula.
const Rows kAreaRows{
    {L"Скв.", L"007", L"12.50", L"1.0", L"105.3"},
    {L"Шурф", L"", L"", L"7.25", L""}, // a row without a name is written as it is
    {L"Тсз.", L"С1_2", L"0.5", L"=1+1", L"2.0"},
};
const Rows kLinearRows{
    {L"Скв.", L"007", L"12.50", L"1.0", L"105.3", L"Геол.", L"12", L"35.5", L"4.0", L"", L"Продольный"},
    {L"Шурф", L"", L"", L"", L"", L"Карт.", L"", L"", L"", L"", L"Без профиля"},
    {L"Свд.", L"К3", L"0.5", L"2.0", L"2.0", L"Вирт.", L"", L"", L"", L"3.5", L"Прод. и попереч."},
};

/// The cells the rows give, each row i in row i + 4 from column B on.
std::map<QString, QString> expectedCells(const Rows& rows)
{
    std::map<QString, QString> cells;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            // Empty fields are left out because the dump skips cells without a value; an empty
            // text in the map would never match. For example, field 1 of row 0, "007", is expected
            // in C4.
            if (!rows[i][j].empty())
                cells[cellName({int(i) + 4, int(j) + 2})] = QString::fromStdWString(rows[i][j]);
        }
    }
    return cells;
}

class CoordinateSheet : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        projectFolder_ = home_.filePath(QStringLiteral("Kelvora/Проекты/Трасса"));
        // Makes the parent folder alone. The project's own folder is left for the writer to
        // create, which the first write of a test therefore covers as well.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(projectFolder_).absolutePath()));
    }

    CoordinateSheetOrder order(Rows rows, DesignObjectType layout, Language language = Language::Russian)
    {
        return {std::move(rows), layout, language, installedData(),
                projectFolder_ + "/" + kCoordinateSheetFileName};
    }

    /// Writes the sheet, keeping every step reported.
    std::optional<std::wstring> write(const CoordinateSheetOrder& order)
    {
        // Cleared so that the steps of an earlier write in the same test are not counted with this
        // one. The result is empty on success and otherwise holds the message for the user.
        steps_.clear();
        return writeCoordinateSheet(order,
                                    [this](const CoordinateSheetProgress& step) { steps_.push_back(step); });
    }

    /// A data folder of this test's own whose templates can be changed.
    QString ownDataFolder()
    {
        QString folder = home_.filePath(QStringLiteral("program"));
        EXPECT_TRUE(QDir().mkpath(folder + "/Tables/ListCoord"));
        for (const char* name : {"Square_Rus.xlsx", "Square_Ukr.xlsx", "Lines_Rus.xlsx", "Lines_Ukr.xlsx"}) {
            const QString file = QStringLiteral("/Tables/ListCoord/") + name;
            EXPECT_TRUE(QFile::copy(installedData() + file, folder + file));
            // QFile::copy() carries the permissions over, so copies of read-only installed
            // templates could not be changed without this. It also refuses to overwrite, so a
            // second call within one test would fail the expectations above.
            QFile::setPermissions(folder + file, QFile::ReadOwner | QFile::WriteOwner);
        }
        return folder;
    }

    // Holds everything a test writes and removes it when the fixture goes.
    QTemporaryDir home_;
    QString projectFolder_;
    std::vector<CoordinateSheetProgress> steps_;
};

TEST_F(CoordinateSheet, EachLayoutAndLanguageFillsItsTemplateWithTextsFromB4)
{
    struct Case
    {
        DesignObjectType layout;
        Language language;
        const Rows& rows;
        QString title;
        QString lastHeading; // over the list's last column
    };
    const Case cases[] = {
        {DesignObjectType::Area, Language::Russian, kAreaRows, "Ведомость координат", "Отметка (м)"},
        {DesignObjectType::Area, Language::Ukrainian, kAreaRows, "Відомість координат", "Відмітка (м)"},
        {DesignObjectType::Linear, Language::Russian, kLinearRows, "Ведомость координат", "Тип профиля"},
        {DesignObjectType::Linear, Language::Ukrainian, kLinearRows, "Відомість координат", "Тип профілю"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(int(c.layout)).toStdString() + " " + std::to_string(int(c.language)));
        // A sheet of an earlier generation, longer than this one, is replaced whole.
        Rows longer = c.rows;
        // Six rows fill sheet rows 4 to 9, and the three rows written next fill 4 to 6. Anything
        // left in rows 7 to 9 would show up in listCells().
        longer.insert(longer.end(), c.rows.begin(), c.rows.end());
        ASSERT_EQ(write(order(longer, c.layout, c.language)), std::nullopt);

        const CoordinateSheetOrder written = order(c.rows, c.layout, c.language);
        ASSERT_EQ(write(written), std::nullopt);
        const Sheet sheet = readSheet(written.target);
        EXPECT_EQ(sheet.texts.at("B1"), c.title);
        // The list starts in column B, the second one, so five fields end in F (6) and eleven in L
        // (12). The heading there must be the last one, with nothing to the right of it.
        const int lastColumn = 1 + int(c.rows[0].size());
        EXPECT_EQ(sheet.texts.at(cellName({3, lastColumn})), c.lastHeading);
        EXPECT_EQ(sheet.texts.count(cellName({3, lastColumn + 1})), 0u);
        EXPECT_EQ(listCells(sheet), expectedCells(c.rows));
        for (const auto& [cell, text] : listCells(sheet))
            EXPECT_EQ(sheet.textTyped.count(cell), 1u) << cell.toStdString() << " holds a number";

        // One step to load the template, then one a cell up to all of them.
        const int cellCount = int(c.rows.size() * c.rows[0].size());
        // Empty fields are counted too: three rows of five fields make 15 cells and 17 steps,
        // three rows of eleven make 33 cells and 35 steps.
        ASSERT_EQ(steps_.size(), std::size_t(2 + cellCount));
        EXPECT_EQ(steps_.front().status, "Загрузка шаблона...");
        EXPECT_EQ(steps_[1].status, "Запись...");
        EXPECT_EQ(steps_[1].done, 0);
        EXPECT_EQ(steps_.back().done, cellCount);
        EXPECT_EQ(steps_.back().total, cellCount);
    }
}

TEST_F(CoordinateSheet, WhatAUserChangedInTheTemplateReachesTheSheet)
{
    CoordinateSheetOrder changed = order(kLinearRows, DesignObjectType::Linear);
    // The template is edited below, so the order is pointed at a private copy and the installed
    // one stays as it is for the other tests.
    changed.dataFolder = ownDataFolder();
    const QString templatePath =
        coordinateSheetTemplate(changed.dataFolder, DesignObjectType::Linear, Language::Russian);
    test::changeLikeAUser(templatePath, kUserChanges);

    ASSERT_EQ(write(changed), std::nullopt);
    const Sheet sheet = readSheet(changed.target);
    // The merged title spans B to L, the eleven columns of the linear list. The merge and the
    // width are made by changeLikeAUser() itself, not by the script above.
    EXPECT_EQ(sheet.merged, QJsonArray{"B1:L1"});
    EXPECT_EQ(sheet.widths["C"].toDouble(), 33.0);
    EXPECT_EQ(sheet.texts.at("C3"), "Выработка");
    EXPECT_EQ(sheet.texts.at("A2"), "Объект: трасса");
    EXPECT_EQ(sheet.texts.at("B1"), "Ведомость координат");
    EXPECT_EQ(listCells(sheet), expectedCells(kLinearRows));
}

TEST_F(CoordinateSheet, AFailureNamesItsCauseAndKeepsThePreviousSheet)
{
    const CoordinateSheetOrder good = order(kAreaRows, DesignObjectType::Area);
    ASSERT_EQ(write(good), std::nullopt);
    const std::string previous = readFile(good.target);

    // This folder is never created, so the lookup of the template fails.
    const QString noTemplates = home_.filePath(QStringLiteral("empty"));
    const QString notAWorkbook = ownDataFolder();
    // Plain text under the name of the template: the file is found but cannot be opened as a
    // workbook, which has to give another message than a missing file.
    saveFile(coordinateSheetTemplate(notAWorkbook, DesignObjectType::Area, Language::Russian), "Имя;X;Y\n");
    // The message shows the path with the separators of the platform, so the expected text is
    // converted in the same way.
    const QString missingTemplate =
        QDir::toNativeSeparators(noTemplates + QStringLiteral("/Tables/ListCoord/Square_Rus.xlsx"));

    struct Case
    {
        const char* what;
        Rows rows;
        QString dataFolder;
        std::wstring message;
    };
    const Case cases[] = {
        {"no row has a name",
         {{L"Скв.", L"", L"1.0", L"", L""}, {L"Шурф", L"", L"", L"", L""}},
         installedData(),
         L"Данные по для режима <Ведомости координат> не заданы!"},
        {"no rows", {}, installedData(), L"Данные по для режима <Ведомости координат> не заданы!"},
        {"template missing", kAreaRows, noTemplates,
         L"Файл шаблона: " + missingTemplate.toStdWString() +
             L" не найден!\nПроверьте правильность установки Kelvora!"},
        {"template no workbook", kAreaRows, notAWorkbook, L"Неизвестная ошибка при получении интерфейса!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoordinateSheetOrder failing = order(c.rows, DesignObjectType::Area);
        // The added row has no name either, so the cases about missing names keep their cause.
        failing.rows.push_back({L"Скв.", L"", L"9.0", L"", L""}); // would change the sheet
        failing.dataFolder = c.dataFolder;
        EXPECT_EQ(write(failing), c.message);
        EXPECT_EQ(readFile(good.target), previous);
    }

    // A write that fails part way, as on a full disk.
    Rows many;
    for (int i = 0; i < 300; ++i)
        many.push_back({L"Скв.", L"С" + std::to_wstring(i), L"1.0", L"2.0", L"3.0"});
    std::optional<std::wstring> message;
    {
        const test::FileSizeLimit limit(1024);
        // The limit holds for this block alone, so that reading the sheets back and reporting
        // failures are not affected by it; the message is declared outside to outlive it. The 300
        // rows are there to make the workbook outgrow the limit.
        message = write(order(many, DesignObjectType::Area));
    }
    EXPECT_EQ(message, L"Неизвестная ошибка!");
    EXPECT_EQ(readFile(good.target), previous);
    // Hidden files are listed too, so a partly written temporary file left beside the sheet would
    // be noticed.
    EXPECT_EQ(QDir(projectFolder_).entryList(QDir::Files | QDir::Hidden),
              QStringList{kCoordinateSheetFileName});
}

TEST_F(CoordinateSheet, TheProjectsFolderIsCreatedOneLevelDeepAndNeverLeft)
{
    // A project that was never saved: its folder is made beside the others.
    const QString newFolder = home_.filePath(QStringLiteral("Kelvora/Проекты/Новый"));
    CoordinateSheetOrder fresh = order(kAreaRows, DesignObjectType::Area);
    // SetUp() has made the projects folder but not this project's, so just one level is missing
    // and the writer may add it.
    fresh.target = coordinateSheetTarget(home_.filePath("Kelvora"), L"Новый");
    EXPECT_EQ(fresh.target, newFolder + "/Ведомость координат.xlsx");
    ASSERT_EQ(write(fresh), std::nullopt);
    EXPECT_EQ(listCells(readSheet(fresh.target)), expectedCells(kAreaRows));

    // Without the projects folder itself nothing is made.
    CoordinateSheetOrder orphan = order(kAreaRows, DesignObjectType::Area);
    // Here the program's folder and the projects folder are both missing. Creating the whole path
    // would hide a wrong folder, so an error is expected and not even the first level may appear.
    orphan.target = coordinateSheetTarget(home_.filePath("Нет"), L"Новый");
    EXPECT_EQ(write(orphan), L"Ошибка при создании каталога!");
    EXPECT_FALSE(QFileInfo::exists(home_.filePath("Нет")));

    // A stored folder that climbs out of the projects folder is refused before anything is written.
    EXPECT_THROW(coordinateSheetTarget(home_.filePath("Kelvora"), L"..\\..\\elsewhere"), MException);
    // Backslashes in the stored folder count as separators, and going deeper inside the projects
    // folder is allowed. The path is only computed here; nothing is written.
    EXPECT_EQ(coordinateSheetTarget(home_.filePath("Kelvora"), L"Трасса\\2024"),
              home_.filePath("Kelvora/Проекты/Трасса/2024/Ведомость координат.xlsx"));
}

TEST(GenerationStatusPanel, ShowsEachStepWhileTheSheetIsWrittenAndHidesAfter)
{
    QWidget panel;
    auto* status = new GenerationStatus(&panel);
    panel.resize(520, 120);
    panel.show();
    // The panel is already shown at this point, so the status has to keep itself hidden until its
    // first report; an ordinary child would have appeared together with its parent.
    EXPECT_FALSE(status->isVisible());
    const auto* box = status->findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), "Статус формирования");
    EXPECT_LE(box->maximumWidth(), 500);

    // The fields are the text, the steps done and the total: 7 of 55 must give the bar a maximum
    // of 55 and a value of 7.
    status->report({QStringLiteral("Запись..."), 7, 55});
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->label()->text(), "Запись...");
    EXPECT_EQ(status->progressBar()->maximum(), 55);
    EXPECT_EQ(status->progressBar()->value(), 7);
    // The text stands beside the bar.
    EXPECT_LT(status->label()->geometry().right(), status->progressBar()->geometry().left());
    const QString folder = QApplication::applicationDirPath() + "/../screenshots/pointsheet";
    QDir().mkpath(folder);
    // The picture is for people to look at. Its result is not checked, so a failed save does not
    // fail the test.
    panel.grab().save(folder + "/generation_status.png");

    status->finish();
    EXPECT_FALSE(status->isVisible());
}

} // namespace
} // namespace kv
