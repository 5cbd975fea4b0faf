/*
 * Shows the project's static-probing rigs in an editable list and ties the value and date editors
 * to the rig on the current row. A change of row goes to selectRig, which puts the rig's name in
 * currentRig_ and has showRig fill the editors; editor changes go back through editField under
 * that name. Names take another path, queued from the model to commitName, which adds or renames a
 * rig. shownNames_ and newRow_ follow the model's rows between commits, and refreshRigList
 * rebuilds them from the project.
 */
#include "plugins/prefsheet/rig_editor.h"

#include "constants/modules.h"
#include "geology/db_project_controller.h"
#include "ui/coded_message.h"
#include "ui/enter_value_validator.h"

#include <QAbstractItemDelegate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

const QString kRigGroupTitle = QStringLiteral("Список установок проекта");
const QString kAddRigText = QStringLiteral("Добавить установку");
const QString kDeleteRigText = QStringLiteral("Удалить установку");
const QString kRenameRigText = QStringLiteral("Переименовать установку");
const QString kCoefficientsCaption = QStringLiteral("Коэффициенты преобразования");
const QString kScalesCaption = QStringLiteral("Начальные значения шкал приборов");
const QString kIntervalCaption = QStringLiteral("Интервал регистрации показаний");
const std::wstring kChooseRigFirst =
    L"Необходимо выбрать установку, перед которой будет добавлена новая установка!";
const std::wstring kNameTaken = L"Наименование установки уже есть в списке!";
const std::wstring kRigBound = L"Установка уже <привязана> к выработкам. Удаление не возможно!";
const QString kConfirmDelete = QStringLiteral("Подтверждение удаления установки?");

/// Up to two digits, optionally a comma or point and one digit; the validator lets the empty text in.
const QString kRigValuePattern = QStringLiteral("(\\d{1,2})?([,.]\\d{1,1})?");

constexpr int kButtonWidth = 200;
constexpr int kFieldWidth = 100;

constexpr std::array kValueFields{RigField::Kq, RigField::Kf, RigField::Ks,
                                  RigField::Zq, RigField::Zf, RigField::ReadingInterval};

QStringList toStringList(const std::vector<std::wstring>& names)
{
    QStringList list;
    for (const std::wstring& name : names)
        list << QString::fromStdWString(name);
    return list;
}

QLabel* centredCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// The order matters: connecting needs the widgets, and the first refresh comes last because it
// fills the model and, with no row current, disables the rig's controls.
RigEditor::RigEditor(IDBProject& project, const DBProjectController& queries, QWidget* parent)
    : QGroupBox(kRigGroupTitle, parent), book_(project), queries_(queries)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buildWidgets();
    connectWidgets();
    refreshRigList();
}

// The enumerator's value is the index into fields_: ReadingInterval is 0 and Zf is 5, while Date
// is 6, past the end, and gets null. A new text field has to go before Date and needs a larger
// fields_.
QLineEdit* RigEditor::fieldEdit(RigField field) const
{
    return field == RigField::Date ? nullptr : fields_.at(static_cast<std::size_t>(field));
}

void RigEditor::buildWidgets()
{
    list_ = new QListView;
    model_ = new QStringListModel(list_);
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);

    add_ = new QPushButton(kAddRigText);
    delete_ = new QPushButton(kDeleteRigText);
    rename_ = new QPushButton(kRenameRigText);
    date_ = new QDateEdit;
    date_->setDisplayFormat(QString::fromLatin1(kRigDateFormat));
    // At most 200 pixels wide, unless the text needs more.
    for (QWidget* widget : {static_cast<QWidget*>(add_), static_cast<QWidget*>(delete_),
                            static_cast<QWidget*>(rename_), static_cast<QWidget*>(date_)})
        widget->setMaximumWidth(std::max(kButtonWidth, widget->sizeHint().width()));

    // One validator serves all the editors. As whole texts "12,5", "7" and ".5" fit the pattern,
    // while "123" and "1,25" do not.
    auto* validator = new EnterValueValidator(kRigValuePattern, list_);
    for (QLineEdit*& edit : fields_) {
        edit = new QLineEdit;
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        edit->setMaximumWidth(kFieldWidth);
        edit->setValidator(validator);
    }

    auto* commands = new QVBoxLayout;
    commands->setAlignment(Qt::AlignTop);
    commands->addWidget(add_);
    commands->addWidget(delete_);
    commands->addWidget(rename_);
    commands->addStretch();
    commands->addWidget(date_);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(list_);
    listRow->addLayout(commands);

    auto labelled = [this](QHBoxLayout* row, const QString& caption, RigField field) {
        row->addWidget(new QLabel(caption));
        row->addWidget(fieldEdit(field));
    };
    auto* coefficients = new QHBoxLayout;
    labelled(coefficients, QStringLiteral("KQ"), RigField::Kq);
    coefficients->addStretch();
    labelled(coefficients, QStringLiteral("KF"), RigField::Kf);
    coefficients->addStretch();
    labelled(coefficients, QStringLiteral("KS"), RigField::Ks);

    auto* scales = new QHBoxLayout;
    labelled(scales, QStringLiteral("ZQ"), RigField::Zq);
    scales->addStretch();
    labelled(scales, QStringLiteral("ZF"), RigField::Zf);

    auto* interval = new QHBoxLayout;
    interval->addStretch();
    labelled(interval, kIntervalCaption, RigField::ReadingInterval);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listRow);
    layout->addWidget(centredCaption(kCoefficientsCaption));
    layout->addLayout(coefficients);
    layout->addWidget(centredCaption(kScalesCaption));
    layout->addLayout(scales);
    layout->addLayout(interval);
}

// Runs after buildWidgets, because setModel creates the selection model that is connected here;
// setting another model later would cut the link to selectRig.
void RigEditor::connectWidgets()
{
    connect(add_, &QPushButton::clicked, this, &RigEditor::addRig);
    connect(delete_, &QPushButton::clicked, this, &RigEditor::deleteRig);
    connect(rename_, &QPushButton::clicked, this, &RigEditor::renameRig);
    connect(list_, &QListView::clicked, this, &RigEditor::selectRig);
    // The rig follows the current row, also when it is reached with the keyboard.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { selectRig(current); });

    // A name is handled once the view has finished with its editor, since handling it may refill
    // the model under the editor.
    connect(model_, &QStringListModel::dataChanged, this, [this](const QModelIndex& topLeft) {
        // Row and text are copied now because the index may no longer be valid when the queued
        // call runs.
        const int row = topLeft.row();
        const QString name = topLeft.data().toString();
        QMetaObject::invokeMethod(
            this, [this, row, name] { commitName(row, name); }, Qt::QueuedConnection);
    });
    // The delegate commits its text before it closes the editor, so the queued commitName runs
    // ahead of dropPendingRow. After Escape there is no commit and only dropPendingRow runs.
    connect(list_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] { QMetaObject::invokeMethod(this, &RigEditor::dropPendingRow, Qt::QueuedConnection); });

    for (RigField field : kValueFields)
        connect(fieldEdit(field), &QLineEdit::textChanged, this,
                [this, field](const QString& text) { editField(field, text); });
    connect(date_, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        editField(RigField::Date, date.toString(QString::fromLatin1(kRigDateFormat)));
    });
}

// A row still waiting for its name is reopened, so there is at most one. With row 2 current, an
// empty row 2 is inserted, the old one moves to 3, and the project changes only when commitName
// gets a name. Without a current row, a project that has rigs gives the warning, and an empty one
// gets its first rig under a fixed name.
void RigEditor::addRig()
{
    const QModelIndex current = list_->currentIndex();
    if (newRow_ >= 0) {
        list_->edit(model_->index(newRow_));
        return;
    }
    if (current.isValid()) {
        newRow_ = current.row();
        model_->insertRows(newRow_, 1);
        // The model reports an inserted row, not changed data, so no commit is queued here.
        // shownNames_ needs the same gap, or commitName would read old names one row off.
        shownNames_.insert(newRow_, QString());
        const QModelIndex inserted = model_->index(newRow_);
        list_->setCurrentIndex(inserted);
        list_->edit(inserted);
        return;
    }
    if (!book_.names().empty()) {
        showCodedMessage(KV_Modes::StaticProbing, kChooseRigFirst, this, QMessageBox::Warning);
        return;
    }
    book_.appendNew(kFirstRigName);
    refreshRigList();
}

// The unnamed pending row stops at the first test. A rig with soundings is refused before the
// question is asked, and any answer but Yes keeps the rig.
void RigEditor::deleteRig()
{
    const std::wstring name = list_->currentIndex().data().toString().toStdWString();
    if (name.empty() || !book_.contains(name))
        return;
    if (queries_.hasProbeEntryOfRig(name)) {
        showCodedMessage(KV_Modes::Setup, kRigBound, this, QMessageBox::Warning);
        return;
    }
    QMessageBox question(QMessageBox::Warning, kStaticProbingCaption, kConfirmDelete,
                         QMessageBox::Yes | QMessageBox::No, list_,
                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return;
    book_.remove(name);
    refreshRigList();
}

void RigEditor::renameRig()
{
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid())
        return;
    list_->setCurrentIndex(current);
    list_->edit(current);
}

// currentRig_ is set before showRig, because filling the editors writes back to the rig it names.
// Without a name the editors keep their texts and are only disabled.
void RigEditor::selectRig(const QModelIndex& index)
{
    currentRig_ = index.isValid() ? index.data().toString().toStdWString() : std::wstring();
    const bool chosen = !currentRig_.empty();
    add_->setEnabled(true);
    delete_->setEnabled(chosen);
    rename_->setEnabled(chosen);
    date_->setEnabled(chosen);
    for (QLineEdit* edit : fields_)
        edit->setEnabled(chosen);
    if (chosen)
        showRig();
}

void RigEditor::showRig()
{
    const ProbeCalibration* found = book_.find(currentRig_);
    if (!found)
        return;
    const ProbeCalibration rig = *found; // the edits write back while they are filled
    for (RigField field : kValueFields)
        fieldEdit(field)->setText(QString::fromStdWString(rigField(rig, field)));
    // A stored date that does not parse is not written over: setDate is skipped, so no dateChanged
    // reaches editField.
    const QDate date =
        QDate::fromString(QString::fromStdWString(rig.date), QString::fromLatin1(kRigDateFormat));
    if (date.isValid())
        date_->setDate(date);
}

// Any pending row is lost here. setStringList resets the model without dataChanged, so it queues
// no commitName, and a dropPendingRow still in the queue finds newRow_ at -1 and does nothing.
void RigEditor::refreshRigList()
{
    shownNames_ = toStringList(book_.names());
    newRow_ = -1;
    model_->setStringList(shownNames_);
    // Replacing the list leaves no current row, and the selection model says so to nobody.
    selectRig(list_->currentIndex());
}

// The old name comes from shownNames_, because the model already holds the typed text. With rigs
// "A" and "B", renaming "A" to "B" finds "B" in the book, so the refresh brings "A" back; "C" is
// free and goes through.
void RigEditor::commitName(int row, const QString& name)
{
    // The call was queued, and a refresh in between may have shortened the list.
    if (row < 0 || row >= shownNames_.size())
        return;
    const bool isNew = row == newRow_;
    const std::wstring oldName = shownNames_.at(row).toStdWString();
    const std::wstring newName = name.toStdWString();
    if (newName == oldName && !isNew)
        return;
    if (newName.empty()) {
        refreshRigList();
        return;
    }
    if (book_.contains(newName)) {
        showCodedMessage(KV_Modes::Setup, kNameTaken, this, QMessageBox::Warning);
        refreshRigList();
        return;
    }
    if (isNew) {
        book_.appendNew(newName);
        newRow_ = -1;
    } else {
        book_.rename(oldName, newName);
    }
    // The next rename of this row needs the name the project has now, and selectRig must move
    // currentRig_ to it, or later edits would go to a name that no longer exists.
    shownNames_[row] = name;
    selectRig(list_->currentIndex());
}

// The model is asked rather than shownNames_, since it holds a typed name even before commitName
// has run; only a row left empty is dropped.
void RigEditor::dropPendingRow()
{
    if (newRow_ >= 0 && model_->index(newRow_).data().toString().isEmpty())
        refreshRigList();
}

// The date arrives here already as text in the stored format, so all the fields share one way into
// the book.
void RigEditor::editField(RigField field, const QString& text)
{
    book_.setField(currentRig_, field, text.toStdWString());
}

} // namespace kv
