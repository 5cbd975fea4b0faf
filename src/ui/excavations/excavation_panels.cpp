/*
 * Builds the side panels of the excavation plan, each put together wholly in its constructor
 * inside the titled box from `panelBox`. The panels that steer the plan hold no copy of its state:
 * their signal handlers capture the `IExcavationPlan` pointer and pass each click or value
 * straight on. Lists and size fields that differ only in data are described by small records with
 * pointers to members of that interface, and one loop or function turns the records into widgets.
 * Apart from the list models nothing is read from the plan, so the controls start from fixed
 * values.
 */
#include "ui/excavations/excavation_panels.h"

#include "constants/excavations.h"
#include "platform/fonts/font_families.h"
#include "ui/excavations/excavation_plan.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString kLegendTitle = QStringLiteral("Условные обозначения");
const QString kBoreholeLegend = QStringLiteral("Скважина");
const QString kPitLegend = QStringLiteral("Шурф");
const QString kBoreholePicture = QStringLiteral(":/images/borehole.png");
const QString kPitPicture = QStringLiteral(":/images/noun.png");
const QString kListsTitle = QStringLiteral("Поиск примитивов модели");
const QString kLocationTitle = QStringLiteral("Расположение выработок");
const QString kPlanChoice = QStringLiteral("плановое");
const QString kSchematicChoice = QStringLiteral("схематическое");
const QString kParametersTitle = QStringLiteral("Примитивы цифровой модели");
const QString kLabelStyle = QStringLiteral("QLabel { color : darkred; }");
const QString kLabelFont = QStringLiteral("Impact");

constexpr int kPanelWidth = 500;
constexpr int kPictureSize = 32;
constexpr int kListHeight = 100;
constexpr int kFieldWidth = 50;
constexpr int kCaptionWidth = 80;
// The range of both spin boxes; the lower end is also the value they start from.
constexpr int kSmallestSize = 2;
constexpr int kLargestSize = 10;
constexpr int kLabelPointSize = 10;
constexpr int kLabelBaseline = 25;

/// The frame of every panel: a titled box, as wide as the side panel at most, the panel's only item.
QGroupBox* panelBox(QWidget* panel, const QString& title)
{
    auto* box = new QGroupBox(title, panel);
    // The fixed width policy keeps the box at its preferred width, so the maximum below matters
    // only when the contents ask for more.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    box->setMaximumWidth(kPanelWidth);
    (new QVBoxLayout(panel))->addWidget(box);
    return box;
}

// A resource that cannot be loaded gives a null pixmap: the label then stays blank but keeps its
// 32 by 32 pixels.
QLabel* picture(const QString& resource, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    label->setMinimumSize(kPictureSize, kPictureSize);
    label->setPixmap(QPixmap(resource));
    return label;
}

/// One list of the plan: its tab, the model it shows, where the plan keeps its view, and what a
/// double click on a row asks of the plan. The three lists differ only in this.
struct PlanList
{
    const std::wstring& title;
    // Called through `plan->*`, these pointers still dispatch virtually, so the plan's own
    // overrides answer.
    QStandardItemModel* (IExcavationPlan::*fill)();
    void (IExcavationPlan::*keepView)(QWidget*);
    void (IExcavationPlan::*activate)(const QModelIndex&);
};

// The order here is the order of the tabs. The table has static storage, which lets the click
// handlers keep references to its entries.
const PlanList kPlanLists[] = {
    {kBoreholesCaption, &IExcavationPlan::fillBoreholeModel, &IExcavationPlan::setBoreholeListView,
     &IExcavationPlan::activateBoreholeItem},
    {kStaticPointsCaption, &IExcavationPlan::fillStaticPointModel, &IExcavationPlan::setStaticPointListView,
     &IExcavationPlan::activateStaticPointItem},
    {kPitsCaption, &IExcavationPlan::fillNounModel, &IExcavationPlan::setNounListView,
     &IExcavationPlan::activateNounItem},
};

/// One size of the plan's symbols: its caption, how wide the caption is at least, what it sets.
struct SizeRow
{
    QString caption;
    // With 0 the fixed size policy leaves the caption as wide as its text needs.
    int captionWidth;
    void (IExcavationPlan::*set)(const std::wstring&);
};

// The widgets belong to `panel` at once, but the returned layout has no parent: the caller must
// add it to a layout, which then owns it.
QHBoxLayout* sizeRow(IExcavationPlan* plan, const SizeRow& row, QWidget* panel)
{
    auto* caption = new QLabel(row.caption, panel);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setMinimumWidth(row.captionWidth);
    caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // Only mirrors the spin box. No signal comes before the first change, so this text has to
    // agree with `kSmallestSize`.
    auto* shown = new QLineEdit(QStringLiteral("2.0"), panel);
    shown->setReadOnly(true);
    shown->setAlignment(Qt::AlignCenter);
    shown->setMaximumWidth(kFieldWidth);
    shown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* spin = new QSpinBox(panel);
    spin->setRange(kSmallestSize, kLargestSize);
    // Set before the signal is connected, so that building the panel does not make the plan
    // rebuild.
    spin->setValue(kSmallestSize);
    spin->setAlignment(Qt::AlignCenter);
    spin->setMaximumWidth(kFieldWidth);
    spin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // `row` is captured by value because callers pass a temporary that is gone once the row is
    // built. `panel` as context ends the connection when the panel is destroyed.
    QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), panel, [plan, row, shown](int value) {
        const QString text = QString::number(value);
        // The spin box counts whole steps, so the decimal is only for show: at 3 the field reads
        // "3.0" while the plan receives "3".
        shown->setText(text + QStringLiteral(".0"));
        (plan->*row.set)(text.toStdWString());
    });

    auto* layout = new QHBoxLayout;
    // Equal stretches at both ends keep the three widgets together in the middle.
    layout->addStretch(1);
    layout->addWidget(caption);
    layout->addWidget(shown);
    layout->addWidget(spin);
    layout->addStretch(1);
    return layout;
}

} // namespace

ExcavationConversions::ExcavationConversions(QWidget* parent) : QWidget(parent)
{
    QGroupBox* box = panelBox(this, kLegendTitle);
    auto* layout = new QHBoxLayout(box);
    layout->setAlignment(Qt::AlignHCenter);
    layout->addWidget(new QLabel(kBoreholeLegend, box));
    layout->addWidget(picture(kBoreholePicture, box));
    layout->addWidget(new QLabel(kPitLegend, box));
    layout->addWidget(picture(kPitPicture, box));
}

ExcavationEntityList::ExcavationEntityList(IExcavationPlan* plan, QWidget* parent) : QWidget(parent)
{
    QGroupBox* box = panelBox(this, kListsTitle);
    auto* tabs = new QTabWidget(box);
    tabs->setTabPosition(QTabWidget::South);
    for (const PlanList& list : kPlanLists) {
        auto* view = new ExcavationListView((plan->*list.fill)(), tabs);
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        view->setMaximumHeight(kListHeight);
        (plan->*list.keepView)(view);
        // Capturing `list` by reference is sound as it names an entry of the static table, not a
        // copy local to the loop.
        connect(view, &QAbstractItemView::doubleClicked, this,
                [plan, &list](const QModelIndex& index) { (plan->*list.activate)(index); });
        tabs->addTab(view, QString::fromStdWString(list.title));
    }
    // The lists fill the box: aligned, the tabs would shrink to the size of their bar.
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(tabs);
}

ExcavationLocation::ExcavationLocation(IExcavationPlan* plan, QWidget* parent) : QWidget(parent)
{
    QGroupBox* box = panelBox(this, kLocationTitle);
    auto* planButton = new QRadioButton(kPlanChoice, box);
    auto* schematic = new QRadioButton(kSchematicChoice, box);
    planButton->setChecked(true);
    auto* layout = new QHBoxLayout(box);
    layout->setAlignment(Qt::AlignHCenter);
    layout->addWidget(planButton);
    layout->addWidget(schematic);
    // A click on the button already checked rebuilds the plan again.
    connect(planButton, &QAbstractButton::clicked, this, [plan] { plan->setLocationMode(0); });
    // `clicked` comes from the chosen button alone, whereas `toggled` would also fire for the one
    // losing its check.
    connect(schematic, &QAbstractButton::clicked, this, [plan] { plan->setLocationMode(1); });
}

ExcavationParameters::ExcavationParameters(IExcavationPlan* plan, QWidget* parent) : QWidget(parent)
{
    QGroupBox* box = panelBox(this, kParametersTitle);
    auto* layout = new QVBoxLayout(box);
    layout->setAlignment(Qt::AlignLeft);
    layout->addLayout(sizeRow(
        plan, {QStringLiteral("Диаметр"), kCaptionWidth, &IExcavationPlan::setDiameterFromText}, box));
    layout->addLayout(
        sizeRow(plan, {QStringLiteral("Высота текста"), 0, &IExcavationPlan::setTextHeightFromText}, box));
}

ExcavationListView::ExcavationListView(QStandardItemModel* model, QWidget* parent) : QListView(parent)
{
    // The view does not take ownership of the model, which remains the plan's.
    setModel(model);
}

ExcavationPositionLabel::ExcavationPositionLabel(QWidget* parent)
    : MiddleElidedLabel(QString::fromStdWString(kPlanLayoutCaption), kLabelBaseline, parent)
{
    // The style sheet sets the colour alone, so it does not override the font set next.
    setStyleSheet(kLabelStyle);
    setFont(shownFont(kLabelFont, kLabelPointSize));
}

void setLabelByFlag(QLabel* label, const int& placement)
{
    // Any value but 0, negative ones included, names the schematic layout.
    label->setText(QString::fromStdWString(placement != 0 ? kSchematicLayoutCaption : kPlanLayoutCaption));
    label->update();
}

} // namespace kv
