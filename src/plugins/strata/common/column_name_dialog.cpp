/*
 * Builds the modal dialog in which a column is named, for creating and for renaming alike. The
 * derived classes supply the title, the starting text and the name being replaced, and the base
 * does the rest. OK leads to `confirm`, which leaves the decision to the list controller and
 * closes the dialog on its consent. The dialog touches no file itself; the entered name stays in
 * the edit.
 */
#include "plugins/strata/common/column_name_dialog.h"

#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"
#include "ui/enter_value_validator.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString kNameBoxTitle = QStringLiteral("Наименование колонки");
const QString kSuffixLabel = QStringLiteral(".STR");
const QString kCreateTitle = QStringLiteral("Создание колонки");
const QString kRenameTitle = QStringLiteral("Переименование колонки");
const QString kDefaultName = QStringLiteral("Новая");
constexpr QSize kDialogSize{500, 200};

} // namespace

ColumnNameDialog::ColumnNameDialog(StratigraphicColumnListCommonController* list, const QString& title,
                                   const QString& initialText, const QString& currentName)
    : list_(list), currentName_(currentName)
{
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(kDialogSize);

    auto* nameBox = new QGroupBox(kNameBoxTitle, this);
    auto* nameRow = new QHBoxLayout(nameBox);
    nameEdit_ = new QLineEdit(initialText, nameBox);
    // The "+" asks for one or more characters of the storable class. `setValidator` takes no
    // ownership, so the edit is handed to the validator as well.
    nameEdit_->setValidator(new EnterValueValidator(storableWordClass() + QLatin1Char('+'), nameEdit_));
    nameRow->addWidget(nameEdit_);
    // The suffix is a mere label: typing "A" hands "A" to the list, not "A.STR".
    nameRow->addWidget(new QLabel(kSuffixLabel, nameBox));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Connected to `confirm` rather than `accept`, or the dialog would close before the name is
    // checked.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameBox);
    layout->addWidget(buttons);
}

void ColumnNameDialog::confirm()
{
    // `list_` is used unchecked, so it must not be null and must outlive the dialog.
    if (list_->acceptColumnName(nameEdit_->text(), currentName_))
        accept();
}

CreateColumnFile::CreateColumnFile(StratigraphicColumnListCommonController* list)
    : ColumnNameDialog(list, kCreateTitle, kDefaultName, {})
{}

// `baseName` cuts at the first dot, so "A.STR" starts the edit with "A", while the full file name
// goes along for the comparison.
RenameColumnFile::RenameColumnFile(StratigraphicColumnListCommonController* list, const QString& fileName)
    : ColumnNameDialog(list, kRenameTitle, QFileInfo(fileName).baseName(), fileName)
{}

} // namespace kv
