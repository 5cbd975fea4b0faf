#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include <memory>

namespace kv {

class CADWriteColumnController;
class SampleMarkSpreader;

/// The drawing object of one write command: finds the templates of the report language, connects
/// to the CAD program and writes every calculated section into a drawing of its own. The
/// constructor throws MException when a stamp or legend template is missing or the connection
/// fails; the CAD program it started is quit when the builder is destroyed.
class SectionBuilder
{
public:
    explicit SectionBuilder(SectionDrawingInput input);
    ~SectionBuilder();
    SectionBuilder(const SectionBuilder&) = delete;
    SectionBuilder& operator=(const SectionBuilder&) = delete;

    /// One drawing per calculated section, in name order, each saved whole before it replaces an
    /// older file of its name.
    void writeSection();

private:
    SectionDrawingInput input_;
    std::unique_ptr<CADWriteColumnController> cad_;
    std::unique_ptr<SampleMarkSpreader> markSpreader_;
    std::unique_ptr<SectionSheet> sheet_;
};

} // namespace kv
