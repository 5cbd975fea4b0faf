#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QValidator;

namespace kv {

/// What a project text dialog shows and says.
struct ProjectTextDialogTexts
{
    QString title;
    QString invalidWarning;
};

/// The small dialog that edits one text of the project: Latin and Russian letters (а to я, so no "ё"
/// and no Ukrainian letters), digits, underscore, blank and hyphen. A refused text keeps the dialog
/// open with a warning.
class ProjectTextDialog : public QDialog
{
    Q_OBJECT

public:
    ProjectTextDialog(const ProjectTextDialogTexts& texts, const QString& current, QWidget* parent);

    /// The text at construction; the accepted text after a successful accept.
    QString getValue() const { return value_; }
    QLineEdit* getEdit() const { return edit_; }

    void accept() override;

protected:
    /// Why `text` cannot be taken although its characters are allowed; empty when it can.
    virtual QString refusal(const QString& text) const;

private:
    ProjectTextDialogTexts texts_;
    QString value_;
    QValidator* validator_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

/// The project code ("шифр"); the empty code is allowed.
class MainControlCipher : public ProjectTextDialog
{
    Q_OBJECT

public:
    explicit MainControlCipher(const QString& current, QWidget* parent = nullptr);
};

/// The name of the project's folder, which also names its file.
///
/// A name that is empty or blank is refused, and so is a name whose file would be that of another
/// project: saving there would overwrite it.
class MainControlFolder : public ProjectTextDialog
{
    Q_OBJECT

public:
    /// True when a folder name would save the project over another project's file.
    using TakenCheck = std::function<bool(const QString& name)>;

    explicit MainControlFolder(const QString& current, QWidget* parent = nullptr, TakenCheck isTaken = {});

protected:
    QString refusal(const QString& text) const override;

private:
    TakenCheck isTaken_;
};

} // namespace kv
