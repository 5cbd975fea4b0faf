/*
 * Drives a module's side panel by keyboard, mouse and modal dialogs, and checks what reaches the
 * project, the controller and the labels. The fixture prepares a project with three points and a
 * central object; build then makes the controller and the panel over them, so whatever the panel
 * reads when it is made has to be set before build. Filling the chooser through the controller
 * selects a point, shows its coordinates and passes its name on. The folder and code dialogs block
 * while open, so their answers are queued as steps before the click. Project files live under a
 * temporary folder, where some tests place the file of another project.
 */
#include "constants/codes.h"
#include "model/project/db_project.h"
#include "platform/files.h"
#include "support/layout_checks.h"
#include "support/window_input.h"
#include "ui/info_control.h"
#include "ui/main_control.h"
#include "ui/project_text_dialogs.h"
#include "ui/roll_common_controller.h"
#include "ui/roll_control.h"

#include "central_fixture.h"
#include "modal_answers.h"
#include "screenshots.h"
#include "typing.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace kv {
namespace {

// Makes an entry with a single coordinate record. A default PointEntry has no record at all, which
// is how the fixture gets a point without coordinates.
PointEntry pointAt(const std::wstring& x, const std::wstring& y, const std::wstring& z)
{
    PointEntry entry;
    entry.records.push_back(
        makePointRecord(x, y, z, BoreholeCategory::Geological, L"", L"", L"", L"", ProfileKind::Both));
    return entry;
}

/// A module controller that remembers the points it was made to show.
class TestRollController : public RollCommonController
{
public:
    using RollCommonController::RollCommonController;
    // Each call is recorded in order, so a test notices a missing call as well as one too many.
    void setCurrentName(const QString& name) override { names << name; }
    QStringList names;
};

/// A module's side panel as a module lays it out: parameters, then information.
class TestRoll : public RollCommonControl
{
public:
    TestRoll(IDBProject* project, KV_Modes mode, RollCommonController* controller)
        : RollCommonControl(project, mode, controller, nullptr)
    {
        // Some modes have no main control, so it may be null; the information control is expected
        // in every mode built here.
        if (getMainControl())
            getContentLayout()->addWidget(getMainControl());
        getContentLayout()->addWidget(getInfoControl());
        // Comes last because Qt wants the content widget to have its layout before the scroll area
        // takes it.
        setWidget(getContentWidget());
    }
};

class SidePanelTest : public testing::Test
{
protected:
    SidePanelTest()
    {
        project->setName(L"Мост через реку");
        project->setFolder(L"Мост");
        project->setFileName(L"Мост.KVR");
        project->setCode(L"М-1");
        // Point 10 is added before 2 on purpose: the chooser must list 2, 10, Б1, neither in the
        // order of adding nor in plain text order.
        project->addPoint(L"10", pointAt(L"100.5", L"200.25", L"150.00"));
        project->addPoint(L"2", pointAt(L"1", L"2", L"3"));
        project->addPoint(L"Б1", PointEntry{}); // no coordinate row
        // A bare pointer; the fixture's own reference keeps the project alive, even in tests that
        // set this one to null.
        central.project = project.get();
        central.settings.projectPath = home.path().toStdWString();
    }

    /// The panel of `mode` over the project, shown.
    void build(KV_Modes mode = KV_Modes::Lithology)
    {
        controller = std::make_unique<TestRollController>(&central);
        roll = std::make_unique<TestRoll>(central.project, mode, controller.get());
        roll->resize(520, 600);
        roll->show();
        // Focus and key input need a window that is really on screen. ASSERT can be used here
        // because build returns void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(roll.get()));
    }

    MainControl* main() const { return roll->getMainControl(); }
    QComboBox* chooser() const { return main()->getComplexPointBox(); }
    QStringList chooserItems() const
    {
        QStringList items;
        for (int i = 0; i < chooser()->count(); ++i)
            items << chooser()->itemText(i);
        return items;
    }
    /// The X, Y and elevation fields, in that order.
    QStringList coordinates() const
    {
        QStringList texts;
        // The read-only flag tells the coordinate fields from the project name, which is also a
        // line edit but can be typed into.
        for (QLineEdit* edit : main()->findChildren<QLineEdit*>())
            if (edit->isReadOnly())
                texts << edit->text();
        return texts;
    }
    // In the order of creation: 0 opens the folder dialog and 1 the code dialog.
    QPushButton* button(int which) const { return main()->findChildren<QPushButton*>().at(which); }
    QString folderLabel() const { return roll->getInfoControl()->getPathLabel()->text(); }
    QString projectsFolder() const { return QDir(home.path()).filePath("Проекты"); }

    /// Clicks the dialog button and answers the dialog with `steps`.
    void runDialog(int which, std::vector<ModalStep> steps)
    {
        // The click does not return until the dialog closes, so the steps are handed over
        // beforehand and answer the modal windows in the order they appear.
        whileModal([&] { EXPECT_TRUE(test::click(button(which))); }, std::move(steps));
    }

    // Members are destroyed in reverse order: the panel goes first, then the controller, the
    // central object, the project and the temporary folder, so nothing outlives what it points to.
    QTemporaryDir home;
    Ref<DBProject> project = makeRef<DBProject>();
    TestCentral central;
    std::unique_ptr<TestRollController> controller;
    std::unique_ptr<TestRoll> roll;
};

/// Types `text` into the dialog's edit and presses its Ok button.
ModalStep typeAndOk(const QString& text)
{
    // The step runs after typeAndOk has returned, so it captures the text by copy. It returns
    // false when the window is not the expected dialog and has not been answered.
    return [=](QWidget* widget) {
        auto* dialog = qobject_cast<ProjectTextDialog*>(widget);
        if (!dialog)
            return false;
        dialog->getEdit()->selectAll();
        // Clears the text the dialog opened with. Typing alone would replace a selection, but an
        // empty `text` types nothing and would leave the old text in place.
        EXPECT_TRUE(test::key(dialog->getEdit(), Qt::Key_Delete));
        typeText(dialog->getEdit(), text);
        test::answerByUser(dialog, true);
        return true;
    };
}

ModalStep cancel()
{
    return [](QWidget* widget) {
        auto* dialog = qobject_cast<ProjectTextDialog*>(widget);
        if (dialog)
            test::answerByUser(dialog, false);
        return dialog != nullptr;
    };
}

TEST_F(SidePanelTest, ChooserListsThePointsAndFallsBackToTheFirst)
{
    build();
    QSignalSpy interval(main(), &MainControl::signalUpdateInterval);
    // No point has this name, so the chooser falls back to the first in its list, "2", and makes
    // that current through the central object.
    central.currentPoint = L"C";
    controller->fillComplexPoints();
    EXPECT_EQ(chooserItems(), (QStringList{"2", "10", "Б1"})) << "the order of the points table";
    EXPECT_EQ(chooser()->currentText(), "2");
    EXPECT_EQ(coordinates(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(controller->names, QStringList{"2"});
    EXPECT_EQ(central.setPoints, std::vector<std::wstring>{L"2"});
    EXPECT_EQ(interval.count(), 1);
}

TEST_F(SidePanelTest, ChooserShowsTheCurrentPoint)
{
    build();
    central.currentPoint = L"10";
    controller->fillComplexPoints();
    EXPECT_EQ(chooser()->currentText(), "10");
    EXPECT_EQ(coordinates(), (QStringList{"100.5", "200.25", "150.00"}));
    EXPECT_EQ(controller->names, QStringList{"10"});
    EXPECT_TRUE(central.setPoints.empty()) << "already current";

    // Refills the list and keeps the selection, but the recorded names stay at one entry.
    controller->fillComplexPointsAlt();
    EXPECT_EQ(chooser()->currentText(), "10");
    EXPECT_EQ(controller->names, QStringList{"10"}) << "the quiet refill calls nobody";
}

TEST_F(SidePanelTest, APointWithoutCoordinatesShowsEmptyFields)
{
    build();
    // Point 10 is shown first so that the fields hold text. The point without a record must then
    // clear them, not leave the coordinates of the point before.
    central.currentPoint = L"10";
    controller->fillComplexPoints();
    central.currentPoint = L"Б1";
    controller->fillComplexPoints();
    EXPECT_EQ(chooser()->currentText(), "Б1");
    EXPECT_EQ(coordinates(), (QStringList{"", "", ""}));
    EXPECT_EQ(controller->names.last(), "Б1");
}

TEST_F(SidePanelTest, AProjectWithoutPointsLeavesTheChooserEmpty)
{
    // The points go before the panel is built; with nothing to choose, neither the interval signal
    // nor the controller's name hook may fire.
    project->clearPoints();
    build();
    QSignalSpy interval(main(), &MainControl::signalUpdateInterval);
    controller->fillComplexPoints();
    EXPECT_EQ(chooser()->count(), 0);
    EXPECT_EQ(interval.count(), 0);
    EXPECT_TRUE(controller->names.isEmpty());
}

TEST_F(SidePanelTest, ChoosingAPointShowsItAndMakesItCurrent)
{
    build();
    controller->fillComplexPoints();
    chooser()->setFocus();
    // The chooser stands on "2" after the fill, so one step down reaches "10".
    EXPECT_TRUE(test::key(chooser(), Qt::Key_Down));
    EXPECT_EQ(chooser()->currentText(), "10");
    EXPECT_EQ(coordinates(), (QStringList{"100.5", "200.25", "150.00"}));
    EXPECT_EQ(controller->names.last(), "10");

    // Emitted by hand: with true, the panel locks its chooser.
    emit main()->signalChangeChoosedStatus(true);
    EXPECT_FALSE(chooser()->isEnabled());
}

TEST_F(SidePanelTest, TypingTheNameRenamesTheProjectAtOnce)
{
    build();
    QLineEdit* name = main()->getNameEdit();
    EXPECT_EQ(name->text(), "Мост через реку");
    EXPECT_EQ(name->cursorPosition(), 0) << "a long name would show only its end";
    name->selectAll();
    typeText(name, "Путепровод");
    EXPECT_EQ(project->getName(), L"Путепровод");
    // No Enter and no loss of focus is needed: a single Backspace already shortens the name in the
    // project.
    EXPECT_TRUE(test::key(name, Qt::Key_Backspace));
    EXPECT_EQ(project->getName(), L"Путепрово");
}

TEST_F(SidePanelTest, ANameLongerThanItsFieldShowsItsBeginning)
{
    project->setName(L"Подъезд к с. Каменка от автодороги Т-1234, ПК1 - ПК25");
    build();
    QLineEdit* name = main()->getNameEdit();
    // Guards the test itself: if the name fitted the field, the cursor check would say nothing
    // about a hidden beginning.
    ASSERT_GT(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    EXPECT_EQ(name->cursorPosition(), 0);
}

TEST_F(SidePanelTest, WithoutAProjectTheNameFieldChangesNothing)
{
    // Set before build, since the panel gets its project when it is made. The fixture's project
    // still exists, so the test can see that typing did not reach it.
    central.project = nullptr;
    build();
    typeText(main()->getNameEdit(), "Проект");
    EXPECT_EQ(project->getName(), L"Мост через реку");
    EXPECT_EQ(roll->getInfoControl()->getNameLabel(), nullptr);
}

TEST_F(SidePanelTest, TheCoordinatesListHasNoPointToChoose)
{
    build(KV_Modes::Coordinates);
    EXPECT_FALSE(chooser()->isEnabled());
    // The name stays editable in this mode, while the read-only coordinate fields are disabled
    // together with the chooser.
    for (QLineEdit* edit : main()->findChildren<QLineEdit*>())
        EXPECT_EQ(edit->isEnabled(), !edit->isReadOnly());
    for (QPushButton* each : main()->findChildren<QPushButton*>())
        EXPECT_TRUE(each->isEnabled());
    QStringList disabled;
    for (QLabel* label : main()->findChildren<QLabel*>())
        if (!label->isEnabled())
            disabled << label->text();
    EXPECT_EQ(disabled, (QStringList{"Комплексная точка", "X", "Y", "Абсолютная отметка"}));
}

TEST_F(SidePanelTest, TheCodeDialogChangesTheCodeOnOkOnly)
{
    build();
    // Each run opens the dialog anew: cancelling keeps the old code, and Ok stores exactly what
    // was typed, the space included.
    runDialog(1, {cancel()});
    EXPECT_EQ(project->getCode(), L"М-1");
    runDialog(1, {typeAndOk("М-2 б")});
    EXPECT_EQ(project->getCode(), L"М-2 б");
    runDialog(1, {typeAndOk("")});
    EXPECT_EQ(project->getCode(), L"") << "an empty code is allowed";
}

TEST_F(SidePanelTest, TheFolderNamesTheFileAndTheInformationFollows)
{
    build();
    EXPECT_EQ(folderLabel(), QDir(projectsFolder()).filePath("Мост"));
    // Choosing a folder names the file as well: "Test" gives the file "Test.KVR", and both
    // information labels follow without a rebuild.
    runDialog(0, {typeAndOk("Test")});
    EXPECT_EQ(project->getFolder(), L"Test");
    EXPECT_EQ(project->getFileName(), L"Test.KVR");
    EXPECT_EQ(roll->getInfoControl()->getNameLabel()->text(), "Test.KVR");
    EXPECT_EQ(folderLabel(), QDir(projectsFolder()).filePath("Test"));

    runDialog(0, {cancel()});
    EXPECT_EQ(project->getFolder(), L"Test");
}

TEST_F(SidePanelTest, TheFolderOfAnotherProjectIsRefused)
{
    // Both files exist on disk: the project's own in Мост and a foreign one in Дорога. Only the
    // foreign one may block a choice.
    QDir(home.path()).mkpath("Проекты/Мост");
    saveFile(QDir(projectsFolder()).filePath("Мост/Мост.KVR"), "own");
    QDir(home.path()).mkpath("Проекты/Дорога");
    saveFile(QDir(projectsFolder()).filePath("Дорога/Дорога.KVR"), "other");
    build();

    QString warning;
    // After the warning the dialog asks again, so one click needs three steps: the foreign folder,
    // the message, then the project's own folder, which is accepted although its file exists.
    runDialog(0, {typeAndOk("Дорога"), closeMessage(&warning), typeAndOk("Мост")});
    EXPECT_EQ(warning, "Проект с таким именем уже существует!");
    EXPECT_EQ(project->getFolder(), L"Мост") << "its own folder may be chosen again";
    EXPECT_EQ(readFile(QDir(projectsFolder()).filePath("Дорога/Дорога.KVR")), "other");

    warning.clear();
    // A name of blanks only is refused with a different message. Cancelling the repeated dialog
    // keeps the earlier folder.
    runDialog(0, {typeAndOk("  "), closeMessage(&warning), cancel()});
    EXPECT_EQ(warning, "Недопустимые символы в имени каталога !!!");
    EXPECT_EQ(project->getFolder(), L"Мост");
}

TEST_F(SidePanelTest, AnUnsavedProjectMayNotTakeAnExistingFile)
{
    // Only the foreign file is created; the project's own Мост.KVR is not on disk. The refusal
    // must therefore not depend on the project having been saved.
    QDir(home.path()).mkpath("Проекты/Дорога");
    saveFile(QDir(projectsFolder()).filePath("Дорога/Дорога.KVR"), "other");
    build();
    QString warning;
    runDialog(0, {typeAndOk("Дорога"), closeMessage(&warning), cancel()});
    EXPECT_EQ(warning, "Проект с таким именем уже существует!");
    EXPECT_EQ(project->getFileName(), L"Мост.KVR");
}

TEST_F(SidePanelTest, TheStratigraphicColumnModuleShowsOnlyTheInformation)
{
    central.project = nullptr;
    build(KV_Modes::StratigraphicColumns);
    EXPECT_EQ(roll->getMainControl(), nullptr);
    ASSERT_NE(roll->getInfoControl(), nullptr);
    EXPECT_EQ(roll->getContentWidget()->maximumWidth(), 600);
    EXPECT_EQ(roll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // These calls run with neither a main control nor a project, so each must cope with both being
    // null.
    controller->fillComplexPoints();
    controller->changeProjectFolder();
    controller->updateInfo(); // nothing to do, and nothing breaks
}

TEST_F(SidePanelTest, TheIgeModuleScrollsBothWays)
{
    build(KV_Modes::Ige);
    EXPECT_EQ(roll->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // This mode lets the content grow and scroll sideways, while the Lithology panel below is held
    // to a width of 500.
    EXPECT_EQ(roll->getContentWidget()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    build(KV_Modes::Lithology);
    EXPECT_EQ(roll->getContentWidget()->maximumWidth(), 500);
    EXPECT_EQ(roll->getContentLayout()->spacing(), 0);
}

TEST_F(SidePanelTest, Screenshots)
{
    // A plane coordinate of seven figures, as surveys in a national grid give them.
    project->addPoint(L"11", pointAt(L"6670123.45", L"5401234.56", L"1234.56"));
    build();
    central.currentPoint = L"11";
    controller->fillComplexPoints();
    // Stops the test if another point is shown, because the width checks below mean something only
    // with these long numbers.
    ASSERT_EQ(coordinates(), (QStringList{"6670123.45", "5401234.56", "1234.56"}));
    test::expectFieldsShowTheirText(main());
    // The pictures are taken before the geometry checks, so they are there to look at when one of
    // those fails.
    saveScreenshot(main(), "panel-project-parameters");
    saveScreenshot(roll->getInfoControl(), "panel-information");
    saveScreenshot(roll.get(), "panel-side");
    // Nothing on the panel sticks out of its box or covers a neighbour.
    for (QWidget* child : main()->findChildren<QWidget*>()) {
        // Hidden widgets are left out, as are the direct children of the main control; what is
        // checked is the content inside those.
        if (!child->isVisible() || child->parentWidget() == main())
            continue;
        const QRect inParent = child->geometry();
        EXPECT_TRUE(child->parentWidget()->rect().contains(inParent)) << child->metaObject()->className();
    }
    const auto labels = main()->findChildren<QLabel*>();
    // A label narrower than its size hint would cut off its text.
    for (QLabel* label : labels)
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

} // namespace
} // namespace kv
