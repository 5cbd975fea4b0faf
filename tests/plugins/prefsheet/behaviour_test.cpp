// What the pages do beyond storing a control's value: the dialog frame, the choices that enable
// other controls, the report language and the standard, the cursor of the section editor and
// the projects folder.

#include "dialog_fixture.h"
#include "support/window_input.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

namespace kv {
namespace {

// Page numbers are tab positions that showPage() hands to the tab widget, in the order of the
// captions listed in the first test. A tab put in or taken out shifts each constant after it: the
// section editor is 13 because it is the last of fourteen.
constexpr int kProjectsPage = 0;
constexpr int kCommonPage = 1;
constexpr int kTypeDesignPage = 2;
constexpr int kSectionPage = 3;
constexpr int kPatternPage = 4;
constexpr int kLaboratoryPage = 8;
constexpr int kIgkPage = 11;
constexpr int kSectionEditorPage = 13;

// group() compares whole titles, so these strings must match the page letter for letter, spaces
// inside the brackets included. The soil colour title occurs on two pages, which is why lookups
// always pass the page as well.
const QString kStandardGroup = "Испытания образца по гранулометрическому составу согласно";
const QString kSoilColours = "Цвет для штриховки ( если не создана стратиграфия )";

// The tab text stays empty and the caption sits in a QLabel set as the tab's left button. Anything
// that looks for a tab by tabText() will therefore find nothing.
TEST_F(DialogTest, FourteenTabsCarryTheirCaptionsAsLabels)
{
    openDialog();
    EXPECT_EQ(dialog_->windowTitle(), "Установки");
    EXPECT_TRUE(dialog_->isModal());
    const QStringList captions = {"Проекты",
                                  "Общие",
                                  "Тип\nпроектируемого\nобъекта",
                                  "Разрез",
                                  "Штриховка\nразреза",
                                  "Профили",
                                  "Масштабы\nштриховок",
                                  "Цифровая модель\nместности",
                                  "Лабораторные\nпробы",
                                  "Статическое\nзондирование",
                                  "Инженерно-\nгеологический\nэлемент",
                                  "Инженерно-\nгеологическая\nколонка",
                                  "Общая\nпросадочность",
                                  "Редактор разреза"};
    // A fatal check, since the loop below runs over the captions and would otherwise ask for tabs
    // that do not exist.
    ASSERT_EQ(tabs()->count(), captions.size());
    EXPECT_EQ(tabs()->tabPosition(), QTabWidget::West);
    for (int index = 0; index < captions.size(); ++index) {
        EXPECT_TRUE(tabs()->tabText(index).isEmpty());
        auto* label = qobject_cast<QLabel*>(tabs()->tabBar()->tabButton(index, QTabBar::LeftSide));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), captions.at(index));
        // Only captions broken over several lines are centred: the label of "Общие" must lack the
        // flag, that of "Штриховка\nразреза" must have it.
        EXPECT_EQ(bool(label->alignment() & Qt::AlignHCenter), captions.at(index).contains('\n'));
    }
}

TEST_F(DialogTest, TheDialogOpensAQuarterAcrossAsLargeAsThePagesAskAndTakesTheUsersSize)
{
    openDialog();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(dialog_->x(), screen.width() / 4);
    EXPECT_LE(dialog_->y(), screen.height() / 14);
    // True when neither side exceeds the size hint. With a hint of 900x1000 and a dialog cut to
    // 900x760, boundedTo() gives 900x760 and the check holds; a dialog wider or taller than its
    // hint fails.
    EXPECT_EQ(dialog_->size(), dialog_->sizeHint().boundedTo(dialog_->size()));
    EXPECT_TRUE(room.contains(dialog_->frameGeometry())) << "the buttons stay on the screen";

    const QSize larger = dialog_->size() + QSize(100, 0);
    dialog_->resize(larger);
    QApplication::processEvents();
    EXPECT_EQ(dialog_->size(), larger);
}

TEST_F(DialogTest, OpeningTheDialogWritesNothing)
{
    // Stored values that the pages cannot show as they are, and a project with rigs.
    settings_->set(kStaticGraphProfileValues, 9);
    // The values go straight into the store before the counter is put in front of it, so the
    // preparation does not count as writes.
    settings_->set(kLongitudinalProfile, 3);
    settings_->set(kCrosshairSizeSectionEditor, 0);
    // With Ukrainian reports the laboratory page marks the second standard although 0 is stored.
    // Showing that mark must not write it back.
    settings_->set(kReportLanguage, int(Language::Ukrainian));
    settings_->set(kGranGostLaboratory, 0);
    ProjectHolder holder;
    holder.project->addProbeCalibration(newRig(L"A"));
    controller_.project = holder.project.get();
    CountingSettings counting(*settings_);
    controller_.settings = &counting;

    openDialog();
    // Each page is brought to the front as well, so that a write made on first showing is caught
    // and not only one made while building.
    for (int index = 0; index < tabs()->count(); ++index)
        showPage(index);
    EXPECT_EQ(counting.writes, 0);
    EXPECT_EQ(holder.project->getProbeCalibrations(), std::vector<ProbeCalibration>{newRig(L"A")});
}

// The mark reaches the settings object in memory at once. The file in the temporary home never
// existed, so its absence after OK shows that the dialog did not save it.
TEST_F(DialogTest, OkKeepsTheChangesAndLeavesTheFileToTheHost)
{
    openDialog();
    press(control<QCheckBox>(kSectionPage, "Построение <скелета> разреза"));
    press(dialog_->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_TRUE(settings_->get(kIsSceletonSection));
    EXPECT_FALSE(QFile::exists(settings_->filePath())) << "the host writes the file, and only after OK";

    // openDialog() deletes the former dialog and builds a new one, so the mark seen now can only
    // come from the settings.
    openDialog();
    EXPECT_TRUE(control<QCheckBox>(kSectionPage, "Построение <скелета> разреза")->isChecked());
}

TEST_F(DialogTest, HoldingASpinArrowStepsOnce)
{
    settings_->set(kScaleHatchingColumn, 20);
    settings_->set(kCountPolylinePoints, 20);
    openDialog();
    // The style is asked where the up arrow lies, so the press hits it whatever style is in use.
    // The press goes to the window, in window coordinates, and the button stays down while the
    // event loop runs.
    auto holdUpArrow = [](QSpinBox* spin) {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_SpinBoxUp;
        const QRect up =
            spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
        QWindow* window = test::windowOf(spin);
        ASSERT_NE(window, nullptr);
        QTest::mousePress(window, Qt::LeftButton, {}, test::inWindow(spin, up.center()));
        // Long enough for a repeating spin box to make at least three steps, which the check on
        // the point count relies on. A shorter wait could let the single-step check pass for the
        // wrong reason.
        QTest::qWait(1200);
        QTest::mouseRelease(window, Qt::LeftButton, {}, test::inWindow(spin, up.center()));
    };
    holdUpArrow(control<QSpinBox>(6, "Колонка"));
    EXPECT_EQ(settings_->get(kScaleHatchingColumn), 21);
    // The point count is a plain spin box, which repeats.
    holdUpArrow(control<QSpinBox>(kSectionEditorPage, "Количество точек на линии"));
    // From 20 the value must reach 23 or more, so one step or two do not count as repeating.
    EXPECT_GT(settings_->get(kCountPolylinePoints), 22);
}

TEST_F(DialogTest, ControlsFollowTheChoiceTheyDependOn)
{
    settings_->set(kIsSetTimer, false);
    settings_->set(kTimer, 25);
    settings_->set(kIsColorPatternIgk, false);
    settings_->set(kIsPatternSectionActivated, false);
    settings_->set(kIsPatternSectionColorCheck, true);
    openDialog();

    // The check box and the spin box share one group title; control() tells them apart by type.
    // The disabled box must still show the stored 25 and not fall back to a default.
    auto* minutes = control<QSpinBox>(kCommonPage, "Автоматическое сохранение проекта каждые");
    EXPECT_FALSE(minutes->isEnabled());
    EXPECT_EQ(minutes->value(), 25);
    press(control<QCheckBox>(kCommonPage, "Автоматическое сохранение проекта каждые"));
    EXPECT_TRUE(minutes->isEnabled());

    // The column hatch colours: twelve controls, all off, then all on.
    QGroupBox* hatch = group(kIgkPage, kSoilColours);
    auto soilControls = [hatch] {
        QList<QWidget*> controls;
        for (QLabel* label : hatch->findChildren<QLabel*>())
            controls << label;
        for (QPushButton* button : hatch->findChildren<QPushButton*>())
            controls << button;
        return controls;
    };
    // Fixes the number before the loops, because a loop over an empty list would pass without
    // checking anything.
    ASSERT_EQ(soilControls().size(), 12);
    for (QWidget* widget : soilControls())
        EXPECT_FALSE(widget->isEnabled());
    press(control<QCheckBox>(kIgkPage, kSoilColours));
    EXPECT_TRUE(settings_->get(kIsColorPatternIgk));
    for (QWidget* widget : soilControls())
        EXPECT_TRUE(widget->isEnabled());

    // Automatic hatching enables its colour switch, which keeps its mark and key meanwhile.
    auto* ownColour = control<QCheckBox>(kPatternPage, "Разрез", 1);
    EXPECT_FALSE(ownColour->isEnabled());
    EXPECT_TRUE(ownColour->isChecked());
    press(control<QCheckBox>(kPatternPage, "Разрез", 0));
    EXPECT_TRUE(ownColour->isEnabled());
    EXPECT_TRUE(settings_->get(kIsPatternSectionColorCheck));
    // Here the switch lies in another group, so the whole colour group is disabled. On the column
    // page the check box sits inside the group it governs, so there the labels and buttons are
    // switched one by one.
    QGroupBox* legendColours = group(kPatternPage, kSoilColours);
    EXPECT_FALSE(legendColours->isEnabled());
    press(control<QCheckBox>(kPatternPage, "Условные обозначения"));
    EXPECT_TRUE(legendColours->isEnabled());
}

// The stored colour and the sample part ways on purpose: black goes into the settings, while the
// sample remembers the user's colour. The same rule is checked on three pages, each with its own
// pair of keys.
TEST_F(DialogTest, BlackBackgroundStoresBlackWhileTheSampleKeepsItsColour)
{
    struct Case
    {
        int page;
        const BackgroundSettings& keys;
    };
    for (const Case& item : {Case{kSectionPage, kSectionBackground}, Case{kIgkPage, kIgkBackground},
                             Case{kSectionEditorPage, kSectionEditorBackground}}) {
        SCOPED_TRACE(item.page);
        settings_->set(item.keys.mode, int(BackgroundMode::Chosen));
        settings_->set(item.keys.colour, 40, 50, 60);
        openDialog();
        const QList<QRadioButton*> modes = group(item.page, "Цвет фона")->findChildren<QRadioButton*>();
        // value(0) yields null for an empty list where at(0) would stop the program, so a missing
        // sample ends in the assertion below.
        auto* sample = group(item.page, "Цвет фона")->findChildren<QLabel*>().value(0);
        auto* choose = control<QPushButton>(item.page, "Цвет фона");
        ASSERT_TRUE(sample && choose && modes.size() == 2);
        EXPECT_TRUE(choose->isEnabled());

        press(modes.at(0));
        EXPECT_EQ(settings_->get(item.keys.colour), QColor(0, 0, 0));
        EXPECT_FALSE(choose->isEnabled());
        EXPECT_FALSE(sample->isEnabled());
        // Going back to the chosen mode restores the mode and the button but not the colour. With
        // 40, 50, 60 stored at first, the settings now hold "chosen" together with black, and the
        // sample still shows 40, 50, 60.
        press(modes.at(1));
        EXPECT_EQ(settings_->get(item.keys.mode), int(BackgroundMode::Chosen));
        EXPECT_TRUE(choose->isEnabled());
        EXPECT_EQ(sample->palette().color(QPalette::Window), QColor(40, 50, 60));
        EXPECT_EQ(settings_->get(item.keys.colour), QColor(0, 0, 0)) << "until a colour is chosen";
    }
}

// The first button is the 2011 standard, stored as 0, and the second the 1995 one, stored as 1. A
// click on either language stores 1; the language then decides whether 2011 may be picked again.
TEST_F(DialogTest, EveryReportLanguageClickChoosesThe1995Standard)
{
    struct Case
    {
        // Stored under kIsShowTypeObject: true stands for no open project, and only then may a
        // standard be chosen.
        bool noProject;
        int language;
        int standard;
        int clicked;
        bool enabled2011Before;
        bool enabled2011After;
    };
    const std::vector<Case> cases = {
        {true, 0, 0, 1, true, false},   // Ukrainian reports know only the 1995 standard
        {true, 1, 0, 0, false, true},   // back to Russian: both offered, 1995 stays
        {true, 0, 0, 0, true, true},    // the language already chosen counts too
        {false, 0, 0, 1, false, false}, // with a project open neither can be chosen
    };
    for (const Case& item : cases) {
        SCOPED_TRACE("language " + std::to_string(item.language) + " clicked " +
                     std::to_string(item.clicked));
        settings_->set(kIsShowTypeObject, item.noProject);
        settings_->set(kReportLanguage, item.language);
        settings_->set(kGranGostLaboratory, item.standard);
        openDialog();
        const QList<QRadioButton*> standards =
            group(kLaboratoryPage, kStandardGroup)->findChildren<QRadioButton*>();
        ASSERT_EQ(standards.size(), 2);
        EXPECT_EQ(standards.at(0)->isEnabled(), item.enabled2011Before);
        EXPECT_EQ(standards.at(1)->isEnabled(), item.noProject);
        // Each row stores standard 0, so a mark on 1995 at opening comes from the Ukrainian
        // language alone. In the second row the page shows 1995 while the settings still say 0.
        EXPECT_EQ(standards.at(1)->isChecked(), item.language == 1);
        EXPECT_EQ(settings_->get(kGranGostLaboratory), item.standard) << "opening wrote the standard";

        // In the third row the button is already checked, so Qt emits clicked() but not toggled().
        // The page has to react to the click for the standard to change there.
        press(group(kCommonPage, "Язык отчетных документов")->findChildren<QRadioButton*>().at(item.clicked));
        EXPECT_EQ(settings_->get(kReportLanguage), item.clicked);
        EXPECT_EQ(settings_->get(kGranGostLaboratory), 1);
        EXPECT_TRUE(standards.at(1)->isChecked());
        EXPECT_EQ(standards.at(0)->isEnabled(), item.enabled2011After);
    }
}

TEST_F(DialogTest, TheObjectTypeIsChosenOnlyWithoutAProject)
{
    settings_->set(kIsShowTypeObject, false);
    openDialog();
    EXPECT_FALSE(control<QRadioButton>(kTypeDesignPage, "Площадной")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(kTypeDesignPage, "Линейный")->isEnabled());
}

// The two boxes act like radio buttons: unchecking one checks the other, so one cursor is always
// chosen. The text field, the slider and the stored size follow one another.
TEST_F(DialogTest, TheCursorBoxesAreOneChoiceAndTheSliderBoundsTheSize)
{
    settings_->set(kIsArrow, true);
    settings_->set(kCrosshairSizeSectionEditor, 40);
    openDialog();
    auto* arrow = control<QCheckBox>(kSectionEditorPage, "Стрелка");
    auto* crosshair = control<QCheckBox>(kSectionEditorPage, "Размер перекрестия");
    auto* size = control<QLineEdit>(kSectionEditorPage, "Размер перекрестия");
    auto* slider = control<QSlider>(kSectionEditorPage, "Размер перекрестия");
    EXPECT_TRUE(arrow->isChecked());
    EXPECT_FALSE(crosshair->isChecked());
    // At opening the size controls are enabled even though the arrow is chosen. They are switched
    // off only once a press turns the arrow on.
    EXPECT_TRUE(slider->isEnabled()) << "the size controls start enabled";
    EXPECT_EQ(size->text(), "40");
    EXPECT_EQ(slider->value(), 40);

    press(arrow);
    EXPECT_FALSE(settings_->get(kIsArrow));
    EXPECT_TRUE(crosshair->isChecked());
    EXPECT_TRUE(slider->isEnabled());
    press(crosshair);
    EXPECT_TRUE(settings_->get(kIsArrow));
    EXPECT_TRUE(arrow->isChecked());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(size->isEnabled());
    // Chooses the crosshair again, since the typing below needs an enabled size field.
    press(crosshair);

    struct Typed
    {
        QString text;
        int stored;
        QString shown;
    };
    // A typed size beyond the slider is held at 100, also when the slider stands there already.
    ASSERT_TRUE(test::focusByClick(size));
    // An empty field counts as 1 but stays empty, so that the user can clear it and type on. A
    // leading zero is dropped: "07" stores 7 and the text becomes "7".
    for (const Typed& typed : {Typed{"250", 100, "100"}, Typed{"1000", 100, "100"}, Typed{"", 1, ""},
                               Typed{"7", 7, "7"}, Typed{"07", 7, "7"}}) {
        SCOPED_TRACE(typed.text.toStdString());
        size->selectAll();
        // Clears the former text so that the new one is not added to it. For the empty case this
        // key alone brings the value to 1.
        EXPECT_TRUE(test::key(size, Qt::Key_Delete));
        EXPECT_TRUE(test::type(size, typed.text));
        EXPECT_EQ(settings_->get(kCrosshairSizeSectionEditor), typed.stored);
        EXPECT_EQ(slider->value(), typed.stored);
        EXPECT_EQ(size->text(), typed.shown);
    }
    // A move of the slider by code emits valueChanged() as a drag does, and both the setting and
    // the text must follow.
    slider->setValue(55);
    EXPECT_EQ(settings_->get(kCrosshairSizeSectionEditor), 55);
    EXPECT_EQ(size->text(), "55");
}

TEST_F(DialogTest, AClickOnAFolderMakesItTheProjectsFolder)
{
    QDir(home_.path()).mkpath("Работа/Проекты");
    const QString work = QDir(home_.path()).filePath("Работа");
    openDialog();
    auto* tree = showPage(kProjectsPage)->findChild<QTreeView*>();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);

    struct Case
    {
        QString folder;
        QString stored;
    };
    // The folders run from the outermost inwards. Each click must store the path and also open the
    // folder in the tree.
    for (const Case& item : {Case{"/", "/"}, Case{work, work}, Case{work + "/Проекты", work + "/Проекты"}}) {
        SCOPED_TRACE(item.folder.toStdString());
        const QModelIndex index = model->index(item.folder);
        ASSERT_TRUE(index.isValid());
        // Opens the parents and scrolls the row into view; without it visualRect() may be empty or
        // lie outside the viewport and the click would miss.
        tree->scrollTo(index);
        EXPECT_TRUE(test::clickAt(tree->viewport(), tree->visualRect(index).center()));
        EXPECT_EQ(settings_->get(kProjectPath), item.stored.toStdWString());
        EXPECT_TRUE(tree->isExpanded(index));
    }
}

// No folder is clicked here: the keys alone move the current row, and accepting the dialog must
// store that row.
TEST_F(DialogTest, TheFolderHighlightedByTheKeysIsTheOneOkStores)
{
    const QDir work(QDir(home_.path()).filePath("Работа"));
    for (const char* name : {"А", "Б", "В"})
        ASSERT_TRUE(work.mkpath(QString::fromUtf8(name)));
    const QString start = work.filePath("Б");
    settings_->set(kProjectPath, start.toStdWString());
    openDialog();
    auto* tree = showPage(kProjectsPage)->findChild<QTreeView*>();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    const QModelIndex parent = model->index(work.path());
    // QFileSystemModel reads folders in the background, so the rows arrive some time after the
    // dialog is shown. Keys sent earlier would find no neighbouring folders to move to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(parent) == 3; }, 5000));
    ASSERT_EQ(model->filePath(tree->currentIndex()), start);

    // Each key moves the highlight among the folders; Return then takes OK.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
        EXPECT_TRUE(test::key(tree, key));
        // Current index and selection are separate in Qt, so both are checked: the row the keys
        // reach must also be the one the user sees highlighted.
        EXPECT_TRUE(tree->selectionModel()->isSelected(tree->currentIndex()));
        EXPECT_EQ(tree->currentIndex().parent(), parent);
    }
    const QString highlighted = model->filePath(tree->currentIndex());
    // In name order, Down, Up, Down from the middle folder leads to the third, back, and to the
    // third again. Ending on the start would let the last check pass without any change.
    EXPECT_NE(highlighted, start);
    // The key is arranged beforehand because exec() does not return until the dialog closes.
    test::keyLater(dialog_, Qt::Key_Return);
    EXPECT_EQ(dialog_->exec(), QDialog::Accepted);
    EXPECT_EQ(settings_->get(kProjectPath), highlighted.toStdWString());
}

} // namespace
} // namespace kv
