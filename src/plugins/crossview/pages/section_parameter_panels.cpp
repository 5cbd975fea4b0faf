/*
 * Builds the panels for CAD layers, scales, relief interval and terrain model loading, and wires
 * their widgets straight to the controllers. Starting values are put in before the signals are
 * connected, so building a panel writes nothing back. The loading panel also lends its label,
 * progress bar and progress group to the digital model controller, and one button of it drives
 * both loading steps. Which step comes next is asked of that controller at each click and is not
 * remembered here.
 */
#include "plugins/crossview/pages/section_parameter_panels.h"

#include "constants/section_texts.h"
#include "plugins/crossview/modes/section_controller.h"
#include "plugins/crossview/pages/page_parts.h"
#include "plugins/crossview/terrain/digital_model_controller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {

using LayerGetter = std::wstring (SectionCommonController::*)() const;
using LayerSetter = void (SectionCommonController::*)(const std::wstring&);

// Pairs the getter and setter of one layer name as member pointers, so that one function can build
// the edits for all four layers. Both must refer to the same layer, or an edit would show one name
// and overwrite another.
struct LayerField
{
    LayerGetter get;
    LayerSetter set;
};

/// The line edit of one CAD layer: it shows the stored name and stores every change of it.
QLineEdit* makeLayerEdit(SectionCommonController* controller, const LayerField& field, QWidget* parent)
{
    auto* edit = new QLineEdit(qt((controller->*field.get)()), parent);
    // textChanged fires at each keystroke and also on a setText from code, so half-typed and empty
    // names reach the controller as well. The field is captured by value, because the callers'
    // array and temporary are gone by the time the user types.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [controller, field](const QString& text) {
        (controller->*field.set)(text.toStdWString());
    });
    return edit;
}

/// A combo box of the controller's choice texts, their index the code it is given.
QComboBox* makeChoiceBox(const QStringList& texts, int current, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(texts);
    box->setCurrentIndex(current);
    return box;
}

/// A row of the scale box: its caption and a combo box that opens at 1:100.
QComboBox* addScaleRow(QGridLayout* grid, int row, const std::wstring& caption, QWidget* parent)
{
    auto* label = new QLabel(qt(caption), parent);
    label->setMinimumWidth(110);
    QComboBox* box = makeChoiceBox(SectionCommonController::getScaleTexts(), 0, parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

/// The index of "1000" in the relief intervals, where the controller starts.
constexpr int kDefaultIntervalIndex = 5;

} // namespace

SectionCADLayerParam::SectionCADLayerParam(SectionCommonController* controller, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* oneLevel = new QCheckBox(qt(kSectionOnOneLevelCaption), this);
    oneLevel->setMaximumWidth(400);
    oneLevel->setChecked(controller->getOneLevelFlag());
    // clicked follows the user's action, while setChecked does not emit it, so setting the box
    // from code would not store the flag.
    connect(oneLevel, &QCheckBox::clicked, this,
            [controller](bool checked) { controller->setOneLevelFlag(checked); });
    layout->addWidget(oneLevel);
    layout->addWidget(new SectionLayerNames(controller, this));
}

SectionLayerNames::SectionLayerNames(SectionCommonController* controller, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(qt(kSectionLayerNamesCaption), this));
    // The three edits share one caption and have no labels of their own, so this order alone tells
    // the user which is which: lines, hatches, texts.
    const LayerField sectionLayers[] = {
        {&SectionCommonController::getLineLayerName, &SectionCommonController::setLineLayerName},
        {&SectionCommonController::getHatchLayerName, &SectionCommonController::setHatchLayerName},
        {&SectionCommonController::getTextLayerName, &SectionCommonController::setTextLayerName},
    };
    for (const LayerField& field : sectionLayers)
        layout->addWidget(makeLayerEdit(controller, field, this));
    layout->addWidget(new QLabel(qt(kStaticGraphLayerCaption), this));
    layout->addWidget(makeLayerEdit(
        controller,
        {&SectionCommonController::getGraphLayerName, &SectionCommonController::setGraphLayerName}, this));
}

// The boxes open at index 0 without asking the controller or telling it, so its own starting
// scales have to match the first text. activated reports the user's choices and not changes made
// from code; the index is passed on as the code, so picking the third entry sends 2.
SectionScale::SectionScale(SectionCommonController* controller, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* group = makeGroup(kSectionScaleCaption, this, 500);
    auto* grid = new QGridLayout(group);
    QComboBox* vertical = addScaleRow(grid, 0, kVerticalScaleCaption, group);
    QComboBox* horizontal = addScaleRow(grid, 1, kHorizontalScaleCaption, group);
    connect(vertical, qOverload<int>(&QComboBox::activated), this,
            [controller](int index) { controller->setVerticalScale(index); });
    connect(horizontal, qOverload<int>(&QComboBox::activated), this,
            [controller](int index) { controller->setHorizontalScale(index); });
    layout->addWidget(group);
}

SectionDigitalModelInterval::SectionDigitalModelInterval(SectionCommonController* controller, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* group = makeGroup(kReliefReadIntervalCaption, this, 500);
    auto* inner = new QVBoxLayout(group);
    // Index 5, the sixth text, is shown without being sent to the controller. A change in the
    // order of the interval texts or in the controller's starting interval has to be carried over
    // to the constant.
    QComboBox* box =
        makeChoiceBox(SectionCommonController::getReliefIntervalTexts(), kDefaultIntervalIndex, group);
    connect(box, qOverload<int>(&QComboBox::activated), this,
            [controller](int index) { controller->setReliefInterval(index); });
    inner->addWidget(box);
    layout->addWidget(group);
}

SectionDigitModelLayerView::SectionDigitModelLayerView(SectionDmmController* controller, QWidget* parent)
    : QListView(parent), controller_(controller)
{
    setModel(controller->digitalModel()->refillLayerModel());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Takes Space without modifiers on a valid index and returns before the base class, which has its
// own handling of that key. Other keys, Shift+Space among them, and Space with no current level go
// on to the base class, so moving with the arrows still works.
void SectionDigitModelLayerView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        controller_->digitalModel()->selectLayerByIndex(currentIndex());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

// Loading takes two clicks on the same button. While no level is chosen, a click calls loadModel,
// and if levels are then listed the caption turns to "Продолжить"; once the user has ticked some,
// the next click calls applyModel and the first caption returns. Clicking "Продолжить" with
// nothing ticked repeats the first step.
SectionDigitalModelLoad::SectionDigitalModelLoad(SectionDmmController* sectionController, QWidget* parent)
    : QWidget(parent)
{
    DigitalModelController* controller = sectionController->digitalModel();
    auto* outerLayout = new QVBoxLayout(this);
    QGroupBox* outer = makeGroup(kTerrainModelLoadCaption, this, 500);
    outerLayout->addWidget(outer);
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox* fileGroup = makeGroup(kTerrainModelFileCaption, outer, 500);
    auto* fileRow = new QHBoxLayout(fileGroup);
    auto* fileLabel = new QLabel(fileGroup);
    fileLabel->setMinimumWidth(200);
    controller->setFileLabel(fileLabel);
    QPushButton* choose = makeButton(L"...", fileGroup, 30);
    QPushButton* load = makeButton(kLoadCaption, fileGroup, 85);
    // A model name already held by the controller when the panel is built makes the button usable
    // without choosing a file again.
    load->setEnabled(!controller->getModelName().empty());
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(choose);
    fileRow->addWidget(load);
    layout->addWidget(fileGroup);

    auto* progressGroup = new QGroupBox(outer);
    progressGroup->setMaximumWidth(400);
    progressGroup->hide();
    auto* progressRow = new QHBoxLayout(progressGroup);
    auto* progress = new QProgressBar(progressGroup);
    progress->setTextVisible(true);
    QPushButton* abort = makeButton(kAbortCaption, progressGroup, 70);
    progressRow->addWidget(progress);
    progressRow->addWidget(abort);
    // The group starts hidden and nothing in this panel shows it again; from here on its
    // visibility is in the controller's hands.
    controller->setProgressPanel(progressGroup);
    controller->setProgressBar(progress);
    layout->addWidget(progressGroup);

    QGroupBox* levelGroup = makeGroup(kModelLevelsCaption, outer, 500);
    auto* levelLayout = new QVBoxLayout(levelGroup);
    auto* levels = new SectionDigitModelLayerView(sectionController, levelGroup);
    levels->setMaximumHeight(100);
    levelLayout->addWidget(levels);
    layout->addWidget(levelGroup);

    // The result of openModelFile decides whether loading is possible, and the caption goes back
    // to the first step even if "Продолжить" was showing.
    connect(choose, &QPushButton::clicked, this, [controller, load] {
        load->setEnabled(controller->openModelFile());
        load->setText(qt(kLoadCaption));
    });
    connect(load, &QPushButton::clicked, this, [controller, choose, load] {
        if (!controller->hasChosenLevels()) {
            load->setEnabled(!controller->getModelName().empty());
            controller->loadModel();
            // "Продолжить" only once levels wait to be ticked: a failed first step is to be repeated.
            load->setText(qt(controller->hasListedLevels() ? kContinueCaption : kLoadCaption));
            return;
        }
        // Both buttons are locked while applyModel runs, so no other file or second load can be
        // started from here should events be handled meanwhile; the abort button is left enabled.
        choose->setEnabled(false);
        load->setEnabled(false);
        controller->applyModel();
        choose->setEnabled(true);
        load->setEnabled(!controller->getModelName().empty());
        load->setText(qt(kLoadCaption));
    });
    connect(abort, &QPushButton::clicked, this, [controller] { controller->abortLoading(); });
    // Leads to the same call as Space in the view, so mouse and keyboard tick a level alike.
    connect(levels, &QListView::clicked, this,
            [controller](const QModelIndex& index) { controller->selectLayerByIndex(index); });
}

} // namespace kv
