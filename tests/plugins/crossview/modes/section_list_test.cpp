// The sections of a mode in the real main window: made from points picked on the plan with real
// clicks, numbered one above the greatest, renamed through the dialog with real keys, removed, and
// their parameters and metres.

#include "constants/section_texts.h"
#include "plugins/crossview/modes/change_section_dialog.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "support/layout_checks.h"
#include "support/modal.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <set>

namespace kv::test {
namespace {

/// A borehole with a point in its name, a pit, a borehole without a readable elevation and a fourth.
std::vector<SitePoint> pickSite()
{
    // The elevation "abc" is there to be read as 0 in the parameters of a section that starts or
    // ends at borehole 3.
    return {{L"1.2", ExcavationKind::Borehole, 10, 10, L"120.5"},
            {L"5", ExcavationKind::Pit, 30, 12, L"118"},
            {L"3", ExcavationKind::Borehole, 50, 10, L"abc"},
            {L"4", ExcavationKind::Borehole, 70, 14, L"117"}};
}

// Numbers the points from 1 in the given order: the size is read before the point is added, so the
// first gets 0 + 1.
SectionPoints pointsOf(const std::vector<std::wstring>& names)
{
    SectionPoints points;
    for (const std::wstring& name : names)
        points.push_back({name, int(points.size()) + 1});
    return points;
}

/// The project with sections of these numbers as an older file may have written them.
Ref<DBProject> siteWithSections(const std::vector<std::wstring>& numbers)
{
    Ref<DBProject> site = makeSite(pickSite());
    for (const std::wstring& number : numbers) {
        // Writes to the project directly and not through the controller, so numbers the add
        // command would not produce, such as 07 or 0, can be stored. Every section gets the same
        // two points; tests that must tell sections apart replace the lines afterwards.
        site->addSectionLine(sectionFullName(number), pointsOf({L"1.2", L"4"}));
        site->addSectionLineParams(sectionFullName(number), {L"1.2", L"4", 0, 0, 120.5f, 117});
    }
    return site;
}

TEST(SectionList, APickedPathBecomesTheNextSectionWithItsPointNamesInPickingOrder)
{
    SectionModeWindow window(*makeSite(pickSite()));
    EXPECT_EQ(window.addSection({}), QStringList{QString::fromStdWString(kChooseExcavationsMessage)})
        << "nothing picked, nothing made";
    EXPECT_TRUE(window.lines().empty());

    // The three points mix boreholes and a pit, whose symbols are looked up separately, so the
    // order of the result shows that the picking order survives that split.
    EXPECT_TRUE(window.addSection({L"1.2", L"5", L"3"}).isEmpty());
    const std::wstring first = sectionFullName(L"1");
    EXPECT_EQ(window.lines(), (SectionLineTable{{first, pointsOf({L"1.2", L"5", L"3"})}}))
        << "the pit and the borehole keep their whole names, numbered along the section";
    // The ends are 1.2 and 3, and their elevations are read from text: "120.5" gives 120.5 and
    // "abc" gives 0.
    EXPECT_EQ(window.params(), (SectionLineParamsTable{{first, {L"1.2", L"3", 0, 0, 120.5f, 0}}}))
        << "an elevation that is no number counts 0";
    EXPECT_TRUE(window.controller().getPickPath()->empty()) << "the picking is cleared after the add";
    EXPECT_EQ(window.sectionRows(), std::vector<std::wstring>{first});
    EXPECT_EQ(window.controller().getCurrentShortName(), L"0-0'") << "the current section stays";

    // With a single point the section begins and ends at the same excavation.
    EXPECT_TRUE(window.addSection({L"4"}).isEmpty()) << "one point is enough";
    EXPECT_EQ(window.lines().at(sectionFullName(L"2")), pointsOf({L"4"}));
}

TEST(SectionList, TheNewNumberIsOneAboveTheGreatestStoredOne)
{
    struct Case
    {
        std::vector<std::wstring> stored;
        std::wstring expected;
    };
    // The rows cover an empty project, ten sections, a gap and a leading zero. Compared as text, 9
    // would be greater than 10 and the second row would give 10, which is taken; the numbers have
    // to be compared as numbers. The gap at 3 and 4 is not filled, and 07 counts as 7.
    const Case cases[] = {
        {{}, L"1"},
        {{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}, L"11"},
        {{L"1", L"2", L"5"}, L"6"},
        {{L"07"}, L"8"},
    };
    for (const Case& c : cases) {
        SectionModeWindow window(*siteWithSections(c.stored));
        EXPECT_TRUE(window.addSection({L"3", L"4"}).isEmpty());
        // One more than before: the new section was added beside the stored ones and did not
        // replace any of them.
        EXPECT_EQ(window.lines().size(), c.stored.size() + 1);
        EXPECT_TRUE(window.lines().count(sectionFullName(c.expected)))
            << QString::fromStdWString(c.expected).toStdString();
    }
}

/// Types `keys` into the dialog's number and presses Ok, or Cancel when `ok` is false; keeps what
/// the two fields showed.
ModalStep renameTo(const QString& keys, bool ok = true, QStringList* shown = nullptr,
                   const QString& screenshot = {})
{
    // Everything is captured by value because the step runs after this function has returned. Of
    // `shown` only the pointer is copied, so the caller's list has to live until the modal call
    // ends.
    return [=](QWidget* widget) {
        auto* dialog = dynamic_cast<ChangeSectionDialog*>(widget);
        // Any other widget is refused, so a message box is left to a step of its own, such as
        // answerMessage.
        if (!dialog)
            return false;
        if (!screenshot.isEmpty())
            saveScreenshot(dialog, screenshot);
        if (shown)
            *shown << dialog->windowTitle() << dialog->numberEdit()->text() << dialog->mirrorEdit()->text();
        // The old number is cleared separately, so that empty `keys` leave the field empty instead
        // of keeping the old number.
        dialog->numberEdit()->selectAll();
        EXPECT_TRUE(test::key(dialog->numberEdit(), Qt::Key_Backspace));
        EXPECT_TRUE(test::type(dialog->numberEdit(), keys));
        // Read back from the fields and not taken from `keys`, since the number field may refuse
        // some of the characters.
        if (shown)
            *shown << dialog->numberEdit()->text() << dialog->mirrorEdit()->text();
        if (!screenshot.isEmpty()) {
            // Two digits, the most the number takes, are shown whole in both fields.
            expectFieldsShowTheirText(dialog);
            saveScreenshot(dialog, screenshot + QStringLiteral("_typed"));
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        clickLater(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel));
        return true;
    };
}

TEST(SectionList, TheDialogTakesTwoDigitsAndMirrorsThem)
{
    SectionModeWindow window(*siteWithSections({L"7"}));
    window.chooseSection(7);
    QStringList shown;
    whileModal([&] { window.controller().changeSectionName(); },
               {renameTo(QStringLiteral("1x23"), false, &shown, QStringLiteral("section_rename_dialog"))});
    // The title and both fields before typing, then both fields after it. Of "1x23" the x is
    // refused, 1 and 2 are taken, and the 3 no longer fits, which leaves 12.
    EXPECT_EQ(shown, (QStringList{"Изменение наименования разреза", "7", "7", "12", "12"}))
        << "a letter and a third digit are refused";
    EXPECT_TRUE(window.lines().count(sectionFullName(L"7"))) << "Cancel changes nothing";
    EXPECT_EQ(window.lines().size(), 1u);
}

TEST(SectionList, ARenameOntoATakenNumberChangesNeitherMap)
{
    const Ref<DBProject> site = siteWithSections({L"3", L"5", L"7"});
    SectionModeWindow window(*site);
    window.chooseSection(3);
    // Three ways of being taken: 5 is another section, 07 is section 7 written differently, and 3
    // is the number the section already has. The refusals leave section 3 current, so the loop
    // need not choose it again.
    for (const QString& taken : {QStringLiteral("5"), QStringLiteral("07"), QStringLiteral("3")}) {
        QString message;
        whileModal([&] { window.controller().changeSectionName(); },
                   {renameTo(taken), answerMessage(&message)});
        EXPECT_EQ(message, QString::fromStdWString(kSectionRenameExistsMessage)) << taken.toStdString();
        EXPECT_EQ(window.lines(), site->getSectionLines());
        EXPECT_EQ(window.params(), site->getSectionLineParams());
    }
}

TEST(SectionList, ARenameMovesTheSectionAndItsParametersAndAnEmptyNumberChangesNothing)
{
    Ref<DBProject> site = siteWithSections({L"3", L"5"});
    // The two lines get different points, so it can be seen which of them moved; the helper gives
    // both the same.
    site->setSectionLines(
        {{sectionFullName(L"3"), pointsOf({L"5", L"3"})}, {sectionFullName(L"5"), pointsOf({L"4"})}});
    SectionModeWindow window(*site);
    window.chooseSection(3);

    // The count of 1 shows that the dialog did open and was answered, so the unchanged lines
    // result from the empty number.
    EXPECT_EQ(whileModal([&] { window.controller().changeSectionName(); }, {renameTo(QString())}), 1u);
    EXPECT_EQ(window.lines(), site->getSectionLines()) << "an empty number changes nothing";

    whileModal([&] { window.controller().changeSectionName(); }, {renameTo(QStringLiteral("4"))});
    EXPECT_EQ(window.lines(), (SectionLineTable{{sectionFullName(L"4"), pointsOf({L"5", L"3"})},
                                                {sectionFullName(L"5"), pointsOf({L"4"})}}));
    // The parameters are kept in a second map under the same name and have to move with the line,
    // or the renamed section would lose its ends.
    EXPECT_EQ(window.params().count(sectionFullName(L"4")), 1u);
    EXPECT_EQ(window.params().count(sectionFullName(L"3")), 0u);
    EXPECT_EQ(window.sectionRows(),
              (std::vector<std::wstring>{sectionFullName(L"4"), sectionFullName(L"5")}));
}

TEST(SectionList, BeforeAnyChoiceTheDialogShowsZeroAndTheRenameFindsNothing)
{
    // Section 0 is stored on purpose: the dialog shows 0 before any choice, and even a real
    // section of that number must not be renamed to the free number 9.
    const Ref<DBProject> site = siteWithSections({L"0", L"2"});
    SectionModeWindow window(*site);
    QStringList shown;
    whileModal([&] { window.controller().changeSectionName(); },
               {renameTo(QStringLiteral("9"), true, &shown)});
    // Entry 0 is the title of the dialog, entry 1 its number field before typing.
    EXPECT_EQ(shown.at(1), QStringLiteral("0"));
    EXPECT_EQ(window.lines(), site->getSectionLines());
}

/// The points whose symbols are picked on the plan.
std::set<std::wstring> pickedPoints(const SectionController& controller)
{
    std::set<std::wstring> names;
    for (const std::wstring name : {L"1.2", L"5", L"3", L"4"}) {
        // The boreholes are searched first and the other symbols after them, since the pit is not
        // found among the boreholes. A name found in neither search is left out and does not fail
        // here.
        const GLPointSymbolDB* symbol = controller.findBoreholeByName(name);
        if (!symbol)
            symbol = controller.findNounByName(name);
        if (symbol && symbol->isPicked())
            names.insert(name);
    }
    return names;
}

TEST(SectionList, ViewingASectionPicksItsPointsAndDrawsItsLineUntilItEnds)
{
    Ref<DBProject> site = siteWithSections({L"1", L"2"});
    // The sections share no point, so the picked set alone tells which one is being shown.
    site->setSectionLines(
        {{sectionFullName(L"1"), pointsOf({L"1.2", L"5"})}, {sectionFullName(L"2"), pointsOf({L"3", L"4"})}});
    SectionModeWindow window(*site);
    window.chooseSection(1);
    window.controller().setShowSectionLine(true);
    EXPECT_EQ(pickedPoints(window.controller()), (std::set<std::wstring>{L"1.2", L"5"}));
    // The fit of a flat site shows its first point; the picture shows the whole line.
    window.controller().setViewRect({0, -13, 80, 50});
    window.controller().setViewSize({80, 50});
    window.canvas()->update();
    saveScreenshot(window.window(), QStringLiteral("section_line_viewed"));

    window.chooseSection(2);
    // The whole set is compared, so points 1.2 and 5 of the section shown before must have been
    // released too.
    EXPECT_EQ(pickedPoints(window.controller()), (std::set<std::wstring>{L"3", L"4"}))
        << "while viewing, a choice shows its own section";
    window.controller().setShowSectionLine(false);
    window.chooseSection(1);
    EXPECT_FALSE(pickedPoints(window.controller()).count(L"1.2")) << "a choice is no longer shown";

    // With the selection emptied there is no line to show, and switching the view on has to say
    // so.
    window.controller().selectSection({});
    EXPECT_EQ(messagesDuring([&] { window.controller().setShowSectionLine(true); }),
              QStringList{QString::fromStdWString(kSectionNotSelectedMessage)});
}

TEST(SectionList, RemovingAsksFirstAndTakesTheSectionFromBothMaps)
{
    SectionModeWindow window(*siteWithSections({L"1", L"2"}));
    window.chooseSection(2);
    EXPECT_EQ(messagesDuring([&] { window.controller().removeCurrentSection(); }, QMessageBox::No),
              QStringList{QString::fromStdWString(kDeleteSectionQuestion)});
    EXPECT_EQ(window.lines().size(), 2u) << "No keeps the section";

    // Section 2 was the chosen one, so section 1 is what remains, with one entry in each map.
    messagesDuring([&] { window.controller().removeCurrentSection(); }, QMessageBox::Yes);
    EXPECT_EQ(window.sectionRows(), std::vector<std::wstring>{sectionFullName(L"1")});
    EXPECT_EQ(window.params().size(), 1u);

    messagesDuring([&] { window.controller().removeAllSections(); }, QMessageBox::No);
    EXPECT_EQ(window.lines().size(), 1u);
    EXPECT_EQ(messagesDuring([&] { window.controller().removeAllSections(); }, QMessageBox::Yes),
              QStringList{QString::fromStdWString(kDeleteAllSectionsQuestion)});
    EXPECT_TRUE(window.lines().empty());
    EXPECT_TRUE(window.params().empty());
    EXPECT_TRUE(window.sectionRows().empty());

    // With nothing stored the numbering begins at 1 again, a name that formerly ran from 1.2 to 4.
    // Parameters left behind would show the elevation 120.5 of point 1.2; the new ones begin at
    // point 3, whose unreadable elevation counts 0.
    window.addSection({L"3", L"4"});
    EXPECT_EQ(window.params().at(sectionFullName(L"1")), (SectionLineParams{L"3", L"4", 0, 0, 0, 117}))
        << "a section made again under a former name gets its own ends";
}

} // namespace
} // namespace kv::test
