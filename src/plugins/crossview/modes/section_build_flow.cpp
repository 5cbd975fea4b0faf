/*
 * Runs the build command of a section mode from choosing the names to the finished drawing or the
 * filled editor. Both routes refresh the soil codes and read the relief before any calculation,
 * because the calculation works from the project's data. The controller supplies the tables,
 * scales and factories, and this class owns the calculated objects. Failures of the calculating
 * steps are turned into messages by runGuarded().
 */
#include "plugins/crossview/modes/section_build_flow.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "plugins/crossview/modes/section_common_controller.h"
#include "plugins/sheets/status_sheet_progress.h"
#include "ui/input_gate.h"
#include "ui/kv_widget.h"

namespace kv {

// Members are destroyed in reverse order, so the logs outlive the calculation that was made from
// them.
struct SectionBuildFlow::EditorSection
{
    std::wstring name;
    std::unique_ptr<BoreholeLogs> logs;
    std::unique_ptr<SectionCalculation> calc;
    std::unique_ptr<ColumnCalcController> columns;
};

SectionBuildFlow::SectionBuildFlow(SectionCommonController& mode) : mode_(mode) {}

SectionBuildFlow::~SectionBuildFlow() = default;

void SectionBuildFlow::run()
{
    // The relief reading lets events run, so the command can be asked for again while it is still
    // at work.
    if (running_)
        return;
    running_ = true;
    forgetWrittenDrawings(mode_.messageParent());
    {
        // Only "Прервать" of the relief reading stays open, and the messages shown meanwhile.
        const InputGate gate(mode_.reliefBox_);
        // Clears a stop left by an earlier run; otherwise the relief reading would be told to stop
        // at its first sample.
        mode_.stopRequest_ = false;
        const std::vector<std::wstring> names = chosenSections();
        if (!names.empty()) {
            ISettings* settings = mode_.getSettings();
            settings && settings->get(kIsSectionEditorActivated) ? openInSectionEditor(names)
                                                                 : buildDrawing(names);
        }
    }
    running_ = false;
}

std::vector<std::wstring> SectionBuildFlow::chosenSections() const
{
    return mode_.getAllSections() ? mode_.getSectionNames()
                                  : std::vector<std::wstring>{sectionFullName(mode_.getCurrentShortName())};
}

bool SectionBuildFlow::runGuarded(const std::function<void()>& steps) const
{
    try {
        steps();
        return true;
    } catch (const MException& e) {
        mode_.showWarning(e.getMessage(), KV_Modes::Section);
    } catch (...) {
        mode_.showWarning(kSectionCalcError, KV_Modes::Section);
    }
    return false;
}

void SectionBuildFlow::buildDrawing(const std::vector<std::wstring>& names)
{
    // The results are kept in members rather than locals, so they stay available after the
    // command, until the next build replaces them.
    const bool calculated = runGuarded([&] {
        mode_.readReliefOfSections(names);
        mode_.updateSoilCodes();
        logs_ = std::make_unique<ProjectBoreholeLogs>(*mode_.getProject(), mode_.getReportLanguage());
        calc_ = mode_.makeCalculation(*logs_);
        calc_->calcSection(names);
        columns_ = mode_.makeColumns();
        columns_->calcColumnList(names);
    });
    if (!calculated)
        return;
    if (const std::wstring failure = mode_.generateDrawing(*calc_, columns_.get()); !failure.empty())
        mode_.showWarning(failure, mode_.mode_);
}

SectionBuildFlow::EditorSection& SectionBuildFlow::editorSectionFor(const std::wstring& name)
{
    // A section built before keeps its objects, so the editor is given the same addresses again. A
    // section renamed since then counts as a new one, as the full name is the key.
    for (EditorSection& section : editorSections_)
        if (section.name == name)
            return section;
    EditorSection& section = editorSections_.emplace_back();
    section.name = name;
    section.logs = std::make_unique<ProjectBoreholeLogs>(*mode_.getProject(), mode_.getReportLanguage());
    section.calc = mode_.makeCalculation(*section.logs);
    section.columns = mode_.makeColumns();
    return section;
}

void SectionBuildFlow::openInSectionEditor(const std::vector<std::wstring>& names)
{
    runGuarded([&] {
        mode_.updateSoilCodes();
        mode_.readReliefOfSections(names);
        for (const std::wstring& name : names) {
            EditorSection& section = editorSectionFor(name);
            // Set on every run, because a reused calculation still has the scales of the time
            // before.
            section.calc->setVerticalScale(*mode_.getVerticalScale());
            section.calc->setHorizontalScale(*mode_.getHorizontalScale());
            section.calc->calcSectionByName(name);
            section.calc->lowerToRulerBottom();
            section.columns->calcColumn(name);
            // The signal carries plain pointers. They stay valid while this object lives, since
            // entries are never removed and a std::list does not move its elements when it grows.
            if (KVWidget* editor = mode_.editorWidget_)
                emit editor->signalSetSectionCalcController(section.calc.get(), section.columns.get(),
                                                            &mode_);
            if (KVWidget* owner = mode_.getOwnerWidget())
                emit owner->signalShowSectionEditorTab();
        }
    });
}

} // namespace kv
