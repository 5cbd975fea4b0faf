#pragma once

#include <QDialog>

class QLineEdit;

namespace kv {

class StratigraphicColumnListCommonController;

/// The dialog that asks for a column's name: a word of letters, digits and "_", shown before the
/// suffix ".STR". OK asks the list to confirm the name; a refused one keeps the dialog open.
class ColumnNameDialog : public QDialog
{
    Q_OBJECT

public:
    /// `currentName` is the file being renamed (empty when creating): it may keep its own name.
    ColumnNameDialog(StratigraphicColumnListCommonController* list, const QString& title,
                     const QString& initialText, const QString& currentName);

    QLineEdit* getNameEdit() const { return nameEdit_; }

private:
    void confirm();

    StratigraphicColumnListCommonController* list_ = nullptr;
    QString currentName_;
    QLineEdit* nameEdit_ = nullptr;
};

/// "Создание колонки", starting with "Новая".
class CreateColumnFile : public ColumnNameDialog
{
    Q_OBJECT

public:
    explicit CreateColumnFile(StratigraphicColumnListCommonController* list);
};

/// "Переименование колонки", starting with the base name of `fileName`.
class RenameColumnFile : public ColumnNameDialog
{
    Q_OBJECT

public:
    RenameColumnFile(StratigraphicColumnListCommonController* list, const QString& fileName);
};

} // namespace kv
