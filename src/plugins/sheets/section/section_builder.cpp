/*
 * Drives the CAD program through one write of section drawings. The constructor settles the
 * folders, creates the CAD writer and the sheet state that refers to it, and connects last. The
 * write then draws each calculated section into its own document, saves it, and finishes the
 * session once at the end. The drawing steps share the sheet state, and the boxes returned by the
 * legend, frame and conventions steps place later ones. After a failure a program started here is
 * quit, while one that was already running goes on.
 */
#include "plugins/sheets/section/section_builder.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_codes.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "geology/section/section_calculation.h"
#include "model/host/isettings.h"
#include "model/project/file/project_save_target.h"
#include "model/project/idb_project.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "plugins/sheets/section/borehole_columns.h"
#include "plugins/sheets/section/consistency_zones.h"
#include "plugins/sheets/section/conventions.h"
#include "plugins/sheets/section/layer_bodies.h"
#include "plugins/sheets/section/legend.h"
#include "plugins/sheets/section/section_table.h"
#include "plugins/sheets/section/sheet_frames.h"
#include "plugins/sheets/sheet_output.h"
#include "ui/coded_message.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

bool isProfileMode(KV_Modes mode)
{
    return mode == KV_Modes::LongitudinalProfile || mode == KV_Modes::CrossProfile;
}

const QString kSupportFolderName = QStringLiteral("Support");

std::wstring templateMissingText(const QString& path)
{
    return kTemplateFilePrefix + path.toStdWString() + kTemplateMissingSuffix;
}

// The result is a reference, so the empty list has to be static. A name without a line gives no
// points, not an exception.
const SectionPoints& sectionPoints(const SectionDrawingInput& input, const std::wstring& name)
{
    static const SectionPoints none;
    const SectionLineTable& lines = input.mode == KV_Modes::Section ? input.project->getSectionLines()
                                                                    : input.project->getTerrainSectionLines();
    const auto found = lines.find(name);
    return found == lines.end() ? none : found->second;
}

} // namespace

std::wstring sectionShortName(const std::wstring& name)
{
    return pickDelimitedPart(pickDelimitedPart(name, L' ', 1), L'\'', 1);
}

std::wstring sectionDrawingTitle(const std::wstring& name)
{
    // The separators are replaced before the name is used twice: "Линия 3/4" gives the short name
    // "3_4" and the title "Разрез 3_4 - 3_4'".
    std::wstring shortName = sectionShortName(name);
    shortName = replaceChar(replaceChar(shortName, L'/', L'_'), L'\\', L'_');
    return kSectionFilePrefix + shortName + L" - " + shortName + L"'";
}

QString sectionOutputFolder(const QString& projectPath, const std::wstring& projectFolder)
{
    return projectFolderPath(projectPath, projectFolder);
}

// `language_` is read from `input_`, not from the moved parameter, so `input_` must stay declared
// before `language_` in the class.
SectionBuilder::SectionBuilder(SectionDrawingInput input)
    : input_(std::move(input)), language_(Language(input_.settings->get(kReportLanguage)))
{
    if (input_.installation.isEmpty())
        input_.installation = installedDataFolder();
    // Built from the installation folder, whose own default must therefore be settled first.
    if (input_.templateFolder.isEmpty())
        input_.templateFolder = input_.installation + QLatin1Char('/') + kSupportFolderName;
    cad_ =
        std::make_unique<CADWriteColumnController>(input_.settings, true, input_.oleLog, input_.installation);
    // The sheet keeps references to `input_` and `*cad_`, so the writer must exist before it and
    // outlive it.
    sheet_ = std::make_unique<SectionSheet>(SectionSheet{input_, language_, *cad_, progress(), {}, {}});
    // A profile's geology goes into a copy of its drawing: no sheet, no folder of the project.
    if (!isProfileMode(input_.mode)) {
        // The templates are required before the folder is made and before the connection, so a
        // missing one fails without leaving a new folder or an open session.
        findTemplates();
        prepareOutputFolder();
        copyTitleSheet();
    }
    connect();
}

SectionBuilder::~SectionBuilder()
{
    progress().hide();
    // The writer's own end quits a CAD program it started and lets an attached one run on.
    sheet_.reset();
    cad_.reset();
}

QString SectionBuilder::templatePath(const QString& russian, const QString& ukrainian) const
{
    return languageTemplatePath(input_.templateFolder, language_, russian, ukrainian);
}

void SectionBuilder::findTemplates()
{
    sheet_->stampTemplate =
        requireTemplate(input_.templateFolder, language_, kStampTemplateRu, kStampTemplateUa);
    sheet_->legendTemplate =
        requireTemplate(input_.templateFolder, language_, kLegendTemplateRu, kLegendTemplateUa);
}

void SectionBuilder::prepareOutputFolder()
{
    if (input_.outputFolder.isEmpty())
        input_.outputFolder = sectionOutputFolder(QString::fromStdWString(input_.settings->get(kProjectPath)),
                                                  input_.project->getFolder());
    makeOutputFolder(input_.outputFolder, kFolderCreateError + input_.outputFolder.toStdWString());
    for (const auto& [name, result] : input_.calc->results().all())
        removeLockFiles(input_.outputFolder, sectionDrawingTitle(name));
}

void SectionBuilder::copyTitleSheet()
{
    const QString source = templatePath(kTitleTemplateRu, kTitleTemplateUa);
    // Unlike the stamp and legend templates, a missing title sheet only warns, since the sections
    // can be drawn without it.
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        warn(templateMissingText(source));
        return;
    }
    // A title sheet already there may have been filled in by hand; it stays.
    const QString target = inFolder(input_.outputFolder, kTitleSheetFileName);
    if (QFileInfo::exists(target))
        return;
    try {
        saveFile(target, readFile(source));
    } catch (const MException& error) {
        warn(kTitleSheetCopyError + target.toStdWString() + L"\n" + error.getMessage());
    }
}

void SectionBuilder::connect()
{
    connectShowingProgress(*cad_, progress(), [this] { closeStartedSession(); });
}

void SectionBuilder::writeSection()
{
    runSheetWrite(
        [this] {
            for (const auto& [name, result] : input_.calc->results().all())
                writeOneSection(name, result);
            // The session is finished once, after all sections, and success is reported only after
            // that.
            finishWrite();
            progress().written(saved_);
        },
        [this](bool unknown) {
            // This empties `cad_` if the program was started here, so the finish below runs only
            // for an attached one.
            closeStartedSession();
            if (unknown && cad_)
                finishWrite();
        });
}

void SectionBuilder::writeOneSection(const std::wstring& name, const SectionCalcResult& result)
{
    SectionSheet& sheet = *sheet_;
    const std::wstring title = sectionDrawingTitle(name);
    progress().setText(kWritingText + title + kRulerProgressText);
    const QString path = inFolder(input_.outputFolder, title + kSectionDrawingExtension);
    startDrawing(path.toStdWString(), false);

    writeRuler(sheet, result);
    const SectionPoints& boreholes = sectionPoints(input_, name);
    writeBoreholeColumns(sheet, result, {});
    writeConsistencyZones(sheet, result);
    writeSampleMarks(sheet, boreholes, result);
    writeLayerBodies(sheet, result);
    writeWaterLevels(sheet, result);
    writeStaticGraphs(sheet, result);
    // The legend comes before the frames because its right edge sets the width of the sheet.
    const SheetBox legendBox = writeLegend(sheet, boreholes, result);
    // With the ruler's bottom at 0 and the lowest drawn item at -60 this gives -24.5, which puts
    // the inner frame's lower edge at -70, 10 below that item. With the lowest item at -20 it
    // stays at 0.
    const float frameBottom =
        frameRulerBottom(result.ruler.bottom, lowestDrawn(result, legendBottom(boreholes, result)));
    // The sheet keeps its room for the title above the graphs as well as above the ruler.
    const SheetBox outerFrame =
        writeSheetFrames(sheet, legendBox, highestDrawn(result, result.ruler.top), frameBottom);
    // The title step needs this box, because it moves the title up when it would run into the
    // conventions.
    const std::optional<SheetBox> conventions = writeConventions(sheet, name, outerFrame);
    writeTitleAndScales(sheet, boreholes, name, result, outerFrame, conventions);
    // Must stay ahead of the move, because the table is placed from the ruler's own coordinates.
    // With the frame's lower-left corner at -15, -75, the move takes a point at 0, 0 to 15, 75.
    writeSectionTable(sheet, name, result);

    // The sheet's lower-left corner goes to the origin.
    cad_->moveObjects({outerFrame.upperLeft.x, outerFrame.lowerRight.y, 0}, {0, 0, 0});
    cad_->saveAs(path.toStdWString());
    // Reached only after a successful save, so the list never names a drawing that failed.
    saved_.push_back(path.toStdWString());
}

void SectionBuilder::startDrawing(const std::wstring& path, bool fromFile)
{
    try {
        // A section starts empty, not from the older file's content; that file is replaced only
        // by the save.
        if (fromFile)
            cad_->newDocument(path);
        else
            cad_->newEmptyDocument(path);
        // The copy of a profile drawing gets the layers also when everything goes to the current one.
        if (fromFile || !input_.layers.oneLayer)
            for (const std::wstring* layer :
                 {&input_.layers.lines, &input_.layers.hatch, &input_.layers.text, &input_.layers.graph})
                cad_->addLayer(*layer);
    } catch (const MException&) {
        // An error that already carries a message keeps it; anything else becomes the connection
        // text, so only MException leaves this method.
        throw;
    } catch (...) {
        throw MException(kCadConnectingText);
    }
}

void SectionBuilder::finishWrite()
{
    cad_->zoomAll();
    cad_->regen();
    cad_->save();
    cad_->quit();
    progress().hide();
}

void SectionBuilder::closeSession()
{
    // The sheet goes first since it refers to the writer. The progress belongs to neither and can
    // still be hidden afterwards.
    sheet_.reset();
    cad_.reset();
    progress().hide();
}

void SectionBuilder::closeStartedSession()
{
    if (cad_ && cad_->getLaunchMode() != LaunchMode::Attached)
        closeSession();
}

void SectionBuilder::warn(const std::wstring& text) const
{
    if (input_.warn)
        input_.warn(text);
    else
        showCodedMessage(input_.mode, text, input_.messageParent, QMessageBox::Warning);
}

SheetProgress& SectionBuilder::progress() const
{
    // One instance serves all builders without a progress of their own; it holds no state, so they
    // cannot disturb each other.
    static SheetProgress silent;
    return input_.progress ? *input_.progress : silent;
}

std::wstring SectionSheet::pointZText(const std::wstring& point) const
{
    // An empty text is a normal answer: the title step falls back to 0 for it.
    const PointTable& points = input.project->getPoints();
    const auto found = points.find(point);
    return found == points.end() || found->second.records.empty() ? std::wstring()
                                                                  : found->second.records.front().z;
}

void writeBoreholeColumns(SectionSheet& sheet, const SectionCalcResult& result, const std::wstring& caption)
{
    sheet.progress.setText(kWritingText + (caption.empty() ? kBoreholesProgressText : caption + L"..."));
    writeColumnBoxes(sheet, result);
    writeColumnLabels(sheet, result);
}

} // namespace kv
