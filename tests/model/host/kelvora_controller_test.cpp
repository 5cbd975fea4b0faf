/*
 * Builds a real controller over store files written to a temporary folder and checks what a caller
 * sees. The constructor does the loading, so each test prepares or damages files first and then
 * calls make(). A hatch file that cannot be used, or presets found nowhere, end the start with an
 * MException, while a damaged user preset file leaves only a warning and a null preset store. The
 * remaining tests drive one controller through its setters and check how the view state they
 * produce selects undo histories, and which commands and libraries it reports.
 */
#include "model/host/kelvora_controller.h"

#include "base/mexception.h"
#include "constants/modules.h"
#include "model/host/settings.h"
#include "model/project/db_project.h"
#include "platform/files.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace kv {
namespace {

const HatchMasks kMasks{{8, HatchMask{1, 2, 3}}};
const IgkPresets kPresets{{L"Стандарт", IgkPreset{true, IgkPresetKind::Standard, {}}}};

// Gives the bytes of a valid file, which the tests then cut or patch by offset. They rely on the
// file beginning with an 8-byte tag and a 4-byte field, so a change to the format's head means
// changing those offsets too.
std::string hatchFile()
{
    std::ostringstream out;
    writeHatchFile(out, kMasks);
    return out.str();
}

std::string presetFile()
{
    std::ostringstream out;
    writeIgkPresetFile(out, kPresets);
    return out.str();
}

/// The installed stores and the user's data folder, in a temporary folder.
class CentralController : public testing::Test
{
protected:
    // The user's preset file is deliberately not written: the start has to create it from the
    // installed one. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        files_.hatchFile = folder_.filePath(QStringLiteral("hatch/gl/hatch.dat"));
        files_.installedPresetFile = folder_.filePath(QStringLiteral("igkPreset/igkPreset.dat"));
        files_.userPresetFile = folder_.filePath(QStringLiteral("data/igkPreset/igkPreset.dat"));
        saveFile(files_.hatchFile, hatchFile());
        saveFile(files_.installedPresetFile, presetFile());
    }

    // Paths and contents are taken as they are at the moment of the call, so files must be changed
    // before it. The controller keeps the address of settings_, which outlives it because test
    // locals die before the fixture.
    KelvoraController make() { return KelvoraController(&settings_, nullptr, files_); }

    // Passes only if the constructor throws MException with exactly this text. ADD_FAILURE records
    // the missing exception without throwing, and an exception of another type leaves the helper
    // and fails the test in GoogleTest.
    void expectStartFails(const std::wstring& message)
    {
        try {
            make();
            ADD_FAILURE() << "the controller was made";
        } catch (const MException& failure) {
            EXPECT_EQ(failure.getMessage(), message);
        }
    }

    // Declared first and so destroyed last; its destructor deletes the folder with the stores in
    // it.
    QTemporaryDir folder_;
    StoreFiles files_;
    Settings settings_;
};

// Counts how often it is in effect: execute() runs redo(), so a kept edit reads 1 and an undone
// one 0. The destructor does not touch the counter, so a counter may die before the controller
// that holds the command.
struct Edit : MUndoRedoCommand
{
    explicit Edit(int& count) : count(count) {}
    void redo() override { ++count; }
    void undo() override { --count; }
    int& count;
};

TEST_F(CentralController, StartsWithTheStoresAndNoModule)
{
    KelvoraController controller = make();
    EXPECT_EQ(controller.getMode(), KV_Modes::Projects);
    // Projects has no view state of its own; it maps to the default one.
    EXPECT_EQ(controller.getViewState(), ViewState{});
    ASSERT_NE(controller.getHatch(), nullptr);
    EXPECT_EQ(controller.getHatch()->getMasks(), kMasks);
    ASSERT_NE(controller.getIgkPreset(), nullptr);
    EXPECT_EQ(controller.getIgkPreset()->getPresets(), kPresets);
    EXPECT_TRUE(QFile::exists(files_.userPresetFile)); // the user's copy of the installed presets
    EXPECT_TRUE(controller.startupWarnings().empty());
    EXPECT_EQ(controller.getSettings(), &settings_);
    EXPECT_EQ(controller.getProject(), nullptr);
}

TEST_F(CentralController, AnUnusableHatchFileStopsTheStart)
{
    const std::wstring unreadable = L"Неизвестная ошибка при чтении файла штрихок!";
    // Three ways to be unreadable: 11 bytes, one short of the 12-byte head; another tag of the
    // same 8 bytes; and the right tag followed by a different 4-byte field. The explicit length 12
    // is needed because the literal holds zero bytes, at which a plain conversion would stop.
    const struct
    {
        std::string content;
        std::wstring message;
    } cases[] = {
        {hatchFile().substr(0, 11), unreadable},
        {"NotHatch" + hatchFile().substr(8), unreadable},
        {std::string("HatchDB\0\x65\0\0\0", 12) + hatchFile().substr(12), unreadable},
    };
    for (const auto& c : cases) {
        saveFile(files_.hatchFile, c.content);
        expectStartFails(c.message);
    }
    // A missing file is told apart from an unreadable one by its own message.
    QFile::remove(files_.hatchFile);
    expectStartFails(L"Нет файла штриховок.\nПроверьте правильность установки Kelvora!");
}

TEST_F(CentralController, ADamagedUserPresetFileIsNamedAndLeavesNoPresets)
{
    // Cut after 20 bytes, given 11 different leading bytes with the length unchanged, and cut
    // after 5 bytes, inside those leading 11.
    const std::string damaged[] = {presetFile().substr(0, 20), "IgkPresetXX" + presetFile().substr(11),
                                   presetFile().substr(0, 5)};
    for (const std::string& content : damaged) {
        saveFile(files_.userPresetFile, content);
        KelvoraController controller = make();
        EXPECT_EQ(controller.getIgkPreset(), nullptr);
        ASSERT_EQ(controller.startupWarnings().size(), 1u);
        // Only the path is looked for, so the wording of the warning may change freely.
        EXPECT_NE(controller.startupWarnings().front().find(files_.userPresetFile.toStdWString()),
                  std::wstring::npos);
        EXPECT_EQ(readFile(files_.userPresetFile), content); // left for the user to look at
    }
}

TEST_F(CentralController, NoPresetFileAnywhereStopsTheStart)
{
    // SetUp() wrote no user copy, so removing the installed file leaves none to fall back on.
    QFile::remove(files_.installedPresetFile);
    expectStartFails(L"Нет файла установок ИГК.\nПроверьте правильность установки Kelvora!");
}

TEST_F(CentralController, UndoAndRedoActOnTheCurrentViewState)
{
    KelvoraController controller = make();
    int first = 0, second = 0;
    controller.setMode(KV_Modes::Lithology);
    controller.setCurrentPoint(L"СК-1");
    controller.getUndoRedo()->execute(controller.getViewState(), makeRef<Edit>(first));
    controller.setCurrentPoint(L"СК-2");
    controller.getUndoRedo()->execute(controller.getViewState(), makeRef<Edit>(second));
    controller.undo();
    // The edit made at the first point must stay out of reach here, hence 1 and 0 below: only the
    // second edit was undone.
    controller.undo(); // nothing more in this state
    EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
    controller.redo();
    EXPECT_EQ(second, 1);
    // Going back to the first point makes its history current again, so undo() now takes back the
    // first edit and leaves the redone second one at 1.
    controller.setCurrentPoint(L"СК-1");
    controller.undo();
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
}

TEST_F(CentralController, ResettingTheViewStateDropsEveryHistoryAndKeepsTheSample)
{
    KelvoraController controller = make();
    int count = 0;
    controller.setMode(KV_Modes::Laboratory);
    controller.setCurrentPoint(L"СК-1");
    controller.setCurrentSample(L"5");
    controller.setLabMode(KV_Lab_Modes::Compression);
    controller.setLabPage(3);
    controller.setLabSelection4(7);
    controller.setStaticSelection(1);
    controller.setChemistryFlag(true);
    controller.setColumnModified(true);
    controller.setIgeSelection(4);
    // Kept before the reset, because afterwards getViewState() returns a different key and the old
    // history could not be asked for.
    const ViewState laboratory = controller.getViewState();
    controller.getUndoRedo()->execute(laboratory, makeRef<Edit>(count));
    // A second history under the default state shows that the reset clears more than the current
    // one.
    controller.getUndoRedo()->execute(ViewState{}, makeRef<Edit>(count));

    controller.resetViewState();
    EXPECT_EQ(controller.getMode(), KV_Modes::None);
    EXPECT_EQ(controller.getViewState(), ViewState{});
    EXPECT_FALSE(controller.getUndoRedo()->canUndo(laboratory));
    EXPECT_FALSE(controller.getUndoRedo()->canUndo(ViewState{}));
    // The column flag and the IGE selection are not part of the view state and survive the reset.
    EXPECT_TRUE(controller.isColumnModified());
    EXPECT_EQ(controller.getIgeSelection(), 4);

    controller.setMode(KV_Modes::Laboratory);
    // Only the sample name comes back with the module; point, page and laboratory mode are at
    // their defaults again.
    ViewState expected;
    expected.mode = KV_Modes::Laboratory;
    expected.sampleName = L"5";
    EXPECT_EQ(controller.getViewState(), expected);
    // Selection 4 also outlived the reset, but it enters the view state only in Compression mode,
    // so the 7 shows up again just now.
    controller.setLabMode(KV_Lab_Modes::Compression);
    expected.labMode = KV_Lab_Modes::Compression;
    expected.labSelection4 = 7;
    EXPECT_EQ(controller.getViewState(), expected);
}

TEST_F(CentralController, RecordCommandsAreOffUntilSet)
{
    KelvoraController controller = make();
    const CommandKey deleteLithology{KV_Modes::Lithology, RecordCommand::DeleteRecord, 0};
    EXPECT_FALSE(controller.isCommandEnabled(deleteLithology));
    controller.setDeleteRecordEnabled(KV_Modes::Lithology, true);
    controller.setAddRecordEnabled(KV_Modes::Samples, true);
    EXPECT_TRUE(controller.isCommandEnabled(deleteLithology));
    EXPECT_FALSE(controller.isCommandEnabled({KV_Modes::Samples, RecordCommand::DeleteRecord, 0}));
    EXPECT_TRUE(controller.isCommandEnabled({KV_Modes::Samples, RecordCommand::AddRecord, 0}));

    // The third part of the key separates the laboratory modes. Own and common defaults are two
    // commands for one mode: dropping the own one must leave the common one enabled, and
    // Granulometry must stay off throughout.
    const CommandKey ownShear{KV_Modes::Laboratory, RecordCommand::OwnDefaultProperties,
                              int(KV_Lab_Modes::Shear)};
    controller.markDefaultProperties(KV_Lab_Modes::Shear);
    controller.setCommonDefaultProperties(KV_Lab_Modes::Shear, true);
    EXPECT_TRUE(controller.isCommandEnabled(ownShear));
    controller.dropDefaultProperties(KV_Lab_Modes::Shear);
    EXPECT_FALSE(controller.isCommandEnabled(ownShear));
    EXPECT_TRUE(controller.isCommandEnabled(
        {KV_Modes::Laboratory, RecordCommand::CommonDefaultProperties, int(KV_Lab_Modes::Shear)}));
    EXPECT_FALSE(controller.isCommandEnabled(
        {KV_Modes::Laboratory, RecordCommand::CommonDefaultProperties, int(KV_Lab_Modes::Granulometry)}));
}

TEST_F(CentralController, KeepsTheLibrariesOfTheModuleTableOnly)
{
    KelvoraController controller = make();
    EXPECT_EQ(controller.getLibrary(KV_Modes::Lithology), nullptr);
    // Constructing a QLibrary only stores the name and loads nothing, so no such file has to
    // exist. The raw pointer is taken before ownership moves to the controller, to compare
    // identity later.
    auto lithology = std::make_unique<QLibrary>(QStringLiteral("rockbook19.so"));
    QLibrary* kept = lithology.get();
    controller.registerLibrary(kLithologyLibraryFile, std::move(lithology));
    controller.registerLibrary(QStringLiteral("unknown19.so"), std::make_unique<QLibrary>());
    EXPECT_EQ(controller.getLibrary(KV_Modes::Lithology), kept);
    EXPECT_EQ(controller.getLibrary(KV_Modes::Samples), nullptr);
    EXPECT_FALSE(controller.isSectionEditorAvailable()); // not built, so not beside the program
}

} // namespace
} // namespace kv
