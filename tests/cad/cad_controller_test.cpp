#include "base/mexception.h"
#include "cad/cad_controller.h"
#include "fake_cad.h"
#include "platform/files.h"
#include "support/default_settings.h"
#include "support/temporary_home.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sstream>

namespace kv {
namespace {

using test::FakeCad;

std::wstring messageOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const MException& error) {
        return error.getMessage();
    }
    return L"(nothing thrown)";
}

struct CadConnection : testing::Test
{
    QTemporaryDir folder;
    QString installation = folder.filePath("install");
    QString support = folder.filePath("support");

    void SetUp() override
    {
        test::writeInstallation(installation);
        QDir().mkpath(support);
    }
    std::unique_ptr<CADController> connected()
    {
        auto controller = std::make_unique<CADController>(nullptr, nullptr, installation);
        controller->connect();
        return controller;
    }
};

TEST_F(CadConnection, WithoutAnyProgramRegisteredNothingIsHeld)
{
    CADController controller(nullptr, nullptr, installation);
    EXPECT_EQ(messageOf([&] { controller.connect(); }),
              L"Неизвестная ошибка при запуске CAD приложения: 0x999");
    EXPECT_EQ(controller.getLaunchMode(), LaunchMode::NotConnected);
    EXPECT_EQ(controller.getApplication(), nullptr);
}

TEST_F(CadConnection, ARunningProgramIsAttachedInTheOrderAutoCadZwCadNanoCadAndKeepsRunning)
{
    test::writeEmptyFile(support + "/acad.pat");
    FakeCad nanoCad(CadKind::NanoCad, support);
    nanoCad.install(true);
    FakeCad autoCad(CadKind::AutoCad, support);
    autoCad.install(true);
    {
        auto controller = connected();
        EXPECT_EQ(controller->getLaunchMode(), LaunchMode::Attached);
        EXPECT_EQ(controller->getCadKind(), CadKind::AutoCad);
        EXPECT_TRUE(controller->isQuiescent());
        controller->quit();
        EXPECT_TRUE(controller->getApplication());
    }
    EXPECT_TRUE(test::callsNamed(*autoCad.journal, kCadQuit).empty());
    EXPECT_TRUE(nanoCad.journal->empty());
}

TEST_F(CadConnection, AProgramThatIsNotRunningIsStartedAndQuitsWhenTheConnectionEnds)
{
    FakeCad nanoCad(CadKind::NanoCad, support);
    nanoCad.install(false);
    {
        auto controller = connected();
        EXPECT_EQ(controller->getLaunchMode(), LaunchMode::Started);
        EXPECT_EQ(controller->getCadKind(), CadKind::NanoCad);
        // nanoCAD has no idle-state object and counts as always idle.
        EXPECT_TRUE(controller->isQuiescent());
    }
    EXPECT_EQ(test::callsNamed(*nanoCad.journal, kCadQuit).size(), 1u);
}

TEST_F(CadConnection, FailuresWhileConnectingEndTheConnectionWithTheirMessage)
{
    struct Case
    {
        CadKind kind;
        std::function<void(FakeCad&)> spoil;
        std::wstring message;
    };
    const std::vector<Case> cases{
        {CadKind::AutoCad, [](FakeCad& cad) { cad.application->fail(L"GetAcadState", status::kFail); },
         L"Ошибка при получении объекта состояния CAD!"},
        {CadKind::ZwCad,
         [](FakeCad& cad) { cad.preferences->fail(kCadFiles, status::kException, L"Нет настроек"); },
         L"Стандартные пути настроек CAD пусты: ffffffff80020009 Нет настроек  "},
        // With no profile of nanoCAD to fall back on, an empty support path fails as well.
        {CadKind::NanoCad, [](FakeCad& cad) { cad.files->set(kCadSupportPath, ComVariant::fromString(L"")); },
         L"Стандартные пути настроек CAD пусты: 0   "},
        {CadKind::AutoCad, [](FakeCad&) {}, L"Неизвестная ошибка при поиске файла штриховок!"},
    };
    for (const Case& c : cases) {
        FakeCad cad(c.kind, support);
        cad.install(false);
        c.spoil(cad);
        CADController controller(nullptr, nullptr, installation);
        EXPECT_EQ(messageOf([&] { controller.connect(); }), c.message);
        // Without a pattern folder the connection is held until the controller ends.
        const bool held = c.message == L"Неизвестная ошибка при поиске файла штриховок!";
        EXPECT_EQ(controller.getApplication() != nullptr, held) << c.message;
    }
}

TEST_F(CadConnection, AMissingInstalledFileStopsTheControllerWithItsPath)
{
    const QString pattern = installation + QString::fromStdWString(kCadHatchFolder + L"ил" + kCadHatchSuffix);
    QFile::remove(pattern);
    EXPECT_EQ(messageOf([&] { CADController(nullptr, nullptr, installation); }),
              L"Файл штриховки " + pattern.toStdWString() +
                  L"отсутствует. Проверьте правильность установки Kelvora!");
    QFile::remove(installation + QString::fromStdWString(kCadNanoCadLineTypeFile));
    EXPECT_EQ(messageOf([&] { CADController(nullptr, nullptr, installation); }),
              L"Файл .../... /hatch/nanoCAD/kelvora.lin"
              L"отсутствует.\nПроверьте правильность установки Kelvora!");
}

TEST_F(CadConnection, PatternsAndPlotterFilesAreCopiedWhereMissingAndNeverOverwritten)
{
    const QString printers = folder.filePath("printers");
    QDir().mkpath(printers);
    test::writeEmptyFile(support + "/acad.pat");
    QFile kept(support + "/глина.pat");
    kept.open(QIODevice::WriteOnly);
    kept.write("own");
    kept.close();

    FakeCad autoCad(CadKind::AutoCad, folder.filePath("elsewhere") + ";" + support);
    autoCad.files->set(kCadPrinterConfigPath, ComVariant::fromString(printers.toStdWString()));
    autoCad.install(false);
    // The plotter files are checked when they are to be installed, not when the controller is made.
    EXPECT_EQ(
        messageOf([&] { connected(); }),
        L"Файл настройки плоттера " + installation.toStdWString() +
            L"/PlotStyles/AutoCAD/DWG to PDF (A4).pc3отсутствует. Проверьте правильность установки Kelvora!");
    for (const auto& [key, name] : kCadPlotterConfigsPc3)
        test::writeEmptyFile(installation + QString::fromStdWString(kCadPlotStylesAutoCad + name));

    auto controller = connected();
    EXPECT_TRUE(QFile::exists(support + "/ил.pat"));
    QFile own(support + "/глина.pat");
    own.open(QIODevice::ReadOnly);
    EXPECT_EQ(own.readAll(), "own");
    EXPECT_TRUE(QFile::exists(printers + "/DWG to PDF (A3) p.pc3"));
}

TEST_F(CadConnection, TheViewerGetsThePatternsAndFontsItLacksOnceTheUserHasSetItUp)
{
    QTemporaryDir home;
    test::pointHomeAt(home);
    const QString installed = installation + QString::fromStdWString(kViewerSupportFolder);
    test::writeEmptyFile(installed + QStringLiteral("/patterns/ил.dxf"));
    test::writeEmptyFile(installed + QStringLiteral("/patterns/глина.dxf"));
    test::writeEmptyFile(installed + QStringLiteral("/fonts/cipherstyle.lff"));
    FakeCad nanoCad(CadKind::NanoCad, support);
    nanoCad.install(false);

    connected();
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".librecad")))) << "no viewer was ever run";

    QDir().mkpath(home.filePath(QStringLiteral(".config/LibreCAD")));
    const QString own = home.filePath(QStringLiteral(".librecad/patterns/глина.dxf"));
    saveFile(own, "own");
    connected();
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral(".librecad/patterns/ил.dxf"))));
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral(".librecad/fonts/cipherstyle.lff"))));
    EXPECT_EQ(readFile(own), "own") << "a file of the user's stays";
}

TEST_F(CadConnection, TheLineTypeFileOfTheProgramIsFoundByNameBeforeFolder)
{
    test::writeEmptyFile(support + "/acad.pat");
    const QString second = folder.filePath("second");
    test::writeEmptyFile(support + "/acadiso.lin");
    test::writeEmptyFile(second + "/acad.lin");
    FakeCad autoCad(CadKind::AutoCad, support + ";;" + second);
    autoCad.install(false);
    auto controller = connected();
    EXPECT_EQ(controller->findLinetypeFile({support.toStdWString(), second.toStdWString()}),
              second.toStdWString() + L"/acad.lin");
    EXPECT_EQ(controller->findLinetypeFile({support.toStdWString()}),
              support.toStdWString() + L"/acadiso.lin");
}

TEST_F(CadConnection, ANewDrawingGetsTheTextStylesAndLineTypesAndRefusesAnOpenDrawingOfItsName)
{
    FakeCad nanoCad(CadKind::NanoCad, support);
    nanoCad.loadableLinetypes = {kCadDashedLinetypeFallback};
    nanoCad.install(false);
    auto controller = connected();
    controller->newDocument(L"/tmp/Разрез.dxf");
    ASSERT_TRUE(controller->getModelSpace());

    const auto fonts = test::callsNamed(*nanoCad.journal, kCadSetFont);
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0]->arguments[0].stringValue(), L"Times New Roman");
    EXPECT_FALSE(fonts[0]->arguments[1].boolValue());
    EXPECT_EQ(fonts[2]->arguments[0].stringValue(), L"KVIndex");
    EXPECT_TRUE(fonts[2]->arguments[1].boolValue());
    EXPECT_EQ(fonts[2]->arguments[3].type(), VariantType::Long);
    // The dashed type falls back to its Russian name; the dotted keeps its name when both fail.
    EXPECT_EQ(controller->getDashedLinetype(), L"штриховаяX2");
    EXPECT_EQ(controller->getDottedLinetype(), L"DOTX2");
    const auto loads = test::callsNamed(*nanoCad.journal, kCadLoad);
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads[0]->arguments[1].stringValue(),
              installation.toStdWString() + L"/hatch/nanoCAD/kelvora.lin");

    // nanoCAD counts its drawings from 1; the comparison ignores case.
    EXPECT_EQ(messageOf([&] { controller->newDocument(L"/TMP/разрез.DXF"); }),
              L"Файл формирования уже открыт!\nЭтот файл автоматически будет закрыт!");
    EXPECT_EQ(test::callsOn(*nanoCad.journal, L"drawing1").back(), kCadClose);
    EXPECT_EQ(controller->getApplication(), nullptr);
}

TEST_F(CadConnection, AnOpenDrawingIsTakenAsItIsAndAFileThatCannotBeOpenedIsExplained)
{
    FakeCad nanoCad(CadKind::NanoCad, support);
    nanoCad.install(false);
    auto controller = connected();
    controller->newDocument(L"/tmp/a.dxf");
    controller->openDocument(L"/tmp/a.dxf");
    EXPECT_TRUE(test::callsNamed(*nanoCad.journal, kCadOpen).empty());
    EXPECT_EQ(nanoCad.drawings.size(), 1u);

    nanoCad.documents->fail(kCadOpen, status::kException,
                            L"Двоичный файл: сохраните чертёж как текстовый DXF");
    EXPECT_EQ(messageOf([&] { controller->openDocument(L"/tmp/b.dwg"); }),
              L"Ошибка создания файла документа: ffffffff80020009\nДвоичный файл: сохраните чертёж как "
              L"текстовый DXF");
}

TEST_F(CadConnection, AFailingSaveIsReportedAndEndsTheConnection)
{
    for (const bool under : {false, true}) {
        FakeCad nanoCad(CadKind::NanoCad, support);
        nanoCad.install(false);
        auto controller = connected();
        controller->newDocument(L"/tmp/a.dxf");
        controller->save();
        controller->saveAs(L"/tmp/b.dxf");
        nanoCad.saveStatus = status::kFail;
        // A closing status is not looked at.
        controller->closeDocument(false, L"");
        const std::wstring message =
            messageOf([&] { under ? controller->saveAs(L"/tmp/b.dxf") : controller->save(); });
        EXPECT_EQ(message, under ? L"Ошибка при SaveAs!" : L"Ошибка при Save!");
        EXPECT_EQ(controller->getDocument(), nullptr);
        // A started program quits; every later drawing operation does nothing.
        EXPECT_EQ(test::callsNamed(*nanoCad.journal, kCadQuit).size(), 1u);
        controller->save();
        controller->regen();
    }
}

TEST_F(CadConnection, WhileAutoCadIsBusyNoGatedCallIsMadeAndEachAsksItsIdleStateFirst)
{
    struct LogOn : test::DefaultSettings
    {
        bool get(const Setting<bool>& key) const override { return &key == &kIsLog || key.defaultValue; }
        using DefaultSettings::get;
    } settings;
    test::writeEmptyFile(support + "/acad.pat");
    FakeCad autoCad(CadKind::AutoCad, support);
    autoCad.install(true);
    std::ostringstream log;
    CADController controller(&settings, &log, installation);
    controller.connect();
    controller.newDocument(L"/tmp/a.dxf");
    autoCad.state->set(kCadIsQuiescent, ComVariant::fromBool(false));
    autoCad.journal->clear();
    log.str({});

    EXPECT_EQ(controller.getExtentMin(), SpacePoint{});
    controller.update();
    EXPECT_EQ(test::callsOn(*autoCad.journal, L"state"),
              (std::vector<std::wstring>{kCadIsQuiescent, kCadIsQuiescent}));
    EXPECT_EQ(autoCad.journal->size(), 2u);
    EXPECT_EQ(log.str(), std::string("\x12\0\0\0IsQuiescent 0   \r\n\x0F\0\0\0GetVariable 1\r\n"
                                     "\x12\0\0\0IsQuiescent 0   \r\n\x19\0\0\0Update ffffffff80004005\r\n",
                                     92));
}

TEST(NanoCadProfiles, TheProfileNamedInTheVersionGivesThePatternFolder)
{
    const std::vector<NanoCadProfile> profiles{
        {L"x64", std::wstring(L"C:\\Pat")},
        {L"23.0", std::wstring(L"%ProgramData%\\Nanosoft\\Pat")},
        {L"22.0", std::nullopt},
    };
    EXPECT_EQ(nanoCadPatternFolder(L"23.0.5", profiles, L"/data"), L"/data/Nanosoft/NanoCAD 23.0/Pat");
    EXPECT_EQ(nanoCadPatternFolder(L"x64 21", profiles, L"/data"), L"C:\\Pat");
    EXPECT_EQ(nanoCadPatternFolder(L"22.0", profiles, L"/data"), L"");
    EXPECT_EQ(nanoCadPatternFolder(L"5.1", profiles, L"/data"), L"");
}

} // namespace
} // namespace kv
