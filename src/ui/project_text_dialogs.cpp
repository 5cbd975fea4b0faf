/*
 * Runs the text dialogs of the project's code and folder name. Pressing OK leads to accept(),
 * which checks the characters first and then asks the virtual refusal() for a reason against the
 * text. Only a text that passes both becomes the value and closes the dialog. The subclasses
 * supply their texts, and the folder dialog its own refusal().
 */
#include "ui/project_text_dialogs.h"

#include "ui/coded_message.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv {
namespace {

// Code points а to я and А to Я: neither ё nor the Ukrainian letters fall in them.
const QString kProjectTextPattern = QStringLiteral("^[a-zA-Zа-яА-Я0-9_ -]*$");
const QString kWindowIcon = QStringLiteral(":/images/kelvora.ico");
constexpr int kDialogWidth = 320;
constexpr int kDialogHeight = 100;

const ProjectTextDialogTexts kCipherTexts{QStringLiteral("Укажите шифр для проекта"),
                                          QStringLiteral("Недопустимые символы в шифре !!!")};
const ProjectTextDialogTexts kFolderTexts{QStringLiteral("Укажите имя каталога для проекта"),
                                          QStringLiteral("Недопустимые символы в имени каталога !!!")};
const QString kProjectExistsWarning = QStringLiteral("Проект с таким именем уже существует!");

} // namespace

ProjectTextDialog::ProjectTextDialog(const ProjectTextDialogTexts& texts, const QString& current,
                                     QWidget* parent)
    : QDialog(parent), texts_(texts), value_(current)
{
    setWindowTitle(texts.title);
    setWindowIcon(QIcon(kWindowIcon));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    resize(kDialogWidth, kDialogHeight);

    validator_ = new QRegularExpressionValidator(QRegularExpression(kProjectTextPattern), this);
    edit_ = new QLineEdit(current, this);
    edit_->setMaximumWidth(kDialogWidth);
    edit_->setValidator(validator_);
    // The validator doesn't stop the OK button; its press goes through accept(), where the text is
    // checked.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ProjectTextDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProjectTextDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addWidget(buttons);
}

void ProjectTextDialog::accept()
{
    // A copy, since validate() takes its text by non-const reference.
    QString text = edit_->text();
    int pos = 0;
    // The validator stops typed characters; this catches a text that came in with others.
    QString warning =
        validator_->validate(text, pos) == QValidator::Acceptable ? refusal(text) : texts_.invalidWarning;
    // Returning without QDialog::accept() keeps the dialog open, with the typed text still in the
    // field and value_ as it was.
    if (!warning.isEmpty()) {
        showProductWarning(warning, this);
        return;
    }
    // Stored before the dialog closes, so that getValue() already gives the new text to whoever
    // reacts to the closing.
    value_ = text;
    QDialog::accept();
}

QString ProjectTextDialog::refusal(const QString&) const
{
    return {};
}

// The refusal() of the base class stays in force, and the pattern also matches an empty text, so
// an empty code passes.
MainControlCipher::MainControlCipher(const QString& current, QWidget* parent)
    : ProjectTextDialog(kCipherTexts, current, parent)
{}

MainControlFolder::MainControlFolder(const QString& current, QWidget* parent, TakenCheck isTaken)
    : ProjectTextDialog(kFolderTexts, current, parent), isTaken_(std::move(isTaken))
{}

QString MainControlFolder::refusal(const QString& text) const
{
    // Three blanks pass the pattern, which allows blanks and any length, so the blank name has to
    // be caught here.
    if (text.trimmed().isEmpty())
        return kFolderTexts.invalidWarning;
    // The check is optional, and calling an empty std::function would throw.
    if (isTaken_ && isTaken_(text))
        return kProjectExistsWarning;
    return {};
}

} // namespace kv
