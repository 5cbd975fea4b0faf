#pragma once

#include <QDialog>

class QLineEdit;
class QValidator;
class QVBoxLayout;

namespace kv {

/// The dialog that asks for the name of a copy of a project. The name is a word of letters, digits
/// and underscores that the project file can store; the extension ".KVR" is added to it.
class CopyProjectFile : public QDialog
{
    Q_OBJECT

public:
    explicit CopyProjectFile(const QString& fileName);

    /// The given file name until the dialog is accepted, then the new one.
    QString fileName() const { return fileName_; }
    QLineEdit* nameEdit() const { return nameEdit_; }

    void accept() override;

private:
    QString fileName_;
    QLineEdit* nameEdit_;
    QValidator* nameValidator_;
};

/// The dialog that asks for a project's new name and code. The name may not be empty; an empty code
/// keeps the given one.
class RenameProjectFile : public QDialog
{
    Q_OBJECT

public:
    RenameProjectFile(const QString& fileName, const QString& code);

    QString fileName() const { return fileName_; }
    QString code() const { return code_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    QLineEdit* codeEdit() const { return codeEdit_; }

    void accept() override;

private:
    QString fileName_;
    QString code_;
    QLineEdit* nameEdit_;
    QLineEdit* codeEdit_;
    QValidator* nameValidator_;
    QValidator* codeValidator_;
};

} // namespace kv
