/*
 * Builds the project panel and links its fields to the project and the controller. The name goes
 * both ways: typing reaches the project through slotProjectEditChanged, and showProjectName brings
 * the project's name back into the field. Coordinates go one way, from the panel's own signals
 * into read-only fields. The buttons only forward to the controller. Project and controller may
 * each be null; the slots then do nothing and the name shows empty.
 */
#include "ui/main_control.h"

#include "model/project/idb_project.h"
#include "ui/field_width.h"
#include "ui/roll_common_controller.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace kv {
namespace {

const QString kPanelTitle = QStringLiteral("Параметры проекта");
const QString kProjectLabel = QStringLiteral("Проект");
const QString kFolderLabel = QStringLiteral("Имя каталога");
const QString kPointLabel = QStringLiteral("Комплексная точка");
const QString kCodeLabel = QStringLiteral("Шифр проекта");
const QString kXLabel = QStringLiteral("X");
const QString kYLabel = QStringLiteral("Y");
const QString kElevationLabel = QStringLiteral("Абсолютная отметка");
const QString kDialogButton = QStringLiteral("...");

constexpr int kPanelWidth = 500;
constexpr int kNameWidth = 210;
constexpr int kButtonWidth = 30;
constexpr int kPointBoxWidth = 80;
constexpr int kCoordinateWidth = 70;
constexpr int kElevationWidth = 60;
// The longest values the fields show: a plane coordinate of seven figures and an elevation of four,
// each with centimetres.
const QString kLongestCoordinate = QStringLiteral("0000000.00");
const QString kLongestElevation = QStringLiteral("0000.00");

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton* dialogButton(QWidget* parent)
{
    auto* button = new QPushButton(kDialogButton, parent);
    button->setMaximumWidth(kButtonWidth);
    return button;
}

// A field that only displays: its text comes from the signals connected in the constructor, and
// the user can't type into it.
QLineEdit* coordinateEdit(const QString& longest, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    fitFieldTo(edit, longest, width);
    return edit;
}

// The layout starts without a parent; the addLayout() call in the constructor takes it over, so
// nobody has to delete it.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return layout;
}

} // namespace

MainControl::MainControl(IDBProject* project, const KV_Modes& mode, RollCommonController* controller,
                         QWidget* parent)
    : QWidget(parent), project_(project), controller_(controller)
{
    auto* box = new QGroupBox(kPanelTitle, this);
    // The box keeps its hinted size in both directions, so extra room in the module's window
    // doesn't stretch the fields.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setMaximumWidth(kPanelWidth);

    nameEdit_ = new QLineEdit(box);
    nameEdit_->setMaximumWidth(kNameWidth);
    // The field is filled here because the constructor runs before any show event.
    showProjectName();
    // The filter lets the panel see the field's focus events without a subclass of QLineEdit.
    nameEdit_->installEventFilter(this);
    QPushButton* folderButton = dialogButton(box);
    complexPointBox_ = new QComboBox(box);
    complexPointBox_->setMaximumWidth(kPointBoxWidth);
    QPushButton* codeButton = dialogButton(box);
    QLineEdit* xEdit = coordinateEdit(kLongestCoordinate, kCoordinateWidth, box);
    QLineEdit* yEdit = coordinateEdit(kLongestCoordinate, kCoordinateWidth, box);
    QLineEdit* elevationEdit = coordinateEdit(kLongestElevation, kElevationWidth, box);

    // The labels of the point and its coordinates are kept in variables, unlike the others,
    // because the coordinates mode greys them out together with their fields.
    QLabel* pointLabel = buddyLabel(kPointLabel, complexPointBox_, box);
    auto* xLabel = new QLabel(kXLabel, box);
    auto* yLabel = new QLabel(kYLabel, box);
    auto* elevationLabel = new QLabel(kElevationLabel, box);

    auto* rows = new QVBoxLayout(box);
    rows->addLayout(row({buddyLabel(kProjectLabel, nameEdit_, box), nameEdit_,
                         buddyLabel(kFolderLabel, folderButton, box), folderButton}));
    rows->addLayout(row({pointLabel, complexPointBox_, buddyLabel(kCodeLabel, codeButton, box), codeButton}));
    rows->addLayout(row({xLabel, xEdit, yLabel, yEdit, elevationLabel, elevationEdit}));
    (new QVBoxLayout(this))->addWidget(box);

    // The coordinates list is the list of points itself: it has no point to choose.
    if (mode == KV_Modes::Coordinates)
        for (QWidget* widget : std::initializer_list<QWidget*>{complexPointBox_, pointLabel, xLabel, xEdit,
                                                               yLabel, yEdit, elevationLabel, elevationEdit})
            widget->setEnabled(false);

    connect(folderButton, &QPushButton::clicked, this, &MainControl::slotChangeFolder);
    connect(codeButton, &QPushButton::clicked, this, &MainControl::slotChangeCipher);
    // textChanged also fires for changes made by code, not just for typing, so whatever sets this
    // field without meaning a rename has to block its signals, as showProjectName does.
    connect(nameEdit_, &QLineEdit::textChanged, this, &MainControl::slotProjectEditChanged);
    // The three coordinate fields are local to the constructor; these signals are the way to fill
    // them afterwards.
    connect(this, &MainControl::signal_xEdit, xEdit, &QLineEdit::setText);
    connect(this, &MainControl::signal_yEdit, yEdit, &QLineEdit::setText);
    connect(this, &MainControl::signal_absEdit, elevationEdit, &QLineEdit::setText);
    // The signal goes to setDisabled, not setEnabled: true locks the box, false opens it.
    connect(this, &MainControl::signalChangeChoosedStatus, complexPointBox_, &QComboBox::setDisabled);

    // The controller gets the panel last, when its fields and connections exist, so that a signal
    // it emits from here on finds its field. It learns of the panel before it gets the project.
    if (controller_) {
        controller_->setMainControl(this);
        controller_->setProject(project_);
    }
}

void MainControl::showEvent(QShowEvent* event)
{
    // Another module's panel may have renamed the project while this one was hidden.
    showProjectName();
    QWidget::showEvent(event);
}

bool MainControl::eventFilter(QObject* watched, QEvent* event)
{
    // Before the field's own handling, so that a click places the cursor in the current name.
    if (watched == nameEdit_ && event->type() == QEvent::FocusIn)
        showProjectName();
    // The base class returns false, so the focus event still goes on to the field after the
    // refresh.
    return QWidget::eventFilter(watched, event);
}

void MainControl::showProjectName()
{
    // Without a project the field is shown empty.
    const QString name = project_ ? QString::fromStdWString(project_->getName()) : QString();
    // Setting the same text again would move the cursor and clear the field's undo history. While
    // the user types, the project already holds the field's text, so a refresh ends here.
    if (nameEdit_->text() == name)
        return;
    // Showing the name renames nothing.
    const QSignalBlocker quiet(nameEdit_);
    // With signals on, this would run slotProjectEditChanged and write the name straight back into
    // the project.
    nameEdit_->setText(name);
    // A name longer than the field shows its beginning, not its end.
    nameEdit_->setCursorPosition(0);
}

void MainControl::slotComplexPointActivated(const QString& name)
{
    if (controller_)
        controller_->complexPointActivated(name);
}

void MainControl::slotChangeFolder()
{
    if (controller_)
        controller_->changeProjectFolder();
}

void MainControl::slotChangeCipher()
{
    if (controller_)
        controller_->changeProjectCode();
}

void MainControl::slotProjectEditChanged(const QString& text)
{
    // Typing "AB" into an empty field calls setName twice, with "A" and then with "AB"; clearing
    // the field passes an empty name.
    if (project_)
        project_->setName(text.toStdWString());
}

} // namespace kv
