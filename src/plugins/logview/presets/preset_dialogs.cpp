/*
 * Builds the dialogs that ask for a preset's name, one for creating and one for renaming. The base
 * class lays out the window, and its Ok button passes the text to the virtual applyName, where
 * each subclass calls its own method of the controller. The controller is held as a plain pointer,
 * so it must live at least as long as the dialog can be confirmed.
 */
#include "plugins/logview/presets/preset_dialogs.h"

#include "plugins/logview/presets/igk_preset_controller.h"
#include "plugins/logview/presets/preset_texts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv {

PresetNameDialog::PresetNameDialog(const QString& title, const QString& group, const QString& name,
                                   QWidget* parent)
    : QDialog(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    setWindowTitle(title);
    resize(300, 100);
    auto* box = new QGroupBox(group, this);
    edit_ = new QLineEdit(name, box);
    edit_->setObjectName(QStringLiteral("presetName"));
    // Letters of every alphabet, Cyrillic above all, digits and underscores.
    const QRegularExpression pattern(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    // The validator turns away other characters as they are typed: "Новая_2" goes in, while the
    // space of "Новая 2" does not.
    edit_->setValidator(new QRegularExpressionValidator(pattern, edit_));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(edit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The virtual call waits for a click, when the subclass is fully built. Made straight from
    // this constructor it would reach the pure virtual method, not the override.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        applyName(edit_->text());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
}

PresetDialog::PresetDialog(IgkPresetController* controller, QWidget* parent)
    : PresetNameDialog(kCreateDialogTitle, kCreateDialogGroup, kNewPresetName, parent),
      controller_(controller)
{}

void PresetDialog::applyName(const QString& name)
{
    controller_->createPreset(name);
}

PresetRenameDialog::PresetRenameDialog(IgkPresetController* controller, const QString& name, QWidget* parent)
    : PresetNameDialog(kRenameDialogTitle, kRenameDialogGroup, name, parent), controller_(controller)
{}

void PresetRenameDialog::applyName(const QString& name)
{
    controller_->renamePreset(name);
}

} // namespace kv
