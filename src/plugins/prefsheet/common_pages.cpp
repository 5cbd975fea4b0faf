/*
 * Builds two settings pages from the base page's helpers, which add titled groups and tie controls
 * to settings keys. The constructors do all the work: they lay out the controls, set their first
 * state from the settings and connect the few that depend on one another. Only the report language
 * is announced outside, through a signal of the page.
 */
#include "plugins/prefsheet/common_pages.h"

#include "plugins/prefsheet/kv_spin_box.h"
#include "plugins/prefsheet/method_diagram.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int kLanguageButtonWidth = 150;
// Passed to the diagrams of all three methods, not only to that of the two curves.
constexpr int kTwoCurvesBar = 45;

} // namespace

CommonSetup::CommonSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    // Only one interface language exists; its button stays checked.
    auto* interfaceLanguage = new QRadioButton(QStringLiteral("Русский"));
    interfaceLanguage->setMinimumWidth(kLanguageButtonWidth);
    interfaceLanguage->setChecked(true);
    contentOf(addGroup(QStringLiteral("Язык интерфейса")))->addWidget(interfaceLanguage);
    connect(interfaceLanguage, &QRadioButton::clicked, interfaceLanguage,
            [interfaceLanguage] { interfaceLanguage->setChecked(true); });

    QHBoxLayout* reports = addRow(contentOf(addGroup(QStringLiteral("Язык отчетных документов"))));
    const RadioChoice language = addRadioGroup(reports, kReportLanguage,
                                               {{QStringLiteral("Русский"), int(Language::Russian)},
                                                {QStringLiteral("Украинский"), int(Language::Ukrainian)}});
    reports->addStretch();
    for (QRadioButton* button : language.buttons)
        button->setMinimumWidth(kLanguageButtonWidth);
    // Relies on Ukrainian being the last entry of the list above. The button is hidden, not left
    // out, so its code keeps a button in the group.
    language.buttons.back()->setVisible(settings->get(kShowUkrainianReport));
    // Qt calls slots in the order they were connected, so this one runs after any that
    // `addRadioGroup` has connected to the same signal.
    connect(language.group, &QButtonGroup::idClicked, this,
            [this](int code) { emit signalChoosedLanguage(static_cast<Language>(code)); });

    QHBoxLayout* autosave =
        addRow(contentOf(addGroup(QStringLiteral("Автоматическое сохранение проекта каждые"))));
    QCheckBox* timerOn = addCheckBox(autosave, QString(), kIsSetTimer);
    KVSpinBox* minutes = addSpinBox(autosave, kTimer, {1, 60, 1, true});
    minutes->setSuffix(QStringLiteral(" минут"));
    // `clicked` comes only from a click, so the first state of the minutes has to be taken from
    // the check box by hand.
    minutes->setEnabled(timerOn->isChecked());
    autosave->setStretchFactor(minutes, 1);
    connect(timerOn, &QCheckBox::clicked, minutes, &QWidget::setEnabled);

    addCheckBox(contentOf(addGroup(QStringLiteral("Генерация log файлов (для разработчика)"))), QString(),
                kIsLog);
}

CommonSubsidence::CommonSubsidence(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    QGroupBox* method = addGroup(QStringLiteral("Текущий метод рассчета"));
    auto* grid = new QGridLayout;
    addRow(contentOf(method), Qt::AlignHCenter)->addLayout(grid);

    auto* twoCurves = new QRadioButton(QStringLiteral("Две <кривые>"));
    twoCurves->setMinimumWidth(100);
    auto* oneCurve = new QRadioButton(QStringLiteral("Одна <кривая>"));
    oneCurve->setMinimumHeight(15);
    // Disabled but still bound below, so a stored `OneCurve` has a button to show it.
    oneCurve->setEnabled(false); // the method is not offered any more
    auto* combined = new QRadioButton(QStringLiteral("Комбинированный"));
    combined->setMinimumHeight(20);

    // Gives the rows from top to bottom. `CurveMethod` only picks the diagram; the code that goes
    // with the setting is a `SubsidenceMethod`, bound separately below, so a new method needs an
    // entry in both lists.
    const std::pair<CurveMethod, QRadioButton*> rows[] = {{CurveMethod::TwoCurves, twoCurves},
                                                          {CurveMethod::OneCurve, oneCurve},
                                                          {CurveMethod::Combined, combined}};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new MethodDiagram(rows[row].first, kTwoCurvesBar), row, 0, Qt::AlignRight);
        grid->addWidget(rows[row].second, row, 1);
    }
    bindRadioGroup(kTypeCalcSubsidence, {{twoCurves, int(SubsidenceMethod::TwoCurves)},
                                         {oneCurve, int(SubsidenceMethod::OneCurve)},
                                         {combined, int(SubsidenceMethod::Combined)}});

    addCheckBox(contentOf(addGroup(QStringLiteral("Сглаживать графические зависимости кубическим сплайном"))),
                QString(), kIsSmoothingGraphSubsidence);
}

} // namespace kv
