/*
 * Asks for the new file name of a copied project, or the new name and code of a renamed one.
 * Neither dialog touches a file: the result is read through the getters after exec(). Both are put
 * together by the same helpers, which append to the layout in call order, so the buttons must be
 * added last. An override of accept() checks the name and refuses to close on a bad one; the
 * stored values change just before the dialog closes.
 */
#include "plugins/casefolder/project_dialogs.h"

#include "plugins/casefolder/stored_text_validator.h"
#include "ui/coded_message.h"
#include "ui/enter_value_validator.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString kExtension = QStringLiteral(".KVR");
const QString kWordPattern = QStringLiteral("\\w+");
const QString kInvalidNameMessage = QStringLiteral("Недопустимые символы в имени файла или расширении !!!");

/// The dialog frame both share: icon, size, the group boxes above the OK and Cancel buttons.
QVBoxLayout* buildFrame(QDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    // These flags replace the default ones, so the title bar gets a close button and no help
    // button.
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog.resize(500, 200);
    auto* layout = new QVBoxLayout(&dialog);
    return layout;
}

void addButtons(QDialog& dialog, QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // QDialog::accept is virtual, so OK runs the override in the derived dialog and its name
    // check.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addStretch();
    layout->addWidget(buttons);
}

/// A group box holding one line edit, and a trailing label when `suffix` is not empty.
QLineEdit* addField(QDialog& dialog, QVBoxLayout* layout, const QString& title, const QString& text,
                    const QString& suffix)
{
    auto* group = new QGroupBox(title, &dialog);
    auto* row = new QHBoxLayout(group);
    auto* edit = new QLineEdit(text, group);
    row->addWidget(edit);
    if (!suffix.isEmpty())
        row->addWidget(new QLabel(suffix, group));
    layout->addWidget(group);
    return edit;
}

// Cuts at the first dot: "Bridge.KVR" gives "Bridge", and so does "Bridge.v2.KVR".
QString baseNameOf(const QString& fileName)
{
    return QFileInfo(fileName).baseName();
}

QValidator* wordValidator(QObject* parent)
{
    // With the Unicode option "\w" also matches letters outside ASCII, Cyrillic ones included.
    const QRegularExpression word(kWordPattern, QRegularExpression::UseUnicodePropertiesOption);
    return new StoredTextValidator(new QRegularExpressionValidator(word, nullptr), parent);
}

QValidator* optionalWordValidator(QObject* parent)
{
    return new StoredTextValidator(new EnterValueValidator(kWordPattern, nullptr), parent);
}

// The text is taken by value because validate() wants a string it may change. An Intermediate
// result counts as a refusal.
bool isAcceptable(const QValidator& validator, QString text)
{
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

} // namespace

CopyProjectFile::CopyProjectFile(const QString& fileName) : fileName_(fileName)
{
    QVBoxLayout* layout = buildFrame(*this, QStringLiteral("Копирование проекта"));
    nameEdit_ =
        addField(*this, layout, QStringLiteral("Наименование проекта"), baseNameOf(fileName), kExtension);
    nameValidator_ = wordValidator(this);
    nameEdit_->setValidator(nameValidator_);
    addButtons(*this, layout);
}

void CopyProjectFile::accept()
{
    // The validator on the field limits typing but does not stop a click on OK, so the whole text
    // is checked again here. Returning without QDialog::accept() keeps the dialog open.
    if (!isAcceptable(*nameValidator_, nameEdit_->text())) {
        showProductWarning(kInvalidNameMessage, this);
        return;
    }
    // With "Bridge2" in the field, fileName() becomes "Bridge2.KVR".
    fileName_ = nameEdit_->text() + kExtension;
    QDialog::accept();
}

RenameProjectFile::RenameProjectFile(const QString& fileName, const QString& code)
    : fileName_(fileName), code_(code)
{
    QVBoxLayout* layout = buildFrame(*this, QStringLiteral("Переименование проекта"));
    // The old name is put in before the validator is set, so it is shown even if it would not
    // pass.
    nameEdit_ =
        addField(*this, layout, QStringLiteral("Наименование проекта"), baseNameOf(fileName), kExtension);
    codeEdit_ = addField(*this, layout, QStringLiteral("Шифр проекта"), code, {});
    nameValidator_ = optionalWordValidator(this);
    codeValidator_ = optionalWordValidator(this);
    nameEdit_->setValidator(nameValidator_);
    codeEdit_->setValidator(codeValidator_);
    addButtons(*this, layout);
}

// Name and code are stored together, after the name check, so a refused OK leaves both getters at
// the given values.
void RenameProjectFile::accept()
{
    // A file needs a name, although the field may be cleared while typing. What is typed is checked
    // as it is typed; the texts shown at first are taken as they are.
    if (nameEdit_->text().isEmpty()) {
        showProductWarning(kInvalidNameMessage, this);
        return;
    }
    fileName_ = nameEdit_->text() + kExtension;
    // If the given code is "A1" and the field was cleared, code() still returns "A1".
    if (!codeEdit_->text().isEmpty())
        code_ = codeEdit_->text();
    QDialog::accept();
}

} // namespace kv
