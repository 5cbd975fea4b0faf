/*
 * Checks that the ground name of an IGE follows from the laboratory samples in its layers and from
 * the report language. One project gets three layers and two samples and a single controller is
 * built over it. The settings object then changes language between calls, so names must be worked
 * out with the language in force at the call.
 */
#include "geology/columns/ground_controller.h"

#include "geology/project_fixture.h"
#include "support/default_settings.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

class LanguageSettings : public test::DefaultSettings
{
public:
    using DefaultSettings::get;
    int get(const Setting<int>& key) const override
    {
        // Keys are told apart by address, so a copy of the key would get its default.
        return &key == &kReportLanguage ? language : key.defaultValue;
    }
    int language = 0;
};

TEST(GroundControllerTest, GroundNameIsTheSoilTypeOfTheIgesSamplesInTheReportLanguage)
{
    ProjectHolder holder;
    IDBProject& project = *holder.get();
    project.setHeaderOptionB(1); // moisture in percent
    project.setGranGostLaboratory(1);
    // Depths are layer bottoms: the samples at 1.0 and 3.0 m fall into layers 1 (0 to 2) and 2 (2
    // to 4), which leaves layer 3 without data.
    for (const auto& [depth, ige] : {std::pair{L"2.0", L"1"}, {L"4.0", L"2"}, {L"6.0", L"3"}})
        project.addLithology({L"B1", depth}, {ige, L""});
    LabSampleData clay;
    clay.values = {{3, true, L"45"}, {4, true, L"22"}};
    project.addLabSample({L"B1", L"1.0"}, clay);
    LabSampleData sand; // 10 % over 2 mm on scale A
    sand.texts = {{13, L"10"}, {15, L"30"}, {17, L"40"}, {20, L"20"}};
    project.addLabSample({L"B1", L"3.0"}, sand);

    LanguageSettings settings;
    const GroundController ground(project, settings);
    const struct
    {
        int language;
        std::wstring ige;
        std::wstring name;
    } cases[] = {
        {0, L"1", L"Глина"},          {0, L"2", L"Песок"},         {1, L"2", L"Пісок"},
        {0, L"3", L"Не определен"},   {1, L"3", L"Не визначений"}, // no laboratory data
        {0, L"нет", L"Не определен"},                              // not logged
    };
    for (const auto& c : cases) {
        settings.language = c.language;
        EXPECT_EQ(ground.getGroundName(c.ige), c.name);
    }
    settings.language = 0;
    EXPECT_EQ(ground.getDefaultText(), L"Не определен");
    settings.language = 1;
    EXPECT_EQ(ground.getDefaultText(), L"Не визначений");
}

} // namespace
} // namespace kv
