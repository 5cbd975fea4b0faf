/*
 * Reads and writes the drawing settings of the current section mode. The layer names go through
 * one table of pointers to IDBProject members: a getter or setter names the column, `mode_` picks
 * the row, and two shared templates make the call or fall back. The one-level flag instead chooses
 * between two project flags by terrainTables(). The scale texts come from constant choice tables
 * and need no project, and the chosen relief interval is kept in the controller rather than in the
 * project.
 */
#include "plugins/crossview/modes/section_common_controller.h"

#include "constants/choices.h"
#include "constants/scales.h"
#include "constants/section_texts.h"
#include "model/project/idb_project.h"

#include <QStringList>

// The settings of a section mode that the drawing takes: the names of its four CAD layers, the
// one-level flag and the scale choices.

namespace kv {

namespace {

/// The getters and setters of one mode's four CAD layers; a missing setter stores nothing and a
/// missing getter gives the default name.
struct ModeLayers
{
    // Key of the row; layersOf takes the first match, so a second row for the same mode would have
    // no effect.
    KV_Modes mode;
    const std::wstring& (IDBProject::*lines)() const;
    void (IDBProject::*setLines)(const std::wstring&);
    const std::wstring& (IDBProject::*hatch)() const;
    void (IDBProject::*setHatch)(const std::wstring&);
    const std::wstring& (IDBProject::*text)() const;
    void (IDBProject::*setText)(const std::wstring&);
    const std::wstring& (IDBProject::*graph)() const;
    void (IDBProject::*setGraph)(const std::wstring&);
};

// Entries are positional, getter before setter, for lines, hatch, text and graph. Swapping two
// pairs still compiles, since all pairs share their types. Cross profiles have null graph
// pointers, so reading gives kDefaultGraphLayerName and a name set there is dropped.
const ModeLayers kModeLayers[] = {
    {KV_Modes::Section, &IDBProject::getSectionLinesLayer, &IDBProject::setSectionLinesLayer,
     &IDBProject::getSectionHatchLayer, &IDBProject::setSectionHatchLayer, &IDBProject::getSectionTextLayer,
     &IDBProject::setSectionTextLayer, &IDBProject::getSectionGraphLayer, &IDBProject::setSectionGraphLayer},
    {KV_Modes::TerrainSection, &IDBProject::getTerrainSectionLinesLayer,
     &IDBProject::setTerrainSectionLinesLayer, &IDBProject::getTerrainSectionHatchLayer,
     &IDBProject::setTerrainSectionHatchLayer, &IDBProject::getTerrainSectionTextLayer,
     &IDBProject::setTerrainSectionTextLayer, &IDBProject::getTerrainSectionGraphLayer,
     &IDBProject::setTerrainSectionGraphLayer},
    {KV_Modes::LongitudinalProfile, &IDBProject::getProfileLinesLayer, &IDBProject::setProfileLinesLayer,
     &IDBProject::getProfileHatchLayer, &IDBProject::setProfileHatchLayer, &IDBProject::getProfileTextLayer,
     &IDBProject::setProfileTextLayer, &IDBProject::getProfileGraphLayer, &IDBProject::setProfileGraphLayer},
    {KV_Modes::CrossProfile, &IDBProject::getCrossProfileLinesLayer, &IDBProject::setCrossProfileLinesLayer,
     &IDBProject::getCrossProfileHatchLayer, &IDBProject::setCrossProfileHatchLayer,
     &IDBProject::getCrossProfileTextLayer, &IDBProject::setCrossProfileTextLayer, nullptr, nullptr},
};

const ModeLayers* layersOf(KV_Modes mode)
{
    for (const ModeLayers& layers : kModeLayers)
        if (layers.mode == mode)
            return &layers;
    // A mode without a row is no error: layerName then gives its fallback and storeLayerName does
    // nothing.
    return nullptr;
}

template <class Getter>
std::wstring layerName(const IDBProject* project, KV_Modes mode, Getter ModeLayers::*getter,
                       const std::wstring& fallback)
{
    const ModeLayers* layers = layersOf(mode);
    // `getter` points to a field of the row that itself holds a pointer to a project method, hence
    // two `->*` steps: the inner one reads the method from the row, the outer one calls it on the
    // project. For CrossProfile and &ModeLayers::graph the row is found but its field is null, so
    // `fallback` is returned.
    return layers && layers->*getter && project ? (project->*(layers->*getter))() : fallback;
}

template <class Setter>
void storeLayerName(IDBProject* project, KV_Modes mode, Setter ModeLayers::*setter, const std::wstring& name)
{
    const ModeLayers* layers = layersOf(mode);
    // The conditions match those of layerName, so with the present table a name is stored exactly
    // where it can be read back.
    if (layers && layers->*setter && project)
        (project->*(layers->*setter))(name);
}

// Keeps the text of each choice in the order the table iterates; the index and the numeric value
// are left behind.
QStringList choiceTexts(const auto& choices)
{
    QStringList texts;
    for (const auto& [index, choice] : choices)
        texts << QString::fromStdWString(choice.first);
    return texts;
}

} // namespace

std::wstring SectionCommonController::getLineLayerName() const
{
    return layerName(getProject(), mode_, &ModeLayers::lines, kDefaultLineLayerName);
}

std::wstring SectionCommonController::getHatchLayerName() const
{
    return layerName(getProject(), mode_, &ModeLayers::hatch, kDefaultHatchLayerName);
}

std::wstring SectionCommonController::getTextLayerName() const
{
    return layerName(getProject(), mode_, &ModeLayers::text, kDefaultTextLayerName);
}

std::wstring SectionCommonController::getGraphLayerName() const
{
    return layerName(getProject(), mode_, &ModeLayers::graph, kDefaultGraphLayerName);
}

void SectionCommonController::setLineLayerName(const std::wstring& name)
{
    storeLayerName(getProject(), mode_, &ModeLayers::setLines, name);
}

void SectionCommonController::setHatchLayerName(const std::wstring& name)
{
    storeLayerName(getProject(), mode_, &ModeLayers::setHatch, name);
}

void SectionCommonController::setTextLayerName(const std::wstring& name)
{
    storeLayerName(getProject(), mode_, &ModeLayers::setText, name);
}

void SectionCommonController::setGraphLayerName(const std::wstring& name)
{
    storeLayerName(getProject(), mode_, &ModeLayers::setGraph, name);
}

bool SectionCommonController::getOneLevelFlag() const
{
    // A project must be set here: unlike the layer names, the flag has no default to fall back on.
    return terrainTables() ? getProject()->getTerrainSectionFlag() : getProject()->getSectionFlag();
}

void SectionCommonController::setOneLevelFlag(bool flag)
{
    terrainTables() ? getProject()->setTerrainSectionFlag(flag) : getProject()->setSectionFlag(flag);
}

QStringList SectionCommonController::getScaleTexts()
{
    return choiceTexts(kScaleChoices100To5000);
}

QStringList SectionCommonController::getReliefIntervalTexts()
{
    return choiceTexts(kScaleChoices1To5000);
}

void SectionCommonController::setReliefInterval(int index)
{
    // `index` is looked up as a key of the table that getReliefIntervalTexts lists, so both must
    // go on using the same one. An index the table does not hold leaves the interval as it was.
    if (const auto found = kScaleChoices1To5000.find(index); found != kScaleChoices1To5000.end())
        reliefInterval_ = found->second.second;
}

} // namespace kv
