#pragma once

#include <QDialog>

class QLineEdit;

namespace kv {

class IgkPresetController;

/// The name dialog of the preset list: a line edit that takes letters, digits and underscores only,
/// with Ok and Cancel. Ok hands the name to the controller, then closes.
class PresetNameDialog : public QDialog
{
    Q_OBJECT

public:
    QLineEdit* nameEdit() const { return edit_; }

protected:
    PresetNameDialog(const QString& title, const QString& group, const QString& name, QWidget* parent);
    /// What Ok does with the name before the dialog closes.
    virtual void applyName(const QString& name) = 0;

private:
    QLineEdit* edit_ = nullptr;
};

/// "Создание настройки": Ok creates the preset.
class PresetDialog final : public PresetNameDialog
{
    Q_OBJECT

public:
    PresetDialog(IgkPresetController* controller, QWidget* parent);

private:
    void applyName(const QString& name) override;
    IgkPresetController* controller_;
};

/// "Переименование настройки": Ok renames the chosen preset.
class PresetRenameDialog final : public PresetNameDialog
{
    Q_OBJECT

public:
    PresetRenameDialog(IgkPresetController* controller, const QString& name, QWidget* parent);

private:
    void applyName(const QString& name) override;
    IgkPresetController* controller_;
};

} // namespace kv
