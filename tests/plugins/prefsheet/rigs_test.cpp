// The static-probing rigs of the open project, edited on the static-probing page.

#include "dialog_fixture.h"
#include "support/title_bar_close.h"
#include "support/window_input.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <vector>

namespace kv {
namespace {

// Edits the probing rigs through the list, buttons and fields of the static-probing page and
// compares the result with the project itself. RigEditorTest hands its project to the controller
// in SetUp(); a test then adds rigs, calls open(), which builds the dialog and finds the list, and
// only afterwards uses the helpers that click rows or type names. Edits reach the project at once,
// so they are read back while the dialog is open. A message box has to be announced with
// expectMessage() before the action that raises it. The last tests cover undoing everything
// without OK, and a dialog with no project.
constexpr int kStaticPage = 9;
const QString kRigGroup = "Список установок проекта";

// The fixed values differ from those of a new rig in every position, so a rig reset by mistake
// shows. The reading interval, 0.4, comes first here although its line edit is the last one on the
// page, field(5).
ProbeCalibration rig(const std::wstring& name, const std::wstring& kq, const std::wstring& date)
{
    return {L"0.4", kq, L"2.0", L"3.0", L"0.5", L"0.6", name, date};
}

// The rig name is part of the key under which a sounding is stored, and is read back as key.text.
// Renaming a rig therefore has to change the keys of its soundings.
TripleTextEntry soundingKey(const std::wstring& point, const std::wstring& rigName)
{
    return {point, 1, rigName, L"01.01.2019"};
}

/// Key presses that carry the characters of `text`, Cyrillic ones too.
void typeText(QWidget* widget, const QString& text)
{
    // An empty name has no characters to send, so Delete removes what is there. This clears the
    // whole text only if the caller has selected it.
    if (text.isEmpty()) {
        EXPECT_TRUE(test::key(widget, Qt::Key_Delete));
    }
    // A line edit inserts the text an event carries, whatever its key code, so Key_unknown serves
    // for every letter. One event for each character lets the field accept or refuse them singly.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

class RigEditorTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Done before any dialog is built. The controller gets a bare pointer while holder_ keeps
        // the project, so rigs that a test adds before open() are in the same object.
        controller_.project = project_.get();
    }

    // May be called several times in one test; list_ is looked up anew each time, because it
    // belongs to the dialog just opened. A failed ASSERT in a helper like this ends the helper,
    // not the test that called it.
    void open()
    {
        openDialog();
        ASSERT_TRUE(test::activate(dialog_));
        list_ = control<QListView>(kStaticPage, kRigGroup);
        ASSERT_NE(list_, nullptr);
    }

    /// Clicks the rig button through the dialog's window, so that it takes the focus as the
    /// user's click gives it.
    void click(QPushButton* target)
    {
        ASSERT_TRUE(target && target->isEnabled());
        ASSERT_TRUE(test::click(target));
    }

    // Finds the button by its visible text, within the rig group only. When there is none it
    // records a failure and returns null, which click() turns into a failure of its own.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* found : group(kStaticPage, kRigGroup)->findChildren<QPushButton*>())
            if (found->text() == text)
                return found;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    /// The line edits in the order KQ, KF, KS, ZQ, ZF, reading interval.
    QLineEdit* field(int index) const
    {
        QGroupBox* rigs = group(kStaticPage, kRigGroup);
        // Direct children only, because a date edit has a line edit inside it and the list opens
        // one for names; either would shift the numbering. value() gives null for an index out of
        // range.
        return rigs->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).value(index);
    }
    QDateEdit* date() const { return control<QDateEdit>(kStaticPage, kRigGroup); }

    // Names in the project's order. shownNames() gives the order of the list, and the two differ
    // after a rig is added in the middle.
    std::vector<std::wstring> rigNames() const
    {
        std::vector<std::wstring> names;
        for (const ProbeCalibration& item : project_->getProbeCalibrations())
            names.push_back(item.rigName);
        return names;
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < list_->model()->rowCount(); ++row)
            names << list_->model()->index(row, 0).data().toString();
        return names;
    }

    void clickRow(int row)
    {
        // visualRect() answers in coordinates of the viewport, so the click goes to the viewport
        // and not to the list itself.
        const QRect cell = list_->visualRect(list_->model()->index(row, 0));
        EXPECT_TRUE(test::clickAt(list_->viewport(), cell.center()));
    }

    /// Types the name into the open editor of the list and commits it with Enter.
    void typeName(const QString& name)
    {
        // Pending events run first, so that an editor whose opening was queued can be found.
        QApplication::processEvents();
        auto* editor = list_->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << "no name editor is open";
        // The typed name has to replace the old one, and with an empty name typeText() deletes
        // just the selection.
        editor->selectAll();
        typeText(editor, name);
        EXPECT_TRUE(test::key(editor, Qt::Key_Return));
        QApplication::processEvents();
        // The second round handles events that the first one left posted, so the list and the
        // project are settled before the caller looks at them.
        QApplication::processEvents();
    }

    /// The text of the message that the next action shows, which is then closed with `answer`.
    void expectMessage(const QString& text, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        // The callback runs after this method has returned, so it holds copies of the text and the
        // answer.
        onNextModal([text, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), text);
            test::clickLater(box->button(answer));
        });
    }

    ProjectHolder holder_;
    // Bound to a member of holder_, which therefore has to stay declared above it.
    Ref<DBProject>& project_ = holder_.project;
    // Null until open() has run; clickRow(), shownNames() and typeName() use it unchecked.
    QListView* list_ = nullptr;
};

TEST_F(RigEditorTest, AnEmptyListGetsTheFirstRigWithTheNewRigValues)
{
    open();
    EXPECT_TRUE(button("Добавить установку")->isEnabled());
    EXPECT_FALSE(button("Удалить установку")->isEnabled());
    EXPECT_FALSE(field(0)->isEnabled());

    // The first rig needs neither a chosen row nor a typed name: one click puts it into the
    // project as "ТЕСТ-K2".
    click(button("Добавить установку"));
    ASSERT_EQ(project_->getProbeCalibrations().size(), 1u);
    // Whole rigs are compared, in the order reading interval, KQ, KF, KS, ZQ, ZF, name, date.
    EXPECT_EQ(project_->getProbeCalibrations().front(),
              (ProbeCalibration{L"0.2", L"0.5", L"1.0", L"1.0", L"0.0", L"0.0", L"ТЕСТ-K2", L"01.01.2019"}));
    EXPECT_EQ(shownNames(), QStringList{"ТЕСТ-K2"});

    // With rigs and no row chosen, the place of a new rig is unknown.
    expectMessage("Необходимо выбрать установку, перед которой будет добавлена новая установка!");
    click(button("Добавить установку"));
    EXPECT_EQ(project_->getProbeCalibrations().size(), 1u);
}

TEST_F(RigEditorTest, TheChosenRigFillsTheFieldsAndTakesEveryEdit)
{
    project_->addProbeCalibration(rig(L"A", L"1.5", L"03.04.2020"));
    project_->addProbeCalibration(rig(L"B", L"7.0", L"05.06.2021"));
    // The short date of this locale is not the rigs' date format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    open();

    clickRow(1);
    EXPECT_TRUE(field(0)->isEnabled());
    EXPECT_EQ(field(0)->text(), "7.0");
    EXPECT_EQ(date()->date(), QDate(2021, 6, 5));
    // Filling the fields changes their contents, which must not count as an edit: a value
    // reformatted on display would show up here.
    EXPECT_EQ(project_->getProbeCalibrations().at(1), rig(L"B", L"7.0", L"05.06.2021"))
        << "showing wrote back";

    // A field takes two digits, a comma or point and one digit, and is stored as typed.
    field(0)->clear();
    // The field takes 1 and 2, refuses 3 where a mark is due, takes the comma and 4, and refuses
    // 5. That leaves "12,4", with the comma kept.
    typeText(field(0), "123,45");
    EXPECT_EQ(project_->getProbeCalibrations().at(1).kq, L"12,4");
    // Day 31 cannot be a month, so a date stored in the month-first order of the American locale
    // would be noticed.
    date()->setDate(QDate(2022, 12, 31));
    EXPECT_EQ(project_->getProbeCalibrations().at(1).date, L"31.12.2022");
    EXPECT_EQ(project_->getProbeCalibrations().at(0), rig(L"A", L"1.5", L"03.04.2020"));

    // The current rig follows the row reached with the keyboard.
    EXPECT_TRUE(test::key(list_, Qt::Key_Up));
    EXPECT_EQ(field(0)->text(), "1.5");
    field(5)->setText("0.3");
    // The interval of rig B is checked as well, since an edit sent to the row chosen before would
    // land there.
    EXPECT_EQ(project_->getProbeCalibrations().at(0).readingInterval, L"0.3");
    EXPECT_EQ(project_->getProbeCalibrations().at(1).readingInterval, L"0.4");
    // The default locale belongs to the whole process, so later tests would inherit the American
    // one.
    QLocale::setDefault(QLocale::c());
}

TEST_F(RigEditorTest, ANewRowBecomesARigWithTheNewRigValuesOrGoesWithoutAName)
{
    project_->addProbeCalibration(rig(L"A", L"1.5", L"03.04.2020"));
    project_->addProbeCalibration(rig(L"ТЕСТ-K2", L"7.0", L"05.06.2021"));
    open();

    clickRow(1);
    click(button("Добавить установку"));
    typeName("Пика");
    // The project appends the new rig at the end, while the list shows it before the row that was
    // chosen. The two orders are checked separately for that reason.
    EXPECT_EQ(rigNames(), (std::vector<std::wstring>{L"A", L"ТЕСТ-K2", L"Пика"}));
    EXPECT_EQ(project_->getProbeCalibrations().back(), newRig(L"Пика"));
    EXPECT_EQ(project_->getProbeCalibrations().at(1), rig(L"ТЕСТ-K2", L"7.0", L"05.06.2021"));
    EXPECT_EQ(shownNames(), (QStringList{"A", "Пика", "ТЕСТ-K2"})) << "shown where it was added";
    EXPECT_EQ(field(0)->text(), "0.5") << "the new rig is the current one";

    // A new row left without a name goes; so does one named like the placeholder's rig.
    clickRow(0);
    click(button("Добавить установку"));
    typeName("");
    EXPECT_EQ(shownNames().size(), 3);
    clickRow(0);
    // Announced before the click, though the box comes only when the taken name is committed in
    // typeName().
    expectMessage("Наименование установки уже есть в списке!");
    click(button("Добавить установку"));
    typeName("ТЕСТ-K2");
    EXPECT_EQ(rigNames().size(), 3u);
    // Once the name is refused the list follows the project's order again, so "Пика", shown second
    // before, is now last.
    EXPECT_EQ(shownNames(), (QStringList{"A", "ТЕСТ-K2", "Пика"}));
}

TEST_F(RigEditorTest, ARenamedRigKeepsItsValuesAndPlaceAndItsSoundingsFollow)
{
    project_->addProbeCalibration(rig(L"A", L"1.5", L"03.04.2020"));
    project_->addProbeCalibration(rig(L"B", L"7.0", L"05.06.2021"));
    // Two soundings use rig A with one of rig B between them, so the rename has to reach every
    // match and leave the other alone.
    project_->addSounding(soundingKey(L"1", L"A"), {});
    project_->addSounding(soundingKey(L"2", L"B"), {});
    project_->addSounding(soundingKey(L"3", L"A"), {});
    open();

    clickRow(0);
    click(button("Переименовать установку"));
    typeName("A-2");
    EXPECT_EQ(project_->getProbeCalibrations().at(0), rig(L"A-2", L"1.5", L"03.04.2020"));
    EXPECT_EQ(project_->getProbeCalibrations().at(1), rig(L"B", L"7.0", L"05.06.2021"));
    std::vector<std::wstring> soundingRigs;
    for (const auto& [key, readings] : project_->getSoundings())
        soundingRigs.push_back(key.text);
    EXPECT_EQ(soundingRigs, (std::vector<std::wstring>{L"A-2", L"B", L"A-2"}));

    // The renamed rig is still the current one.
    field(1)->setText("9");
    // field(1) is KF. The edit has to land in the rig under its new name, so the current rig must
    // not be lost with the old one.
    EXPECT_EQ(project_->getProbeCalibrations().at(0).kf, L"9");
}

TEST_F(RigEditorTest, ARenameToAnEmptyOrATakenNameChangesNothing)
{
    project_->addProbeCalibration(rig(L"A", L"1.5", L"03.04.2020"));
    project_->addProbeCalibration(rig(L"B", L"7.0", L"05.06.2021"));
    // auto without a reference makes a copy, so later changes in the project cannot alter what is
    // compared.
    const auto before = project_->getProbeCalibrations();
    open();

    clickRow(1);
    click(button("Переименовать установку"));
    // No message is announced for the empty name: the old name simply comes back. The taken name
    // below does raise one.
    typeName("");
    EXPECT_EQ(project_->getProbeCalibrations(), before);
    EXPECT_EQ(shownNames(), (QStringList{"A", "B"}));

    clickRow(1);
    expectMessage("Наименование установки уже есть в списке!");
    click(button("Переименовать установку"));
    typeName("A");
    EXPECT_EQ(project_->getProbeCalibrations(), before);
    EXPECT_EQ(shownNames(), (QStringList{"A", "B"}));
}

TEST_F(RigEditorTest, OnlyARigThatNoSoundingUsesIsDeletedAndOnlyOnYes)
{
    project_->addProbeCalibration(rig(L"A", L"1.5", L"03.04.2020"));
    project_->addProbeCalibration(rig(L"B", L"7.0", L"05.06.2021"));
    project_->addSounding(soundingKey(L"1", L"A"), {});
    open();

    clickRow(0);
    // A rig in use is refused with a plain notice, before any question is asked.
    expectMessage("Установка уже <привязана> к выработкам. Удаление не возможно!");
    click(button("Удалить установку"));
    EXPECT_EQ(rigNames().size(), 2u);

    clickRow(1);
    expectMessage("Подтверждение удаления установки?", QMessageBox::No);
    click(button("Удалить установку"));
    EXPECT_EQ(rigNames().size(), 2u);

    // The row is not clicked again: answering No leaves the rig chosen, so the next click on the
    // button concerns the same one.
    expectMessage("Подтверждение удаления установки?", QMessageBox::Yes);
    click(button("Удалить установку"));
    EXPECT_EQ(rigNames(), std::vector<std::wstring>{L"A"});
    // No rig is current after a deletion.
    EXPECT_FALSE(field(0)->isEnabled());
    EXPECT_FALSE(button("Удалить установку")->isEnabled());
}

// The pages store each change at once; a dialog left any way but by OK puts back every value it
// changed, in the settings and in the project's rigs alike, and writes no file.
TEST_F(RigEditorTest, EveryWayOutButOkPutsBackWhatTheDialogChanged)
{
    constexpr int kSectionPage = 3;
    constexpr int kPatternPage = 4;
    constexpr int kScalePage = 6;
    constexpr int kSectionEditorPage = 13;
    // Each way is given the open dialog and only starts the closing; the loop below waits for it
    // to finish.
    const struct
    {
        const char* way;
        std::function<void(QDialog*)> leave;
    } ways[] = {
        {"Cancel",
         [](QDialog* dialog) {
             press(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
         }},
        {"Escape", [](QDialog* dialog) { EXPECT_TRUE(test::key(dialog, Qt::Key_Escape)); }},
        {"the title bar's close button", [](QDialog* dialog) { EXPECT_TRUE(test::closeByTitleBar(dialog)); }},
    };
    settings_->set(kScaleHatchingSection, 20);
    settings_->set(kBackgroundSection, int(BackgroundMode::Chosen));
    // Pressing the first background button below also turns this colour black, so one click
    // changes two keys and both have to come back.
    settings_->set(kChooseBackgroundSectionColor, 40, 50, 60);
    const std::vector<ProbeCalibration> rigs{rig(L"A", L"1.5", L"03.04.2020"),
                                             rig(L"B", L"7.0", L"05.06.2021")};
    project_->setProbeCalibrations(rigs);
    project_->addSounding(soundingKey(L"1", L"A"), {});
    // Reads the project anew on every call. There is a single sounding, so the first entry is the
    // one that follows rig A.
    const auto soundingRig = [this] { return project_->getSoundings().begin()->first.text; };

    // Every round makes the same changes from the same start, so a round that left something
    // behind would upset the next one too.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        open();
        press(control<QCheckBox>(kSectionEditorPage, "Формируемые разрезы в редактор"));
        press(control<QCheckBox>(kPatternPage, "Разрез", 0));
        auto* scale = control<QSpinBox>(kScalePage, "Разрез");
        ASSERT_NE(scale, nullptr);
        EXPECT_TRUE(test::key(scale, Qt::Key_Up));
        press(group(kSectionPage, "Цвет фона")->findChildren<QRadioButton*>().value(0));
        // The controls before this are reached without a mouse position, but clickRow() clicks at
        // a place in the list, whose page has to be in front.
        showPage(kStaticPage);
        clickRow(1);
        field(0)->selectAll();
        typeText(field(0), "2,5");
        clickRow(0);
        click(button("Переименовать установку"));
        typeName("A-2");
        // Each change is in force while the dialog is open.
        ASSERT_TRUE(settings_->get(kIsSectionEditorActivated));
        // Asserted and not merely expected: had a change never taken place, finding the old value
        // afterwards would prove nothing.
        ASSERT_TRUE(settings_->get(kIsPatternSectionActivated));
        ASSERT_EQ(settings_->get(kScaleHatchingSection), 21);
        ASSERT_EQ(settings_->get(kChooseBackgroundSectionColor), QColor(0, 0, 0));
        ASSERT_EQ(project_->getProbeCalibrations().at(1).kq, L"2,5");
        ASSERT_EQ(soundingRig(), L"A-2");

        way.leave(dialog_);
        // Closing may go through the window system, so the test waits up to five seconds for the
        // dialog to disappear before it reads the result.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog_->isVisible(); }, 5000));
        EXPECT_EQ(dialog_->result(), QDialog::Rejected);
        EXPECT_FALSE(settings_->get(kIsSectionEditorActivated));
        EXPECT_FALSE(settings_->get(kIsPatternSectionActivated));
        EXPECT_EQ(settings_->get(kScaleHatchingSection), 20);
        EXPECT_EQ(settings_->get(kBackgroundSection), int(BackgroundMode::Chosen));
        EXPECT_EQ(settings_->get(kChooseBackgroundSectionColor), QColor(40, 50, 60));
        EXPECT_EQ(project_->getProbeCalibrations(), rigs);
        EXPECT_EQ(soundingRig(), L"A");
        EXPECT_FALSE(QFile::exists(settings_->filePath()));
    }
    // A new dialog has to show the restored values too, not just the settings object.
    open();
    EXPECT_FALSE(control<QCheckBox>(kSectionEditorPage, "Формируемые разрезы в редактор")->isChecked());
    EXPECT_EQ(control<QSpinBox>(kScalePage, "Разрез")->value(), 20);
}

// Built on DialogTest and not on RigEditorTest, whose SetUp() would give the controller a project.
TEST_F(DialogTest, WithoutAProjectThePageHasNoRigs)
{
    openDialog();
    QWidget* page = showPage(kStaticPage);
    QStringList shown;
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->isVisibleTo(page))
            shown << box->title();
    EXPECT_EQ(shown, (QStringList{"Тип графика", "", "Цвет графика", "Сетка на графике",
                                  "Контур для наименования ИГЭ", "Тип генерации отчетного документа"}));
}

} // namespace
} // namespace kv
