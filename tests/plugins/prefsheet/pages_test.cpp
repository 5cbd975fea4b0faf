// Every control of the settings pages shows the value stored under its key when the dialog opens,
// and stores each change at once.

#include "dialog_fixture.h"
#include "support/window_input.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <vector>

namespace kv {
namespace {

// Drives the settings dialog as a user would and checks that each widget and its settings key
// agree. Tables pair a control's place with the key it is bound to. A test writes the keys through
// settings_, calls openDialog(), finds the widget by page, group title and index, acts on it with
// clicks or key presses, and reads the key back without pressing OK. Stored values have to be set
// before openDialog(), since the checks expect the widgets to show them from the start. The
// enumerators are the page numbers passed to control() and group().
enum Page {
    Projects = 0,
    Common = 1,
    TypeDesign = 2,
    Section = 3,
    PatternSection = 4,
    Profiles = 5,
    ScaleHatching = 6,
    DigitalModel = 7,
    Laboratory = 8,
    Static = 9,
    Ige = 10,
    Igk = 11,
    Subsidence = 12,
    SectionEditor = 13
};

// Address of one control. Titles such as "Цвет фона" occur on several pages, so the page is part
// of it. The widget type is not: the caller gives it as the template argument of control().
struct Place
{
    int page;
    QString group;
    // Tells apart controls of one type that share a page and a title. A row that leaves it out
    // means the first one.
    int index = 0;
};

// Text for SCOPED_TRACE, so that a failure inside a loop names its row, for example: page 3, group
// "Цвет фона", control 0.
std::string describe(const Place& place)
{
    return "page " + std::to_string(place.page) + ", group \"" + place.group.toStdString() + "\", control " +
           std::to_string(place.index);
}

struct CheckCase
{
    Place place;
    // A reference, so the setting has to outlive the table; a temporary must not be given here.
    const Setting<bool>& key;
};

TEST_F(DialogTest, CheckBoxesShowTheirKeyAndStoreEveryClick)
{
    const std::vector<CheckCase> cases = {
        {{Common, "Автоматическое сохранение проекта каждые"}, kIsSetTimer},
        {{Common, "Генерация log файлов (для разработчика)"}, kIsLog},
        {{Section, "Простановка наименований ИГЭ возле скважины"}, kIsNameIgeNearHoleSection},
        {{Section, "<Синяя> отметка уровня воды на разрезе"}, kIsBlueLabelSection},
        {{Section, "Соединительная линия между уровнями воды на разрезе"}, kIsBlueLineSection},
        {{Section, "Построение <скелета> разреза"}, kIsSceletonSection},
        {{Section, "Построение разреза без <линз>"}, kIsLensesSection},
        {{Section, "Простановка номера пробы по реестру проб"}, kIsNumberTestsSection},
        {{Section, "Формировать графики статического зондирования"}, kIsStaticGraphSection},
        {{Section, "Отрисовка выбранным цветом"}, kIsStaticGraphColorCheckSection},
        {{PatternSection, "Разрез", 0}, kIsPatternSectionActivated},
        {{PatternSection, "Разрез", 1}, kIsPatternSectionColorCheck},
        {{PatternSection, "Условные обозначения"}, kIsPatternSectionConventionsColor},
        {{Profiles, "Простановка номера пробы по реесту проб"}, kIsNumberTestsProfile},
        {{Profiles, "Формировать графики статического зондирования"}, kIsStaticGraphProfileCheck},
        {{Profiles, "Отрисовка выбранным цветом"}, kIsStaticGraphChoosedProfileColor},
        {{Laboratory, "Масштабирование графиков гранулометрического состава"}, kIsScaleGranGraphLaboratory},
        {{Laboratory, "Сохранение последнего выбранного метода компрессионного"},
         kIsSaveLastMethodLaboratory},
        {{Laboratory, "Сглаживать графики кубическим сплайном", 0}, kIsSmoothingGranLaboratory},
        {{Laboratory, "Сглаживать графики кубическим сплайном", 1}, kIsSmoothingSwellingLaboratory},
        {{Static, ""}, kIsBlueLabelStatic},
        {{Static, "Цвет графика"}, kIsColorGraphStatic},
        {{Ige, "Генерация нормативных и расчетных значений о начальных"}, kIsValuesSwellIge},
        {{Ige, "Включать вычисления нормативных и расчетных значений угла"}, kIsValuesAngleFrictionIge},
        {{Ige, "Включать вычисления нормативных и расчетных значений модулей"}, kIsValuesModulDefIge},
        {{Ige, "Включать вычисления удельного веса"}, kIsValuesGravityIge},
        {{Ige, "Кумулятивная кривая гранулометрического состава для кажого ИГЭ", 0}, kIsGranCurveCheckIge},
        {{Ige, "Кумулятивная кривая гранулометрического состава для кажого ИГЭ", 1}, kIsGranCurveSplainIge},
        {{Ige, "Генерация <частных> значений для кажого ИГЭ"}, kIsGenManualValuesCheckIge},
        {{Igk, "<Синяя> отметка уровня воды"}, kIsBlueLabelIgk},
        {{Igk, "Цвет для штриховки ( если не создана стратиграфия )"}, kIsColorPatternIgk},
        {{Igk, "Цвет графика"}, kIsColorGraphIgk},
        {{Igk, "Простановка номера пробы по реестру проб"}, kIsNumberTestsIgk},
        {{Igk, "Закрывать файл после формирования если выбран режим <все>"}, kIsCloseFileIgk},
        {{Igk, "Формировать все колонки в один файл"}, kIsFormColIgk},
        {{Subsidence, "Сглаживать графические зависимости кубическим сплайном"}, kIsSmoothingGraphSubsidence},
        {{SectionEditor, "Формируемые разрезы в редактор"}, kIsSectionEditorActivated},
        {{SectionEditor, "Разрезы редактируются локально"}, kIsSectionEditorLocal},
        {{SectionEditor, "Показывать штриховку контуров"}, kIsShowHatch},
    };
    // Stored values unlike the defaults show that each box reads its own key.
    for (const CheckCase& item : cases)
        settings_->set(item.key, !item.key.defaultValue);
    // One dialog serves all rows, so every key is already inverted when it opens. A box bound to a
    // neighbour's key is caught by the presses below, which would change the wrong key.
    openDialog();

    for (const CheckCase& item : cases) {
        SCOPED_TRACE(describe(item.place));
        auto* box = control<QCheckBox>(item.place.page, item.place.group, item.place.index);
        // Ends the test here when the place matches nothing, before the pointer is used.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), !item.key.defaultValue);
        // With a default of false the key starts at true and the box checked. The first press
        // stores false, the second stores true again. Both directions are covered, and the key is
        // left as the later rows expect it.
        press(box);
        EXPECT_EQ(settings_->get(item.key), item.key.defaultValue);
        press(box);
        EXPECT_EQ(settings_->get(item.key), !item.key.defaultValue);
    }
}

// One key press on one spin box: the dialog opens with `stored` in the key, `step` is pressed
// once, and `expected` has to be in the key straight afterwards.
struct SpinCase
{
    Place place;
    const Setting<int>& key;
    int stored;
    Qt::Key step;
    int expected;
};

TEST_F(DialogTest, SpinBoxesShowTheirKeyAndStoreEveryStep)
{
    const QString oneFile = "Формировать все колонки в один файл";
    // Most rows sit at an end of the range, where the boxes differ. Up from 60 in kTimer stores 1,
    // and Down from 10 in kScaleHatchingSection stores 50, so these go round to the other end.
    // kCountPolylinePoints stops instead: Up from 50 leaves 50. The rows from 20 to 21, 30 to 29
    // and 7 to 6 show a plain step of one.
    const std::vector<SpinCase> cases = {
        {{Common, "Автоматическое сохранение проекта каждые"}, kTimer, 60, Qt::Key_Up, 1},
        {{Section, "Условные обозначения"}, kConventionsCellHeightSection, 50, Qt::Key_Up, 5},
        {{ScaleHatching, "Колонка"}, kScaleHatchingColumn, 50, Qt::Key_Up, 10},
        {{ScaleHatching, "Разрез"}, kScaleHatchingSection, 10, Qt::Key_Down, 50},
        {{ScaleHatching, "Нанесение геологии", 0}, kScaleHatchingLongitudinalProfile, 20, Qt::Key_Up, 21},
        {{ScaleHatching, "Нанесение геологии", 1}, kScaleHatchingTransverseProfile, 30, Qt::Key_Down, 29},
        {{Igk, oneFile}, kFormColNumberColIgk, 10, Qt::Key_Up, 2},
        {{SectionEditor, "Количество точек на линии"}, kCountPolylinePoints, 7, Qt::Key_Down, 6},
        {{SectionEditor, "Количество точек на линии"}, kCountPolylinePoints, 50, Qt::Key_Up, 50},
    };
    // Switches on the check box that shares its group with the kTimer spin box. It has to be set
    // before a dialog opens, and a disabled spin box would take no key press.
    settings_->set(kIsSetTimer, true);
    for (const SpinCase& item : cases) {
        SCOPED_TRACE(describe(item.place) + " from " + std::to_string(item.stored));
        settings_->set(item.key, item.stored);
        // Each row opens a dialog of its own, because a key may come twice with different stored
        // values, as kCountPolylinePoints does with 7 and 50.
        openDialog();
        auto* spin = control<QSpinBox>(item.place.page, item.place.group, item.place.index);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->value(), item.stored);
        EXPECT_TRUE(test::key(spin, item.step));
        // Read while the dialog is still open: the step itself has to store the value, not OK.
        EXPECT_EQ(settings_->get(item.key), item.expected);
    }
}

TEST_F(DialogTest, DecimalSpinBoxesStayWithinTheirRange)
{
    // Has no page, since every row belongs to SectionEditor.
    struct Case
    {
        QString group;
        const Setting<double>& key;
        double stored;
        Qt::Key step;
        double expected;
    };
    // Both boxes step by 0.1 and stop at their ends. The layer thickness goes from 0.5 to 0.6 but
    // stays at 1.0 on Up and at 0.1 on Down. The distance between holes goes from 5.0 to 5.1 and
    // stays at 1.0 and at 10.0.
    const std::vector<Case> cases = {
        {"Мощность слоя не менее", kPowerSectionEditor, 0.5, Qt::Key_Up, 0.6},
        {"Мощность слоя не менее", kPowerSectionEditor, 1.0, Qt::Key_Up, 1.0},
        {"Мощность слоя не менее", kPowerSectionEditor, 0.1, Qt::Key_Down, 0.1},
        {"Минимальное расстояние между скважинами не менее", kDistanceSectionEditor, 5.0, Qt::Key_Up, 5.1},
        {"Минимальное расстояние между скважинами не менее", kDistanceSectionEditor, 1.0, Qt::Key_Down, 1.0},
        {"Минимальное расстояние между скважинами не менее", kDistanceSectionEditor, 10.0, Qt::Key_Up, 10.0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.group.toStdString() + " from " + std::to_string(item.stored));
        settings_->set(item.key, item.stored);
        openDialog();
        auto* spin = control<QDoubleSpinBox>(SectionEditor, item.group);
        ASSERT_NE(spin, nullptr);
        EXPECT_DOUBLE_EQ(spin->value(), item.stored);
        EXPECT_TRUE(test::key(spin, item.step));
        // The result of a step is compared with a tolerance, because adding 0.1 to a binary
        // fraction need not give exactly the double written in the table.
        EXPECT_NEAR(settings_->get(item.key), item.expected, 1e-9);
    }
}

/// The user's locale while it lives; the dialog built meanwhile writes its numbers so.
struct UserLocale
{
    // Widgets take their locale from the default when they are created, so this object has to
    // exist before openDialog() is called.
    explicit UserLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // Sets the C locale, not the one that was in force before. An outer object's locale therefore
    // does not come back when an inner one ends.
    ~UserLocale() { QLocale::setDefault(QLocale::c()); }
};

TEST_F(DialogTest, DecimalSpinBoxesTakeThePointAndTheCommaUnderEitherLocaleAndOkKeepsTheValue)
{
    const QString distance = "Минимальное расстояние между скважинами не менее";
    struct Case
    {
        QLocale::Language language;
        QString group;
        QString typed;
        double stored;
    };
    // Both decimal marks are typed under both languages, and 3.5 has to come out each time. Under
    // a strict locale one of the marks would be refused or read as a group separator. The 0.25 row
    // also shows that a second decimal is not rounded away.
    const std::vector<Case> cases = {
        {QLocale::Russian, distance, "3.5", 3.5},
        {QLocale::Russian, distance, "3,5", 3.5},
        {QLocale::English, distance, "3,5", 3.5},
        {QLocale::English, distance, "3.5", 3.5},
        {QLocale::Russian, "Мощность слоя не менее", "0.25", 0.25},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(QLocale::languageToString(item.language).toStdString() + " " + item.typed.toStdString());
        // Lives until the end of the loop body, so it covers building the dialog, typing and
        // exec(), and the next row starts from the C locale.
        const UserLocale locale{QLocale(item.language)};
        openDialog();
        // Looks at all decimal spin boxes of the dialog, not just the one typed into, so a new box
        // of the plain Qt class fails here. inherits() compares class names at run time and needs
        // no header of that class.
        for (QDoubleSpinBox* spin : dialog_->findChildren<QDoubleSpinBox*>())
            EXPECT_TRUE(spin->inherits("kv::DecimalSpinBox")) << "every decimal spin box takes both marks";
        auto* spin = control<QDoubleSpinBox>(SectionEditor, item.group);
        ASSERT_NE(spin, nullptr);
        // The keys that follow are meant for the box with the focus, and Tab below can only take
        // away a focus that was given first.
        ASSERT_TRUE(test::focusByClick(spin));
        // Selects the number already shown, so that the typed text replaces it instead of being
        // inserted into it.
        EXPECT_TRUE(test::key(spin, Qt::Key_A, Qt::ControlModifier));
        EXPECT_TRUE(test::type(spin, item.typed));
        // Leaving the box ends the edit and makes the box read its text, so value() below is the
        // finished number.
        EXPECT_TRUE(test::key(spin, Qt::Key_Tab));
        EXPECT_DOUBLE_EQ(spin->value(), item.stored);
        // Has to be queued before exec(), which does not return until the dialog closes. Return
        // then arrives inside the dialog's own event loop and accepts it.
        test::keyLater(dialog_, Qt::Key_Return);
        EXPECT_EQ(dialog_->exec(), QDialog::Accepted);
        // The row holds no key, so the key follows from the group: `distance` has its own, and any
        // other title is taken for the layer thickness. A row for a third box needs a further case
        // here.
        EXPECT_DOUBLE_EQ(
            settings_->get(item.group == distance ? kDistanceSectionEditor : kPowerSectionEditor),
            item.stored);
    }
}

/// Picks a row of the combo box's list as the user does.
void pickRow(QComboBox* combo, int row)
{
    // The list has to be open first, because Return is sent to the list and not to the combo box.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    // Only moves the highlight inside the list; the combo box takes the row when Return is pressed
    // on it.
    list->setCurrentIndex(list->model()->index(row, 0));
    EXPECT_TRUE(test::key(list, Qt::Key_Return));
}

TEST_F(DialogTest, CombosStoreTheChosenItem)
{
    struct Case
    {
        Place place;
        const Setting<int>& key;
        // May be a number that no item has. With 5 stored in kStaticGraphProfileValues nothing is
        // current, so `shown` is -1.
        int stored;
        int shown; // the current item when the page opens
        int picked;
    };
    const QString zone = "Формировать графики статического зондирования";
    const std::vector<Case> cases = {
        {{Section, zone}, kStaticGraphSectionValues, 2, 2, 1},
        {{Profiles, zone}, kStaticGraphProfileValues, 1, 1, 0},
        {{Profiles, zone}, kStaticGraphProfileValues, 5, -1, 2},
        // The systems offer one item: it is shown whatever is stored, and picking it stores 0.
        {{Profiles, "Система создания продольного профиля"}, kLongitudinalProfile, 3, 0, 0},
        {{Profiles, "Система создания поперечного профиля"}, kTransverseProfile, 3, 0, 0},
        {{DigitalModel, "Система создания цифровой модели"}, kDigitalModel, 3, 0, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(describe(item.place) + " from " + std::to_string(item.stored));
        settings_->set(item.key, item.stored);
        openDialog();
        auto* combo = control<QComboBox>(item.place.page, item.place.group);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentIndex(), item.shown);
        // Matters most where `shown` differs from `stored`: with 3 stored and item 0 shown, the
        // key must remain 3 until the user picks something.
        EXPECT_EQ(settings_->get(item.key), item.stored) << "opening wrote the key";
        // In the one-item rows the picked item is already current, and 0 still has to replace the
        // stored 3. A handler that ran only when the current index changes would miss this.
        pickRow(combo, item.picked);
        EXPECT_EQ(settings_->get(item.key), item.picked);
    }
}

struct RadioCase
{
    Place place;
    const Setting<int>& key;
    // Position in this list matches the position of the button, and the value is what the key
    // receives. For kCompressionInputUnit the first button stores 1 and the second 2. The click
    // loop below expects exactly two codes in a row.
    std::vector<int> codes; // of the group's buttons, in order
};

TEST_F(DialogTest, RadioButtonsStoreTheirCode)
{
    const std::vector<RadioCase> cases = {
        {{Common, "Язык отчетных документов"}, kReportLanguage, {0, 1}},
        {{Section, "Контур для наименования ИГЭ"}, kFormConturIgeSection, {0, 1}},
        {{Section, "Цвет фона"}, kBackgroundSection, {0, 1}},
        {{Laboratory, "Тип вводимых данных для компрессионных испытаний"}, kCompressionInputUnit, {1, 2}},
        {{Laboratory, "Испытания образца по гранулометрическому составу согласно"},
         kGranGostLaboratory,
         {0, 1}},
        {{Static, "Тип графика"}, kTypeGraphStatic, {0, 1}},
        {{Static, "Сетка на графике"}, kGridGraphStatic, {0, 1}},
        {{Static, "Контур для наименования ИГЭ"}, kIgeConturStatic, {0, 1}},
        {{Static, "Тип генерации отчетного документа"}, kTypeDocStatic, {0, 1}},
        {{Igk, "Сетка на графике статического зондирования"}, kGridGraphIgk, {0, 1}},
        {{Igk, "Цвет фона"}, kBackgroundIgk, {0, 1}},
        {{Igk, "Раположение геоиндекса"}, kKvIndexIgk, {0, 1}},
        {{SectionEditor, "Цвет фона"}, kBackgroundSectionEditor, {0, 1}},
    };
    for (const RadioCase& item : cases) {
        SCOPED_TRACE(describe(item.place));
        // Has to come before the next line. In the first row item.key is kReportLanguage itself,
        // and its own code must be the one that remains.
        settings_->set(kReportLanguage, int(Language::Russian)); // Ukrainian reports offer one standard
        settings_->set(item.key, item.codes.back());
        openDialog();
        const QList<QRadioButton*> buttons =
            group(item.place.page, item.place.group)->findChildren<QRadioButton*>();
        // Guards the at() calls below, and catches a button added to the group without a code in
        // the table.
        ASSERT_EQ(buttons.size(), int(item.codes.size()));
        EXPECT_TRUE(buttons.back()->isChecked());
        // Each click stores its code; clicking the checked button again stores it again.
        for (int index : {0, 1, 1}) {
            // No button has the code -1, so finding the right code afterwards proves that this
            // click wrote it. Without this the second click on button 1 would pass even if it
            // stored nothing.
            settings_->set(item.key, -1);
            press(buttons.at(index));
            EXPECT_EQ(settings_->get(item.key), item.codes.at(index));
            EXPECT_TRUE(buttons.at(index)->isChecked());
            // With two buttons, 1 - index is the other one: 1 for index 0 and 0 for index 1.
            EXPECT_FALSE(buttons.at(1 - index)->isChecked());
        }
    }
}

// Qt makes radio buttons exclude each other by themselves only among children of one parent.
// "Площадной" and "Линейный" are found under separate group titles, so each has to be seen to
// uncheck the other.
TEST_F(DialogTest, ChoicesInSeparateGroupsAreOneChoice)
{
    // Code 1 belongs to "Площадной" and 2 to "Линейный". The subsidence methods count from 0, so
    // the 2 stored below checks the third button.
    settings_->set(kTypeObject, 1);
    settings_->set(kTypeCalcSubsidence, 2);
    openDialog();
    auto* area = control<QRadioButton>(TypeDesign, "Площадной");
    auto* linear = control<QRadioButton>(TypeDesign, "Линейный");
    EXPECT_TRUE(area->isChecked());
    press(linear);
    EXPECT_EQ(settings_->get(kTypeObject), 2);
    EXPECT_FALSE(area->isChecked());
    press(area);
    EXPECT_EQ(settings_->get(kTypeObject), 1);

    const QList<QRadioButton*> methods =
        group(Subsidence, "Текущий метод рассчета")->findChildren<QRadioButton*>();
    // The middle button exists but is disabled, so it still counts here and keeps the third method
    // at index 2.
    ASSERT_EQ(methods.size(), 3);
    EXPECT_TRUE(methods.at(2)->isChecked());
    EXPECT_FALSE(methods.at(1)->isEnabled()) << "the one-curve method is not offered";
    press(methods.at(0));
    EXPECT_EQ(settings_->get(kTypeCalcSubsidence), 0);
    EXPECT_FALSE(methods.at(2)->isChecked());
}

TEST_F(DialogTest, StoredCodesThatNoButtonHasCheckNone)
{
    // None of the three values is a code of its group: kTypeObject uses 1 and 2,
    // kCompressionInputUnit 1 and 2, kGranGostLaboratory 0 and 1. The page must show that nothing
    // matches instead of checking a button whose code is not stored.
    settings_->set(kTypeObject, 7);
    settings_->set(kCompressionInputUnit, 0);
    settings_->set(kGranGostLaboratory, 4);
    openDialog();
    EXPECT_FALSE(control<QRadioButton>(TypeDesign, "Площадной")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(TypeDesign, "Линейный")->isChecked());
    for (const QString title : {"Тип вводимых данных для компрессионных испытаний",
                                "Испытания образца по гранулометрическому составу согласно"})
        for (QRadioButton* button : group(Laboratory, title)->findChildren<QRadioButton*>())
            EXPECT_FALSE(button->isChecked()) << title.toStdString();
}

// The control at `place` is a push button, and its index counts the colour buttons under one
// title.
struct ColourCase
{
    Place place;
    const Setting<QColor>& key;
};

/// Answers the next colour dialog with `colour`, or cancels it when the colour is invalid.
void answerColourDialog(const QColor& colour, QColor* initial)
{
    // Only arms the answer; the body runs when the dialog appears, inside the press that follows.
    // `colour` is copied for that reason, while `initial` is a bare pointer whose target has to
    // live until then.
    onNextModal([colour, initial](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        *initial = dialog->currentColor();
        if (colour.isValid())
            dialog->setCurrentColor(colour);
        // Follows the same condition as above, so an invalid colour leaves the dialog's colour
        // alone and cancels it.
        test::answerByUser(dialog, colour.isValid());
    });
}

TEST_F(DialogTest, ColourButtonsStartAtTheSampleAndStoreTheChosenColour)
{
    const QString soils = "Цвет для штриховки ( если не создана стратиграфия )";
    const QString graph = "Отрисовка выбранным цветом";
    const std::vector<ColourCase> cases = {
        {{Section, graph, 0}, kStaticGraphColorForeheadColor},
        {{Section, graph, 1}, kStaticGraphColorSideColor},
        {{Section, "Цвет фона"}, kChooseBackgroundSectionColor},
        {{PatternSection, soils, 0}, kPatternSectionColorSand},
        {{PatternSection, soils, 1}, kPatternSectionColorLoam},
        {{PatternSection, soils, 2}, kPatternSectionColorSandyLoam},
        {{PatternSection, soils, 3}, kPatternSectionColorClay},
        {{Profiles, graph, 0}, kStaticGraphColorForeheadProfileColor},
        {{Profiles, graph, 1}, kStaticGraphColorSideProfileColor},
        {{Static, "Цвет графика", 0}, kStaticGraphColorForeheadStaticColor},
        {{Static, "Цвет графика", 1}, kStaticGraphColorSideStaticColor},
        {{Igk, soils, 0}, kPatternIgkColorSand},
        {{Igk, soils, 1}, kPatternIgkColorLoam},
        {{Igk, soils, 2}, kPatternIgkColorSandyLoam},
        {{Igk, soils, 3}, kPatternIgkColorClay},
        {{Igk, "Цвет графика", 0}, kStaticGraphColorForeheadIgkColor},
        {{Igk, "Цвет графика", 1}, kStaticGraphColorSideIgkColor},
        {{Igk, "Цвет фона"}, kChooseBackgroundIgkColor},
        {{SectionEditor, "Цвет фона"}, kChooseBackgroundSectionEditorColor},
    };
    // The buttons of the dependent colours are usable.
    settings_->set(kIsPatternSectionConventionsColor, true);
    settings_->set(kIsColorPatternIgk, true);
    // The background colours depend on a mode and not on a check box, so each view's mode is set
    // to Chosen before the dialog opens.
    for (const auto* view : kBackgroundSettings)
        settings_->set(view->mode, int(BackgroundMode::Chosen));
    // Each key starts at a colour of its own, so a sample or a button bound to another key shows.
    int shade = 0;
    for (const ColourCase& item : cases) {
        ++shade;
        // The first row gets (1, 2, 3), the second (2, 4, 6), the third (3, 6, 9). A channel ends
        // at 255, so three times the row number allows up to 85 rows.
        settings_->set(item.key, shade, 2 * shade, 3 * shade);
    }
    openDialog();

    // Starts again so that row n computes the colour it was given above. Both loops have to walk
    // the table in the same order.
    shade = 0;
    for (const ColourCase& item : cases) {
        SCOPED_TRACE(describe(item.place));
        ++shade;
        const QColor stored(shade, 2 * shade, 3 * shade);
        auto* button = control<QPushButton>(item.place.page, item.place.group, item.place.index);
        ASSERT_NE(button, nullptr);

        QColor initial;
        // Has to be armed before the press, which opens the modal dialog. `initial` holds the
        // dialog's starting colour once press() has returned.
        answerColourDialog(QColor(), &initial);
        press(button);
        EXPECT_EQ(initial, stored);
        EXPECT_EQ(settings_->get(item.key), stored) << "a cancelled dialog changed the key";

        // Red is 200 here and equals the small row number in the stored colours, so the chosen
        // colour cannot be mistaken for any stored one.
        const QColor chosen(200, 100 + shade, 50);
        answerColourDialog(chosen, &initial);
        press(button);
        EXPECT_EQ(settings_->get(item.key), chosen);
        // A third opening, cancelled again, serves only to read the colour at which the dialog
        // starts now.
        answerColourDialog(QColor(), &initial);
        press(button);
        EXPECT_EQ(initial, chosen) << "the sample did not take the chosen colour";
    }
}

} // namespace
} // namespace kv
