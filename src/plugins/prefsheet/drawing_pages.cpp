/*
 * Builds settings pages from the base page's helpers: a titled group, often a row inside it, and a
 * control tied to a settings key. Everything happens in the constructors; afterwards the pages
 * only react to clicks. Where a check box governs other controls, their state is set once from the
 * box and then follows its `clicked` signal, which a change made by code does not emit. Switching
 * controls off here does not clear their settings.
 */
#include "plugins/prefsheet/drawing_pages.h"

#include "plugins/prefsheet/kv_spin_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kWideControl = 150;

// Used for the first state of the colour rows as well as for each later click, so both treat the
// whole list alike.
void enableRows(const std::vector<ColourRow>& rows, bool enabled)
{
    for (const ColourRow& row : rows)
        row.setEnabled(enabled);
}

/// Pages whose group boxes stand without space between them.
void closeRows(QWidget* page)
{
    // The cast is unchecked and holds only as long as the base page lays itself out in a
    // QGridLayout; the base constructor must have run before.
    static_cast<QGridLayout*>(page->layout())->setVerticalSpacing(0);
}

} // namespace

IGKSetup::IGKSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    // The group's title already names the option, so the box itself has no text. The returned box
    // is used only to set its width.
    addCheckBox(contentOf(addGroup(QStringLiteral("<Синяя> отметка уровня воды"))), QString(),
                kIsBlueLabelIgk)
        ->setMinimumWidth(kWideControl);

    QVBoxLayout* hatch =
        contentOf(addGroup(QStringLiteral("Цвет для штриховки ( если не создана стратиграфия )")));
    QCheckBox* ownHatch =
        addCheckBox(hatch, QStringLiteral("Отрисовка штриховки выбранным цветом"), kIsColorPatternIgk);
    ownHatch->setMinimumWidth(kWideControl);
    // The rows are kept in a list because the check box above switches all of them together.
    const std::vector<ColourRow> soils = addSoilColours(hatch, kIgkSoilColours);
    enableRows(soils, ownHatch->isChecked());
    // The lambda holds its own copy of the list, since the local one ends with the constructor
    // while clicks come later.
    connect(ownHatch, &QCheckBox::clicked, this, [soils](bool checked) { enableRows(soils, checked); });

    QVBoxLayout* graph = contentOf(addGroup(QStringLiteral("Цвет графика")));
    // Nothing here ties the graph colours to this box, unlike the hatching above: they can be
    // chosen whether it is on or off.
    addCheckBox(graph, QStringLiteral("Отрисовка графиков выбранным цветом"), kIsColorGraphIgk)
        ->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    addGraphColours(graph, kIgkGraphColours);

    // Each button is listed with its own code, taken from the enum and not from the button's place
    // in the row.
    addRadioGroup(addRow(contentOf(addGroup(QStringLiteral("Сетка на графике статического зондирования"))),
                         Qt::AlignHCenter),
                  kGridGraphIgk,
                  {{QStringLiteral("пунктирная"), int(GraphGridStyle::Dashed)},
                   {QStringLiteral("точечная"), int(GraphGridStyle::Dotted)}});
    addBackgroundChoice(addRow(contentOf(addGroup(QStringLiteral("Цвет фона"))), Qt::AlignHCenter),
                        kIgkBackground);
    addRadioGroup(addRow(contentOf(addGroup(QStringLiteral("Раположение геоиндекса"))), Qt::AlignHCenter),
                  kKvIndexIgk,
                  {{QStringLiteral("горизонтальное"), int(KVIndexOrientation::Horizontal)},
                   {QStringLiteral("вертикальное"), int(KVIndexOrientation::Vertical)}});
    addCheckBox(contentOf(addGroup(QStringLiteral("Простановка номера пробы по реестру проб"))), QString(),
                kIsNumberTestsIgk);
    addCheckBox(
        contentOf(addGroup(QStringLiteral("Закрывать файл после формирования если выбран режим <все>"))),
        QString(), kIsCloseFileIgk);

    QHBoxLayout* oneFile =
        addRow(contentOf(addGroup(QStringLiteral("Формировать все колонки в один файл"))), Qt::AlignLeft);
    addCheckBox(oneFile, QString(), kIsFormColIgk);
    // The range 2 to 10 is repeated in the label next to it, so both have to change together. The
    // number can be edited even while the box before it is off.
    addSpinBox(oneFile, kFormColNumberColIgk, {2, 10, 1, true});
    addLabel(oneFile, QStringLiteral("Количество колонок в строке (2-10)"));
}

PatternSectionSetup::PatternSectionSetup(ISettings* settings, QWidget* parent)
    : SettingsPage(settings, parent)
{
    // The second box makes sense only with automatic hatching, so it is enabled by the first.
    // Disabling does not uncheck it: a colour choice made earlier is back when the hatching is
    // switched on again.
    QVBoxLayout* section = contentOf(addGroup(QStringLiteral("Разрез")));
    QCheckBox* automatic = addCheckBox(section, QStringLiteral("Активизировать автоматическую штриховку"),
                                       kIsPatternSectionActivated);
    QCheckBox* ownColour = addCheckBox(section, QStringLiteral("Отрисовка штриховки выбранным цветом"),
                                       kIsPatternSectionColorCheck);
    ownColour->setEnabled(automatic->isChecked());
    connect(automatic, &QCheckBox::clicked, ownColour, &QWidget::setEnabled);

    QVBoxLayout* legend = contentOf(addGroup(QStringLiteral("Условные обозначения")));
    QCheckBox* legendColour =
        addCheckBox(legend, QStringLiteral("Отрисовка штриховки региона ИГЭ выбранным цветом"),
                    kIsPatternSectionConventionsColor);
    // The colours get a group inside the legend's group, so the whole box can be switched off with
    // its title.
    QGroupBox* colours =
        addGroup(QStringLiteral("Цвет для штриховки ( если не создана стратиграфия )"), legend);
    const std::vector<ColourRow> soils = addSoilColours(contentOf(colours), kSectionSoilColours);
    // Captured by value because the lambda serves clicks long after the constructor's locals are
    // gone. It switches the box and the rows together.
    auto enableColours = [colours, soils](bool enabled) {
        colours->setEnabled(enabled);
        enableRows(soils, enabled);
    };
    // Sets the first state; the connection below only covers later clicks.
    enableColours(legendColour->isChecked());
    connect(legendColour, &QCheckBox::clicked, this, enableColours);
}

SectionSetup::SectionSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    closeRows(this);
    // The order here is the order on the page, and each entry becomes a group of its own. The
    // pairs refer to the settings keys and do not copy them, so a key put here must outlive the
    // loop.
    const std::pair<QString, const Setting<bool>&> flags[] = {
        {QStringLiteral("Простановка наименований ИГЭ возле скважины"), kIsNameIgeNearHoleSection},
        {QStringLiteral("<Синяя> отметка уровня воды на разрезе"), kIsBlueLabelSection},
        {QStringLiteral("Соединительная линия между уровнями воды на разрезе"), kIsBlueLineSection},
        {QStringLiteral("Построение <скелета> разреза"), kIsSceletonSection},
        {QStringLiteral("Построение разреза без <линз>"), kIsLensesSection},
        {QStringLiteral("Простановка номера пробы по реестру проб"), kIsNumberTestsSection},
    };
    for (const auto& [title, key] : flags)
        addCheckBox(contentOf(addGroup(title)), QString(), key)->setMinimumWidth(kWideControl);

    // The result is kept only to give both buttons the same minimum width.
    const RadioChoice contour = addRadioGroup(
        addRow(contentOf(addGroup(QStringLiteral("Контур для наименования ИГЭ"))), Qt::AlignHCenter),
        kFormConturIgeSection,
        {{QStringLiteral("Прямоугольный"), int(IgeContourShape::Rectangle)},
         {QStringLiteral("В виде окружности"), int(IgeContourShape::Circle)}});
    for (QRadioButton* button : contour.buttons)
        button->setMinimumWidth(kWideControl);

    QHBoxLayout* legend =
        addRow(contentOf(addGroup(QStringLiteral("Условные обозначения"))), Qt::AlignHCenter);
    addLabel(legend, QStringLiteral("Высота ячейки в таблице"));
    // The limits 5 and 50 are also written in the label that follows and must be kept equal to it.
    addSpinBox(legend, kConventionsCellHeightSection, {5, 50, 1, true});
    addLabel(legend, QStringLiteral(" min: 5 - max: 50"));

    // Hands over all four keys of the static graph at once; the base page builds the group from
    // them.
    addStaticGraphGroup({kIsStaticGraphSection, kStaticGraphSectionValues, kIsStaticGraphColorCheckSection,
                         kSectionGraphColours});
    addBackgroundChoice(addRow(contentOf(addGroup(QStringLiteral("Цвет фона"))), Qt::AlignHCenter),
                        kSectionBackground);
}

ScaleHatchingSetup::ScaleHatchingSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    // Label and limits stand together here, so the text "10 - 50" and the range of the spin box
    // cannot drift apart between the four scales.
    auto addScale = [this](QBoxLayout* to, const Setting<int>& key) {
        QHBoxLayout* row = addRow(to, Qt::AlignHCenter);
        addLabel(row, QStringLiteral("для контуров ИГЭ: ( min: 10 - max: 50 )"));
        addSpinBox(row, key, {10, 50, 1, true})->setMinimumWidth(50);
    };
    addScale(contentOf(addGroup(QStringLiteral("Колонка"))), kScaleHatchingColumn);
    addScale(contentOf(addGroup(QStringLiteral("Разрез"))), kScaleHatchingSection);
    // Two scales share this group, so each has a label of its own above it; for the column and the
    // section the group's title is enough.
    QVBoxLayout* geology = contentOf(addGroup(QStringLiteral("Нанесение геологии")));
    addLabel(geology, QStringLiteral("на продольный профиль"));
    addScale(geology, kScaleHatchingLongitudinalProfile);
    addLabel(geology, QStringLiteral("на поперечный профиль"));
    addScale(geology, kScaleHatchingTransverseProfile);
}

TypeDesignSetup::TypeDesignSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    // Adds one object type as a group with a button and its description, and returns the button
    // for binding. The button keeps a fixed size, while the description wraps and takes the
    // remaining width.
    auto addObject = [this](const QString& title, const QString& description) {
        QHBoxLayout* row = addRow(contentOf(addGroup(title)));
        auto* button = new QRadioButton;
        button->setMinimumWidth(kWideControl);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(button);
        QLabel* label = addLabel(row, description);
        label->setWordWrap(true);
        row->setStretchFactor(label, 1);
        return button;
    };
    QRadioButton* area =
        addObject(QStringLiteral("Площадной"), QStringLiteral("Гражданское и капитальное строительство"));
    QRadioButton* linear =
        addObject(QStringLiteral("Линейный"), QStringLiteral("Железные и автомобильные дороги,"
                                                             "магистральные трубопроводы,"
                                                             "ирригационные каналы и коллекторы,"
                                                             "линии электропередач,"
                                                             "гражданское и капитальное строительство"));
    // Qt makes radio buttons exclusive by themselves only among siblings of one parent. These two
    // stand in separate groups, so they depend on being bound together here, which also ties them
    // to the setting.
    bindRadioGroup(kTypeObject,
                   {{area, int(DesignObjectType::Area)}, {linear, int(DesignObjectType::Linear)}});
    // The object type of an open project is its own.
    setEnabled(settings->get(kIsShowTypeObject));
}

} // namespace kv
