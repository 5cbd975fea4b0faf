#pragma once

#include "model/host/kelvora_controller.h"
#include "model/project/db_project.h"
#include "plugins/logview/presets/igk_preset_controller.h"

#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

namespace kv::test {

/// A preset of the given column types in that order, each shown and built.
IgkPreset presetOf(std::initializer_list<int> types, bool active = false,
                   IgkPresetKind kind = IgkPresetKind::User);

/// The preset tab standing alone over a central controller that read its presets from the user's
/// preset file, in a window of 1920 x 1000 pixels, as the module shows it.
class PresetTab
{
public:
    /// Writes `presets` as the user's preset file first.
    explicit PresetTab(const IgkPresets& presets);
    /// The user's preset file holds `fileBytes` as they stand.
    explicit PresetTab(const std::string& fileBytes);
    ~PresetTab();

    IgkPresetController& presets() const { return *presets_; }
    IDBIgkPreset* store() const { return central_->getIgkPreset(); }
    QWidget* window() const { return window_.get(); }
    QListView* presetList() const;
    QListView* columnList() const;
    QPushButton* button(const QString& text) const;

    /// The texts of the list's rows, a "+" before each checked one.
    QStringList rows(QListView* list) const;
    /// Clicks the text of the row.
    void clickRow(QListView* list, int row) const;
    /// Clicks the check box of the row, which toggles its mark.
    void clickCheckBox(QListView* list, int row) const;
    /// Clicks "Создать" or "Переименовать" and answers the name dialog with `name` typed over its text.
    void enterName(const QString& buttonText, const QString& name) const;

private:
    void build();

    Ref<DBProject> project_;
    std::unique_ptr<KelvoraController> central_;
    std::unique_ptr<IgkPresetController> presets_;
    std::unique_ptr<QWidget> window_;
};

/// Runs `action`, answering every message box that shows with `answer` (OK when it has no such
/// button); the texts of the boxes in the order they showed.
QStringList messagesDuring(const std::function<void()>& action,
                           QMessageBox::StandardButton answer = QMessageBox::Ok);

/// The presets of the user's preset file as the program reads them.
IgkPresets readSavedPresets();

} // namespace kv::test
