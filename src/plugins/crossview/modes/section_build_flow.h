#pragma once

#include "geology/columns/column_calc_controller.h"
#include "geology/section/section_calculation.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace kv {

class SectionCommonController;

/// "Формировать" of a section mode: the chosen sections are calculated and written into CAD
/// drawings, or each handed to the section editor on a calculation of its own when the editor is
/// the target. The relief of mode 13 is read from the terrain model first.
///
/// While it runs, an input gate leaves open only the relief reading's "Прервать" and the messages
/// the command shows, and a second command does not start. A failure of any section stops the
/// command before anything is drawn or handed on, with its message over the plan; so does a
/// failed write, shown here too. The status bar's word of an earlier drawing goes as it starts.
class SectionBuildFlow
{
public:
    explicit SectionBuildFlow(SectionCommonController& mode);
    ~SectionBuildFlow();
    SectionBuildFlow(const SectionBuildFlow&) = delete;
    SectionBuildFlow& operator=(const SectionBuildFlow&) = delete;

    /// The command; ignored while one runs.
    void run();
    bool isRunning() const { return running_; }

private:
    /// One section handed to the editor: its own calculation and IGE column.
    struct EditorSection;

    std::vector<std::wstring> chosenSections() const;
    void buildDrawing(const std::vector<std::wstring>& names);
    void openInSectionEditor(const std::vector<std::wstring>& names);
    EditorSection& editorSectionFor(const std::wstring& name);
    /// Runs the calculating steps; shows their failure and answers false.
    bool runGuarded(const std::function<void()>& steps) const;

    SectionCommonController& mode_;
    /// What the last build for CAD calculated.
    std::unique_ptr<BoreholeLogs> logs_;
    std::unique_ptr<SectionCalculation> calc_;
    std::unique_ptr<ColumnCalcController> columns_;
    /// Kept until the module closes: the editor holds on to them.
    std::list<EditorSection> editorSections_;
    bool running_ = false;
};

} // namespace kv
