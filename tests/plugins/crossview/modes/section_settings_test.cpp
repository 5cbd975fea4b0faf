// What a mode keeps of its sections besides their lines: the property grid of the chosen section
// with its saved metres, the CAD layers, the one-level flag, the scales and the relief interval of
// each mode, and the soil codes of the IGEs.

#include "constants/section_texts.h"
#include "model/host/isettings.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "ui/property_grid/property_grid_model.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QToolBar>

namespace kv::test {
namespace {

using Tree = std::vector<TextPair>;

/// The grid's rows, depth first, as (name, value).
Tree treeOf(const PropertyGridItemList& items)
{
    // A parent goes in before its children, which is the order expectedTree lists.
    Tree rows;
    for (const auto& item : items) {
        rows.push_back(item->getText());
        for (const auto& row : treeOf(item->getChildren()))
            rows.push_back(row);
    }
    return rows;
}

Tree expectedTree(const std::wstring& section, const std::wstring& first, const std::wstring& firstMetres,
                  const std::wstring& firstMark, const std::wstring& last, const std::wstring& lastMetres,
                  const std::wstring& lastMark)
{
    // Seven rows for one section. The captions of the metres and of the mark occur twice, so only
    // their position after the first or the last borehole tells them apart.
    return {{L"Параметры разреза", section},      {L"Первая скважина", first},
            {L"Количество метров", firstMetres},  {L"Абсолютная отметка (м)", firstMark},
            {L"Последняя скважина", last},        {L"Количество метров", lastMetres},
            {L"Абсолютная отметка (м)", lastMark}};
}

Ref<DBProject> siteWithSection()
{
    Ref<DBProject> site = makeSite({{L"1", ExcavationKind::Borehole, 10, 10, L"120.5"},
                                    {L"2", ExcavationKind::Borehole, 40, 10, L"117"}});
    site->addSectionLine(sectionFullName(L"1"), {{L"1", 1}, {L"2", 2}});
    // The saved metres are 3 at the start and 0 at the end. The two marks repeat the mouth
    // elevations typed above, 120.5 and 117.
    site->addSectionLineParams(sectionFullName(L"1"), {L"1", L"2", 3, 0, 120.5f, 117});
    return site;
}

TEST(SectionParameters, TheGridShowsTheDefaultsUntilASectionIsChosen)
{
    // The project already holds a section here, so the defaults below show that a stored section
    // stays out of the grid until it is chosen.
    SectionModeWindow window(*siteWithSection());
    EXPECT_EQ(treeOf(window.controller().getItems()),
              expectedTree(L"0-0'", L"0", L"0", L"0.0", L"0", L"0", L"0.0"));
    EXPECT_FALSE(window.controller().isEditable()) << "nothing to edit before a choice";

    window.chooseSection(1);
    // The metres appear as whole numbers and the marks with two decimals, 120.5 as "120.50", while
    // the default marks read "0.0".
    EXPECT_EQ(treeOf(window.controller().getItems()),
              expectedTree(sectionFullName(L"1"), L"1", L"3", L"120.50", L"2", L"0", L"117.00"));
    EXPECT_TRUE(window.controller().isEditable());
}

TEST(SectionParameters, EditedMetresReachTheProjectWhenSavedAndATextThatIsNoNumberStoresZero)
{
    SectionModeWindow window(*siteWithSection());
    QToolBar toolBar;
    // The preset actions are created before the save action is asked for, and the test stops if
    // there is none.
    window.controller().addPresetActions(&toolBar);
    QAction* save = window.controller().getSaveAction();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text(), QStringLiteral("Сохранить параметры разрезва"));
    EXPECT_FALSE(save->isEnabled());
    window.chooseSection(1);

    PropertyGridModel model(&window.controller(), nullptr);
    // The root is the section row, with the first borehole as its child 0 and the last one as its
    // child 1. The metres are row 0 under each borehole, and column 1 holds the value.
    const QModelIndex root = model.index(0, 0);
    const QModelIndex firstMetres = model.index(0, 1, model.index(0, 0, root));
    const QModelIndex lastMetres = model.index(0, 1, model.index(1, 0, root));
    ASSERT_EQ(model.data(firstMetres, Qt::DisplayRole).toString(), QStringLiteral("3"));
    EXPECT_TRUE(window.controller().setItemValue(firstMetres, L"7"));
    // The text is accepted at this point, though it is no number; the zero shows up in the project
    // after the save.
    EXPECT_TRUE(window.controller().setItemValue(lastMetres, L"abc"));
    EXPECT_TRUE(save->isEnabled()) << "an edit enables the save";
    // The edits wait in the controller, and the project still has the 3 given by siteWithSection.
    EXPECT_EQ(window.params().at(sectionFullName(L"1")).startDistance, 3) << "nothing stored before the save";

    // One trigger stores both ends and disables the action again until the next edit.
    save->trigger();
    EXPECT_FALSE(save->isEnabled());
    const SectionLineParams stored = window.params().at(sectionFullName(L"1"));
    EXPECT_EQ(stored.startDistance, 7);
    EXPECT_EQ(stored.endDistance, 0);

    // The project has no section 9, so the call must not create an entry for it: the table stays
    // at the one section of the site.
    window.controller().setFirstMetres(sectionFullName(L"9"), 4);
    EXPECT_EQ(window.params().size(), 1u) << "an absent section gets no parameters";
}

/// A mode of the profiles, whose own controllers come later: only the common part.
class ProfileModeDouble : public SectionCommonController
{
public:
    using SectionCommonController::SectionCommonController;
    // The overrides do nothing, which leaves the tests with the settings that the base class keeps
    // for the mode it was constructed with.
    void drawScene() override {}
    void setCurrentName(const QString&) override {}
    void refresh(int) override {}
    QWidget* getStatusPanel() const override { return nullptr; }
    QWidget* getRollPanel() const override { return nullptr; }
    QWidget* getMainPanel() const override { return nullptr; }
    void fitView() override {}
    std::wstring generateDrawing(SectionCalculation&, ColumnCalcController*) override { return {}; }
};

TEST(SectionSettings, EachModeKeepsItsOwnLayerNamesAndTheCrossProfileHasNoGraphLayer)
{
    SectionModeWindow window(*siteWithSection());
    IDBProject& project = window.project();
    IKelvoraController* central = &window.shell().fixture().controller();
    struct Case
    {
        KV_Modes mode;
        // The getters stand in the order lines, hatch, text, graph. A null pointer marks a layer
        // that the mode does not have.
        std::array<const std::wstring& (IDBProject::*)() const, 4> stored;
    };
    const Case cases[] = {
        {KV_Modes::Section,
         {&IDBProject::getSectionLinesLayer, &IDBProject::getSectionHatchLayer,
          &IDBProject::getSectionTextLayer, &IDBProject::getSectionGraphLayer}},
        {KV_Modes::TerrainSection,
         {&IDBProject::getTerrainSectionLinesLayer, &IDBProject::getTerrainSectionHatchLayer,
          &IDBProject::getTerrainSectionTextLayer, &IDBProject::getTerrainSectionGraphLayer}},
        {KV_Modes::LongitudinalProfile,
         {&IDBProject::getProfileLinesLayer, &IDBProject::getProfileHatchLayer,
          &IDBProject::getProfileTextLayer, &IDBProject::getProfileGraphLayer}},
        {KV_Modes::CrossProfile,
         {&IDBProject::getCrossProfileLinesLayer, &IDBProject::getCrossProfileHatchLayer,
          &IDBProject::getCrossProfileTextLayer, nullptr}},
    };
    for (const Case& c : cases) {
        // All the doubles work through one central controller and so on one project, where a mode
        // writing into another's names would show.
        ProfileModeDouble mode(central, c.mode);
        // The number of the mode goes into each name, so no two modes store the same text: Section
        // is 11 and gives "линии 11".
        const std::wstring tag = std::to_wstring(int(c.mode));
        mode.setLineLayerName(L"линии " + tag);
        mode.setHatchLayerName(L"штриховка " + tag);
        mode.setTextLayerName(L"текст " + tag);
        // Called for the cross profile too, where it must have no effect: the getter is expected
        // to return the default graph layer name.
        mode.setGraphLayerName(L"график " + tag);
        const std::array<std::wstring, 4> expected{L"линии " + tag, L"штриховка " + tag, L"текст " + tag,
                                                   c.stored[3] ? L"график " + tag : kDefaultGraphLayerName};
        EXPECT_EQ((std::array<std::wstring, 4>{mode.getLineLayerName(), mode.getHatchLayerName(),
                                               mode.getTextLayerName(), mode.getGraphLayerName()}),
                  expected)
            << int(c.mode);
        // Stops before the graph layer, because calling through the null pointer of the cross
        // profile is undefined. That layer is checked through the controller's getter only.
        for (std::size_t layer = 0; layer < 3; ++layer)
            EXPECT_EQ((project.*c.stored[layer])(), expected[layer]) << int(c.mode);
    }
    // Section was written first, so its name is read again after the other three modes have stored
    // theirs.
    EXPECT_EQ(project.getSectionLinesLayer(), L"линии 11")
        << "the modes that came after changed nothing of it";
}

TEST(SectionSettings, TheOneLevelFlagIsSharedByTheTerrainModesAndScalesAndIntervalFollowTheLists)
{
    SectionModeWindow section(*siteWithSection());
    IKelvoraController* central = &section.shell().fixture().controller();
    // Both doubles and the section window share one central controller, so a flag set through one
    // can be seen through another.
    ProfileModeDouble terrain(central, KV_Modes::TerrainSection);
    ProfileModeDouble profile(central, KV_Modes::LongitudinalProfile);
    terrain.setOneLevelFlag(true);
    // The flag was set through a different object, so it cannot be a member of the controller; it
    // has to be kept where both modes look it up.
    EXPECT_TRUE(profile.getOneLevelFlag()) << "modes 13 to 15 share one flag";
    EXPECT_FALSE(section.controller().getOneLevelFlag()) << "mode 11 has its own";

    EXPECT_EQ(SectionCommonController::getScaleTexts(),
              (QStringList{"100", "200", "500", "1000", "2000", "5000"}));
    EXPECT_EQ(SectionCommonController::getReliefIntervalTexts(),
              (QStringList{"1", "10", "50", "100", "500", "1000", "2000", "5000"}));
    // The default is 1000, the entry at index 5 of the list above.
    EXPECT_EQ(terrain.getReliefInterval(), 1000.0f);
    // The argument is an index into the list and not a distance: 1 picks the second entry, "10".
    terrain.setReliefInterval(1);
    EXPECT_EQ(terrain.getReliefInterval(), 10.0f);
    // The list has eight entries, so 0 to 7 are valid, and 8 and -1 are the nearest values outside
    // either end.
    terrain.setReliefInterval(8);
    terrain.setReliefInterval(-1);
    EXPECT_EQ(terrain.getReliefInterval(), 10.0f) << "an index outside the list changes nothing";
}

TEST(SoilCodes, IgesWithoutATypeGetOneAndStoredTypesStay)
{
    Ref<DBProject> site = siteWithSection();
    // The default layers bring IGEs 1 and 2 to both boreholes. This adds IGE 3 to borehole 2, down
    // to 8.0.
    site->addLithology({L"2", L"8.0"}, {L"3", L""});
    site->addSoundingSoilType(L"1", 2); // clay, though no sample says so
    SectionModeWindow window(*site);

    // The call does two things: it returns a soil code for each IGE, and it stores a type in the
    // project for those that had none.
    const std::map<std::wstring, int> codes = window.controller().collectIgeSoilCodes();
    // The stored type 2 of IGE 1 gives code 8. IGEs 2 and 3 have no type and no samples, so they
    // get 999.
    EXPECT_EQ(codes, (std::map<std::wstring, int>{{L"1", 8}, {L"2", 999}, {L"3", 999}}))
        << "clay, and the IGEs without laboratory data undetermined";
    // IGE 1 keeps the type set by hand, while the other two have received type 4.
    EXPECT_EQ(window.project().getSoundingSoilTypes(),
              (SoundingSoilTypeTable{{L"1", 2}, {L"2", 4}, {L"3", 4}}));
    EXPECT_EQ(window.controller().getGroundName(L"2"), L"Не определен");

    window.settings().set(kReportLanguage, 1);
    // The language setting is consulted when the name is asked for, so the new one applies without
    // collecting the codes again.
    EXPECT_EQ(window.controller().getGroundName(L"2"), L"Не визначений");
    window.settings().set(kReportLanguage, 0);
}

} // namespace
} // namespace kv::test
