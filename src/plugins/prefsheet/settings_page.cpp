/*
 * Supplies the builders from which settings pages are put together: they show the stored value of
 * a key in a control and connect the control so that the user's change goes to the store at once.
 * A page calls addGroup, takes the box's layout from contentOf and passes it, or a row from
 * addRow, to the other builders as the place for their controls. The stored value is shown before
 * the connection is made, so building a control stores nothing. The larger colour and graph
 * builders are assembled from the smaller ones.
 */
#include "plugins/prefsheet/settings_page.h"

#include "constants/choices.h"
#include "plugins/prefsheet/kv_spin_box.h"
#include "ui/decimal_spin_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

const QString kBackgroundBlack = QStringLiteral("черный");
const QString kBackgroundChosen = QStringLiteral("выборочный");
const QString kChooseColourText = QStringLiteral("...");

constexpr int kSampleWidth = 30;
constexpr int kColourButtonWidth = 30;

// Serves both range types because they name their limits and step alike.
template <class Spin, class Range>
void setRange(Spin* spin, const Range& range)
{
    spin->setRange(range.minimum, range.maximum);
    spin->setSingleStep(range.step);
}

} // namespace

// The caption may be null and is skipped. The method is const because it changes the widgets and
// not the pointers, so a lambda can hold a copy of the row and call it.
void ColourRow::setEnabled(bool enabled) const
{
    for (QWidget* widget :
         {static_cast<QWidget*>(caption), static_cast<QWidget*>(sample), static_cast<QWidget*>(button)})
        if (widget)
            widget->setEnabled(enabled);
}

QColor sampleColour(const QLabel* sample)
{
    return sample->palette().color(QPalette::Window);
}

// The settings pointer is kept but not owned; settings() dereferences it, so it must not be null.
// addGroup casts the page's layout to this grid, so a page must not install another.
SettingsPage::SettingsPage(ISettings* settings, QWidget* parent) : QWidget(parent), settings_(settings)
{
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
}

QGroupBox* SettingsPage::addGroup(const QString& title, QBoxLayout* parent)
{
    auto* group = new QGroupBox(title);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    new QVBoxLayout(group);
    if (parent) {
        parent->addWidget(group);
    } else {
        auto* grid = static_cast<QGridLayout*>(layout());
        // An empty QGridLayout already reports one row, so the first group goes into row 1 and the
        // next into row 2.
        grid->addWidget(group, grid->rowCount(), 0);
    }
    return group;
}

// Meant for boxes from addGroup, which gives each its QVBoxLayout; the cast itself checks nothing.
QVBoxLayout* SettingsPage::contentOf(QGroupBox* group)
{
    return static_cast<QVBoxLayout*>(group->layout());
}

// Only left and horizontal centre are tested, so any other alignment, right included, takes the
// full width. The returned layout is the inner row in both branches, so callers add controls
// without touching the stretches: one after the row for left, one on each side for centre.
QHBoxLayout* SettingsPage::addRow(QBoxLayout* to, Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout;
    if (!(alignment & (Qt::AlignLeft | Qt::AlignHCenter))) {
        to->addLayout(row);
        return row;
    }
    // The row keeps its natural width; stretches beside it place it.
    auto* place = new QHBoxLayout;
    if (alignment & Qt::AlignHCenter)
        place->addStretch();
    place->addLayout(row);
    place->addStretch();
    to->addLayout(place);
    return row;
}

QLabel* SettingsPage::addLabel(QBoxLayout* to, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text);
    label->setAlignment(alignment);
    to->addWidget(label);
    return label;
}

QCheckBox* SettingsPage::addCheckBox(QBoxLayout* to, const QString& caption, const Setting<bool>& key)
{
    auto* box = new QCheckBox(caption);
    box->setChecked(settings().get(key));
    // The capture refers to the key object itself, not to this parameter, so it outlasts the call.
    // clicked comes from the user and not from setChecked.
    connect(box, &QCheckBox::clicked, this, [this, &key](bool checked) { settings().set(key, checked); });
    to->addWidget(box);
    return box;
}

KVSpinBox* SettingsPage::addSpinBox(QBoxLayout* to, const Setting<int>& key, const SpinRange& range)
{
    auto* spin = new KVSpinBox;
    // The range has to come before the value: within QSpinBox's default 0 to 99, a stored 150
    // would be cut to 99 even where the maximum is 200.
    setRange(spin, range);
    spin->setWrapping(range.wrapping);
    spin->setValue(settings().get(key));
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
            [this, &key](int value) { settings().set(key, value); });
    to->addWidget(spin);
    return spin;
}

QSpinBox* SettingsPage::addPlainSpinBox(QBoxLayout* to, const Setting<int>& key, const SpinRange& range)
{
    auto* spin = new QSpinBox;
    setRange(spin, range);
    spin->setWrapping(range.wrapping);
    // With keyboard tracking off, typing 25 stores 25 once the entry is finished, not 2 and then
    // 25.
    spin->setKeyboardTracking(false);
    spin->setValue(settings().get(key));
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), this,
            [this, &key](int value) { settings().set(key, value); });
    to->addWidget(spin);
    return spin;
}

QDoubleSpinBox* SettingsPage::addDoubleSpinBox(QBoxLayout* to, const Setting<double>& key,
                                               const DoubleSpinRange& range)
{
    auto* spin = new DecimalSpinBox;
    // Decimals come before the value, because QDoubleSpinBox rounds what it is given: at its
    // default of two decimals 0.254 would become 0.25, and a later change to three would not bring
    // it back.
    spin->setDecimals(range.decimals);
    setRange(spin, range);
    spin->setKeyboardTracking(false);
    spin->setValue(settings().get(key));
    connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this, &key](double value) { settings().set(key, value); });
    to->addWidget(spin);
    return spin;
}

QComboBox* SettingsPage::addCombo(QBoxLayout* to, const QStringList& items, const Setting<int>& key,
                                  ComboStart start)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    if (start == ComboStart::StoredChoice) {
        const int stored = settings().get(key);
        // With three items a stored 2 selects the last one, while 3 gives index -1, which shows no
        // item; the stored number stays as it is.
        combo->setCurrentIndex(stored >= 0 && stored < items.size() ? stored : -1);
    }
    // activated also comes when the user picks the item already shown, so under FirstItem picking
    // the first item still stores 0.
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, &key](int index) { settings().set(key, index); });
    to->addWidget(combo);
    return combo;
}

RadioChoice SettingsPage::addRadioGroup(QBoxLayout* to, const Setting<int>& key,
                                        std::initializer_list<Choice> choices)
{
    RadioChoice choice{new QButtonGroup(this), {}};
    for (const Choice& item : choices) {
        auto* button = new QRadioButton(item.text);
        // The code becomes the button's id, by which bindGroup finds it. It must not be -1, which
        // makes QButtonGroup assign an id of its own.
        choice.group->addButton(button, item.code);
        choice.buttons.push_back(button);
        to->addWidget(button);
    }
    bindGroup(choice.group, key);
    return choice;
}

RadioChoice SettingsPage::bindRadioGroup(const Setting<int>& key,
                                         std::initializer_list<std::pair<QRadioButton*, int>> buttons)
{
    RadioChoice choice{new QButtonGroup(this), {}};
    for (const auto& [button, code] : buttons) {
        choice.group->addButton(button, code);
        choice.buttons.push_back(button);
    }
    bindGroup(choice.group, key);
    return choice;
}

// The buttons must be in the group already, since the stored code is looked up among them. An
// unknown code gives null and checks nothing.
void SettingsPage::bindGroup(QButtonGroup* group, const Setting<int>& key)
{
    if (QAbstractButton* stored = group->button(settings().get(key)))
        stored->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this, &key](int code) { settings().set(key, code); });
}

QLabel* SettingsPage::makeColourSample(const QColor& colour)
{
    auto* sample = new QLabel;
    sample->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sample->setPalette(QPalette(colour));
    // Without this the label would not paint the palette's colour behind itself, and the sample
    // would look like its parent.
    sample->setAutoFillBackground(true);
    sample->setFrameShape(QFrame::StyledPanel);
    sample->setFrameShadow(QFrame::Raised);
    sample->setFixedWidth(kSampleWidth);
    return sample;
}

// A cancelled dialog returns an invalid colour, and then neither the sample nor the store changes.
// Only red, green and blue are stored, not alpha.
void SettingsPage::chooseColour(QLabel* sample, const Setting<QColor>& key)
{
    const QColor colour = QColorDialog::getColor(sampleColour(sample), nullptr, QString());
    if (!colour.isValid())
        return;
    sample->setPalette(QPalette(colour));
    settings().set(key, colour.red(), colour.green(), colour.blue());
}

ColourRow SettingsPage::makeColourRow(const QString& caption, const Setting<QColor>& key)
{
    ColourRow row;
    if (!caption.isEmpty())
        row.caption = new QLabel(caption);
    row.sample = makeColourSample(settings().get(key));
    row.button = new QPushButton(kChooseColourText);
    row.button->setMaximumWidth(kColourButtonWidth);
    // The sample's pointer is copied because row is a local variable that is gone when the button
    // is clicked.
    connect(row.button, &QPushButton::clicked, this,
            [this, sample = row.sample, &key] { chooseColour(sample, key); });
    return row;
}

ColourRow SettingsPage::addColourRow(QBoxLayout* to, const QString& caption, const Setting<QColor>& key)
{
    const ColourRow row = makeColourRow(caption, key);
    if (row.caption)
        to->addWidget(row.caption);
    to->addWidget(row.sample);
    to->addWidget(row.button);
    return row;
}

ColourRow SettingsPage::addBackgroundChoice(QBoxLayout* to, const BackgroundSettings& keys)
{
    constexpr int black = int(BackgroundMode::Black);
    constexpr int chosen = int(BackgroundMode::Chosen);
    const RadioChoice mode =
        addRadioGroup(to, keys.mode, {{kBackgroundBlack, black}, {kBackgroundChosen, chosen}});
    const ColourRow row = addColourRow(to, QString(), keys.colour);
    // This sets the state for the stored mode, and each click sets it again. A mode that matches
    // neither code checks no button and leaves the colour row disabled.
    row.setEnabled(settings().get(keys.mode) == chosen);
    connect(mode.group, &QButtonGroup::idClicked, this, [row](int code) { row.setEnabled(code == chosen); });
    return row;
}

std::vector<ColourRow> SettingsPage::addSoilColours(QBoxLayout* to, const SoilColourSettings& keys)
{
    // The pairs hold references, so the click handlers made by makeColourRow refer to the keys
    // themselves. Copies would die with this array and leave the handlers dangling.
    const std::pair<QString, const Setting<QColor>&> soils[] = {{QStringLiteral("Песок: "), keys.sand},
                                                                {QStringLiteral("Суглинки: "), keys.loam},
                                                                {QStringLiteral("Супесь: "), keys.sandyLoam},
                                                                {QStringLiteral("Глина: "), keys.clay}};
    auto* grid = new QGridLayout;
    std::vector<ColourRow> rows;
    for (int index = 0; index < 4; ++index) {
        const ColourRow row = makeColourRow(soils[index].first, soils[index].second);
        const int line = index / 2;
        const int column = 3 * (index % 2);
        row.caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (index != 0)
            row.caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        grid->addWidget(row.caption, line, column);
        grid->addWidget(row.sample, line, column + 1);
        grid->addWidget(row.button, line, column + 2);
        rows.push_back(row);
    }
    addRow(to, Qt::AlignHCenter)->addLayout(grid);
    return rows;
}

void SettingsPage::addGraphColours(QBoxLayout* to, const GraphColourSettings& keys)
{
    QHBoxLayout* colours = addRow(to, Qt::AlignHCenter);
    addColourRow(colours, QStringLiteral("Лоб: "), keys.forehead);
    addColourRow(colours, QStringLiteral("Бок: "), keys.side);
}

QGroupBox* SettingsPage::addStaticGraphGroup(const StaticGraphKeys& keys)
{
    QGroupBox* graph = addGroup(QStringLiteral("График статического зондирования"));

    QGroupBox* build =
        addGroup(QStringLiteral("Формировать графики статического зондирования"), contentOf(graph));
    QHBoxLayout* zone = addRow(contentOf(build));
    addCheckBox(zone, QString(), keys.build)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLabel* zoneCaption = addLabel(zone, QStringLiteral("Ширина зоны графика"));
    // What is stored is the index into kPortionNames, so reordering those names would change the
    // meaning of settings already stored.
    QComboBox* width = addCombo(zone, kPortionNames, keys.zoneWidth, ComboStart::StoredChoice);
    zoneCaption->setBuddy(width);
    QLabel* zoneTail = addLabel(zone, QStringLiteral(" от расстояния между сква-ми"));
    // setStretchFactor finds only widgets that are already in the row, so it comes after they are
    // added. Equal factors spread the spare width over these widgets, while the check box keeps
    // its fixed size.
    for (QWidget* widget :
         {static_cast<QWidget*>(zoneCaption), static_cast<QWidget*>(width), static_cast<QWidget*>(zoneTail)})
        zone->setStretchFactor(widget, 1);

    QGroupBox* colours = addGroup(QStringLiteral("Отрисовка выбранным цветом"), contentOf(graph));
    QHBoxLayout* colourRow = addRow(contentOf(colours));
    addCheckBox(colourRow, QString(), keys.ownColours)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    addGraphColours(colourRow, keys.colours);
    return graph;
}

} // namespace kv
