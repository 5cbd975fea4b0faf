#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"

#include <memory>

namespace kv {

class CADWriteColumnController;

/// The short name of a section: the last piece of its name cut at blanks, then cut at apostrophes
/// ("2-2'" gives "2-2", "Линия 3" gives "3", "1" stays "1").
std::wstring sectionShortName(const std::wstring& name);
/// "Разрез N - N'" of the short name N: the section drawing's title and file name. A path separator
/// in the name becomes "_", so that the drawing stays in its folder.
std::wstring sectionDrawingTitle(const std::wstring& name);
/// The folder a project's drawings go to: its stored folder below the projects folder of
/// `projectPath`. Throws MException when the stored folder leads outside the projects folder.
QString sectionOutputFolder(const QString& projectPath, const std::wstring& projectFolder);

/// The copy that receives a profile's geology: the drawing's file name with "_геология" before its
/// last dot ("Profile.dxf" gives "Profile_геология.dxf"), or at its end without a dot, in the
/// drawing's folder.
QString profileGeologyPath(const QString& drawing);
/// The window that a longitudinal result names: the number that starts the part after its last
/// ":" once its first blank is dropped ("Сброс: 2" gives 2, "12 a" gives 12); 0 without one.
int profileSegmentOfKey(const std::wstring& key);

struct ProfileFlow;

/// The drawing object of one write command: finds the templates of the report language, makes the
/// output folder, copies the title sheet, connects to the CAD program and writes every calculated
/// section into a drawing of its own. A builder of the profile modes draws into a copy of the
/// profile drawing and needs neither templates nor the output folder. The constructor throws
/// MException when a stamp or legend template is missing, the folder cannot be made or the
/// connection fails; the CAD program it started is quit when the builder is destroyed, one it
/// attached to keeps the drawings open.
class SectionBuilder
{
public:
    explicit SectionBuilder(SectionDrawingInput input);
    ~SectionBuilder();
    SectionBuilder(const SectionBuilder&) = delete;
    SectionBuilder& operator=(const SectionBuilder&) = delete;

    /// One drawing per calculated section, in name order. Each starts empty and is saved whole
    /// over an older file of its name, so a write that fails leaves the older drawing as it was.
    /// Throws MException at the first failure; the sections before it stay written.
    void writeSection();
    /// The geology of every calculated window (mode 14) or cross profile (mode 15) drawn into a
    /// copy of the mode's geology drawing, "<name>_геология.dxf" beside it, over what the drawing
    /// holds: nothing of it is moved and no sheet is drawn. The chosen drawing is never changed,
    /// and the copy is saved with the geology only when every profile is written. Throws
    /// MException "Нет файла профиля: " + path when the geology drawing is missing, and at the
    /// first failure. A window's excavations are the entries of the segment its result names
    /// (`profileSegmentOfKey`), a cross profile's those whose picket text is its result's name.
    void writeLongitudinalProfile();
    void writeCrossProfiles();

private:
    void findTemplates();
    void prepareOutputFolder();
    void copyTitleSheet();
    void connect();
    void writeOneSection(const std::wstring& name, const SectionCalcResult& result);
    void writeProfiles(const ProfileFlow& flow);
    /// An empty drawing to be saved under `path`, or with `fromFile` the drawing of the file there,
    /// with the mode's layers.
    void startDrawing(const std::wstring& path, bool fromFile);
    void finishWrite();
    /// Ends the CAD connection (quitting a program it started) and hides the progress.
    void closeSession();
    /// Ends the session unless the CAD program was running before, which keeps the drawings open.
    void closeStartedSession();
    void warn(const std::wstring& text) const;
    SheetProgress& progress() const;
    QString templatePath(const QString& russian, const QString& ukrainian) const;

    SectionDrawingInput input_;
    Language language_;
    std::unique_ptr<CADWriteColumnController> cad_;
    std::unique_ptr<SectionSheet> sheet_;
    std::vector<std::wstring> saved_; // the drawings saved by the write, in order
};

/// The columns of a section and their labels, under the progress text "Запись..." + caption +
/// "..." ("Запись...Скважины..." without a caption).
void writeBoreholeColumns(SectionSheet& sheet, const SectionCalcResult& result, const std::wstring& caption);

} // namespace kv
