#include "app/shell_fixture.h"

#include "app/main_window.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/project/catalog/project_list.h"
#include "model/stores/igk_preset_file.h"
#include "support/window_input.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

namespace kv::test {

namespace {

/// The probe built for the argument list of a module number.
QString probeFor(KV_Modes mode)
{
    switch (mode) {
    case KV_Modes::Projects:
        return QStringLiteral("probe_projects.so");
    case KV_Modes::Setup:
        return QStringLiteral("probe_setup.so");
    case KV_Modes::Section:
        return QStringLiteral("probe_section.so");
    case KV_Modes::SectionEditor:
        return QStringLiteral("probe_editor.so");
    default:
        return QStringLiteral("probe_plain.so");
    }
}

} // namespace

QString programFolder()
{
    return QStringLiteral(KV_BIN_DIR);
}

bool ModuleFolder::isReal(const QString& fileName)
{
    return QFile::exists(QDir(programFolder()).absoluteFilePath(fileName));
}

ModuleFolder::ModuleFolder(const std::set<QString>& absent, Modules modules)
{
    for (const auto& [fileName, mode] : kModeByLibraryName) {
        if (absent.count(fileName))
            continue;
        const bool real = modules == Modules::RealWhereBuilt && isReal(fileName);
        const QString target = real ? QDir(programFolder()).absoluteFilePath(fileName)
                                    : QDir(QStringLiteral(KV_PROBE_DIR)).absoluteFilePath(probeFor(mode));
        QFile::link(target, QDir(folder_.path()).absoluteFilePath(fileName));
    }
}

OwnSettings::OwnSettings()
{
    restart();
    store_->set(kProjectPath, folder_.filePath(QStringLiteral("Kelvora")).toStdWString());
    store_->save();
}

Settings& OwnSettings::restart()
{
    store_ = makeRef<Settings>(QStyleFactory::keys());
    store_->open(folder_.filePath(settingsFileName()));
    return *store_;
}

StoreFiles installedStores()
{
    StoreFiles files;
    files.hatchFile = programFolder() + QStringLiteral("/hatch/gl/hatch.dat");
    files.installedPresetFile = programFolder() + QStringLiteral("/igkPreset/igkPreset.dat");
    files.userPresetFile = userIgkPresetFilePath();
    return files;
}

void whenModalShows(const std::function<void(QWidget*)>& answer)
{
    auto* timer = new QTimer(qApp);
    timer->setObjectName(kModalAnswerName);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

QString captureNextMessage(const std::function<void()>& action)
{
    QString text;
    whenModalShows([&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box)
            text = box->text();
        QAbstractButton* button = box ? box->defaultButton() : nullptr;
        if (button)
            clickLater(button);
        else
            keyLater(modal, Qt::Key_Escape);
    });
    action();
    return text;
}

ShellFixture::ShellFixture(const std::set<QString>& absent, Modules modules, Settings& settings)
    : modules_(absent, modules), workbench_(std::make_unique<Workbench>(&settings, installedStores()))
{
    started_ = workbench_->start(modules_.path());
}

QString projectsFolder(const ISettings& settings)
{
    QString folder = projectListFolder(settings.get(kProjectPath));
    QDir().mkpath(folder);
    return folder;
}

QString ShellFixture::projectsFolder() const
{
    return kv::test::projectsFolder(*main().getSettings());
}

void ShellFixture::activate() const
{
    // Without a window manager the window may stay inactive; keys sent to it still reach its
    // shortcuts then, so that case is not an error.
    if (!test::activate(window()))
        QApplication::setActiveWindow(window());
}

ShellFixture::~ShellFixture()
{
    workbench_.reset();
    QApplication::processEvents();
    // A program that was quit asked its main loop to end. The test program runs none, so the
    // request would stay and end the loop of every dialog of the next start at once, leaving the
    // dialog on screen and its window blocked; one run of a loop takes it, as the program's would.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace kv::test
