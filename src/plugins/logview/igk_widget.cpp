/*
 * Forms the module window with its two tabs, one for the columns and one for the presets, each
 * with its own controller owned by the window. It attaches itself to the host, turns the host's
 * update signals into calls on the column controller, and keeps both preset views in step when the
 * tab changes. Tabs must go before the controllers they point at.
 */
#include "plugins/logview/igk_widget.h"

#include "constants/igk_module.h"
#include "model/host/ikelvora_controller.h"
#include "plugins/logview/columns/igk_control.h"
#include "plugins/logview/columns/igk_controller.h"
#include "plugins/logview/presets/igk_preset_controller.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTabWidget>

namespace kv {

IgkWidget::IgkWidget(const KV_Modes& mode, IKelvoraController* controller)
    : KVWidget(nullptr), controller_(controller), columns_(std::make_unique<IgkController>(controller)),
      presets_(std::make_unique<IgkPresetController>(controller))
{
    controller_->attach(this);
    columns_->setOwnerWidget(this);
    presets_->setOwnerWidget(this);
    buildContents(
        KV_Modes::Igk,
        [&] {
            buildTabs(mode);
            connectHost();
        },
        [this] {
            // The destructor does not run for an object whose constructor throws, so the undo step
            // repeats its two actions here.
            controller_->detach(this);
            destroyTabs();
        });
}

IgkWidget::~IgkWidget()
{
    controller_->detach(this);
    destroyTabs();
}

void IgkWidget::destroyTabs()
{
    // Deleted by hand while the controllers still live; as a plain child the tab widget would go
    // only in the base destructor, after them. It owns both tab pages, and the null makes a second
    // call harmless.
    delete tabs_;
    tabs_ = nullptr;
}

void IgkWidget::buildTabs(const KV_Modes& mode)
{
    auto* columnTab = new IgkControl(mode, controller_, columns_.get(), this);
    auto* presetTab = new IgkPresetControl(mode, controller_, presets_.get(), this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("igkTabs"));
    tabs_->addTab(columnTab, QString::fromStdWString(kIgkPlanTabCaption));
    tabs_->addTab(presetTab, QString::fromStdWString(kIgkSetupTabCaption));
    (new QHBoxLayout(this))->addWidget(tabs_);
}

void IgkWidget::connectHost()
{
    // Connected after the tabs are added, so the change signal of the first addTab does not reach
    // it.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        columns_->fillPresetList();
        // The other tab may have changed which preset is active.
        presets_->refreshPresetList();
        presets_->refreshColumnList();
    });
    connect(this, &KVWidget::signalUpdateMode, this, [this] { modeUpdated(); });
    connect(this, &KVWidget::signalUpdateSetup, this, [this] { columns_->applyBackgroundColor(); });
    connect(this, &KVWidget::signalUpdateInfo, this, [this] { columns_->updateInfo(); });
}

void IgkWidget::modeUpdated()
{
    columns_->rebuildModel();
    columns_->fillBoreholeModel();
    columns_->fillNounModel();
    columns_->fillStaticPointModel();
    columns_->rebuildColumnListModel();
}

bool IgkWidget::savePresets()
{
    return presets_->savePresets();
}

void IgkWidget::update()
{
    columns_->rebuildModel();
}

void IgkWidget::closeEvent(QCloseEvent* event)
{
    if (columns_->isBuilding()) {
        // A close request can arrive while a build processes events, and closing then could take
        // away the controllers in use.
        event->ignore();
        return;
    }
    KVWidget::closeEvent(event);
}

} // namespace kv

/// The log-column module. A failure to build it is reported here, and no widget is returned.
extern "C" __attribute__((visibility("default"))) QWidget* createWidget(const kv::KV_Modes& mode,
                                                                        kv::IKelvoraController* controller)
{
    return kv::createModuleWidget(kv::KV_Modes::Igk, [&] { return new kv::IgkWidget(mode, controller); });
}
