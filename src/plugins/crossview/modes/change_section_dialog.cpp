/*
 * Shows a small modal form with one editable number and a read-only copy of it, and passes the
 * accepted text to the owning controller. The form does not rename anything itself and learns
 * nothing of the outcome: the owner parses the text, renames the section and shows its own
 * message.
 */
#include "plugins/crossview/modes/change_section_dialog.h"

#include "constants/section_modes.h"
#include "plugins/crossview/modes/section_common_controller.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QVBoxLayout>

namespace kv {

namespace {

QLineEdit* makeNumberEdit(int number, QValidator* validator, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::number(number), parent);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setMaximumWidth(20);
    edit->setValidator(validator);
    return edit;
}

} // namespace

ChangeSectionDialog::ChangeSectionDialog(int number, SectionCommonController* owner, QWidget* parent)
    : QDialog(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    setWindowTitle(QString::fromStdWString(kChangeSectionTitle));
    resize(300, 100);

    // The pattern lets the field hold at most two digits, 0 to 99. An emptied field can still be
    // accepted with Ok; the owner then finds no leading digit and leaves the section as it was.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("\\d{1,2}")), this);
    first_ = makeNumberEdit(number, validator, this);
    second_ = makeNumberEdit(number, validator, this);
    second_->setReadOnly(true);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new QLabel(QString::fromStdWString(kChangeSectionCaption), this));
    row->addWidget(first_);
    row->addWidget(new QLabel(QStringLiteral("-"), this));
    row->addWidget(second_);
    row->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    connect(first_, &QLineEdit::textChanged, second_, &QLineEdit::setText);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, owner] {
        // The owner is called while the dialog is still open, so a message it shows appears before
        // the dialog closes.
        owner->setCurrentSectionText(first_->text().toStdWString());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

} // namespace kv
