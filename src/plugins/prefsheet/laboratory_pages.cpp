/*
 * Builds two settings pages from top to bottom: each group gets tighter margins from tightContent,
 * and its controls are tied to a settings key by the helpers inherited from SettingsPage.
 * LaboratorySetup also keeps the two buttons of the grain-size standard, because the report
 * language and kIsShowTypeObject decide which of them can be used. Its constructor sets that state
 * once, and chooseLanguage changes it later. IGESetup keeps nothing after construction.
 */
#include "plugins/prefsheet/laboratory_pages.h"

#include "plugins/prefsheet/method_diagram.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// The radio groups take plain integers, so the enumerators are converted once here and serve as
// the values of the choices.
constexpr int kStandard2011 = int(GranulometryStandard::Standard2011);
constexpr int kStandard1995 = int(GranulometryStandard::Standard1995);
constexpr int kCentimetres = int(CompressionInputUnit::Centimetres);
constexpr int kMillimetres = int(CompressionInputUnit::Millimetres);
constexpr int kShortBar = 20;
// Equals the width of the step that MethodDiagram draws, 2 * 20 + 5 = 45, so the top bar of the
// combined picture is exactly as long as the step under it.
constexpr int kLongBar = 45;

/// The groups of these pages sit close to their explanations.
QVBoxLayout* tightContent(QGroupBox* group)
{
    // The cast is unchecked: the group must already have a QVBoxLayout, as any other layout here
    // would be undefined behaviour.
    auto* content = static_cast<QVBoxLayout*>(group->layout());
    // The order is left, top, right, bottom, so only the left and bottom edges keep a gap.
    content->setContentsMargins(5, 0, 0, 5);
    return content;
}

} // namespace

LaboratorySetup::LaboratorySetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    QVBoxLayout* scale =
        tightContent(addGroup(QStringLiteral("Масштабирование графиков гранулометрического состава")));
    addLabel(scale, QStringLiteral("до максимальной величины границ фракций - 200 мм"));
    addCheckBox(scale, QString(), kIsScaleGranGraphLaboratory);

    // The label below carries on the sentence begun in the group title, so the two texts have to
    // be changed together. Several groups of both pages are worded this way.
    QVBoxLayout* method =
        tightContent(addGroup(QStringLiteral("Сохранение последнего выбранного метода компрессионного")));
    addLabel(method, QStringLiteral("испытания"));
    addCheckBox(method, QString(), kIsSaveLastMethodLaboratory);

    addRadioGroup(
        addRow(tightContent(addGroup(QStringLiteral("Тип вводимых данных для компрессионных испытаний")))),
        kCompressionInputUnit,
        {{QStringLiteral("сантиметры (см)"), kCentimetres},
         {QStringLiteral("милиметры (мм)"), kMillimetres}});

    QVBoxLayout* smoothing = tightContent(addGroup(QStringLiteral("Сглаживать графики кубическим сплайном")));
    addCheckBox(smoothing, QStringLiteral("гранулометрического состава"), kIsSmoothingGranLaboratory);
    addCheckBox(smoothing, QStringLiteral("набухания образца грунта"), kIsSmoothingSwellingLaboratory);

    QHBoxLayout* standards = addRow(
        tightContent(addGroup(QStringLiteral("Испытания образца по гранулометрическому составу согласно"))),
        Qt::AlignHCenter);
    // The order of the choices matters: front() and back() below take the first button for 2011
    // and the last for 1995.
    const RadioChoice standard = addRadioGroup(standards, kGranGostLaboratory,
                                               {{QStringLiteral("ГОСТ 25100-2011"), kStandard2011},
                                                {QStringLiteral("ГОСТ 25100-1995"), kStandard1995}});
    standard2011_ = standard.buttons.front();
    standard1995_ = standard.buttons.back();

    // Ukrainian reports know only the 1995 standard; the choice is shown so, and nothing is written.
    const bool ukrainian = settings->get(kReportLanguage) == int(Language::Ukrainian);
    // When this is false both buttons are disabled. When it is true, a Ukrainian report leaves
    // only 1995 enabled, and any other language leaves both.
    const bool choosable = settings->get(kIsShowTypeObject);
    if (ukrainian)
        standard1995_->setChecked(true);
    standard2011_->setEnabled(choosable && !ukrainian);
    standard1995_->setEnabled(choosable);
}

// Relies on the buttons stored by the constructor. For Russian with kIsShowTypeObject on, 2011
// becomes enabled, yet 1995 is still the one checked and stored; the enabled state of the 1995
// button is not touched.
void LaboratorySetup::chooseLanguage(Language language)
{
    standard2011_->setEnabled(language == Language::Russian && settings().get(kIsShowTypeObject));
    standard1995_->setChecked(true);
    // As in the constructor, checking the button does not write the setting, so the key is set
    // explicitly to match what is shown.
    settings().set(kGranGostLaboratory, kStandard1995);
}

IGESetup::IGESetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    QVBoxLayout* swell =
        tightContent(addGroup(QStringLiteral("Генерация нормативных и расчетных значений о начальных")));
    addLabel(swell, QStringLiteral("просадочных давлениях"));
    addCheckBox(swell, QString(), kIsValuesSwellIge);

    QVBoxLayout* friction =
        tightContent(addGroup(QStringLiteral("Включать вычисления нормативных и расчетных значений угла")));
    addLabel(friction, QStringLiteral("внутреннего трения и удельного сцепления грунтов согласно"));
    addLabel(friction, QStringLiteral("ГОСТ 20522-96 п.п.6.6-6.12"))->setMargin(0);
    addCheckBox(friction, QString(), kIsValuesAngleFrictionIge);

    QVBoxLayout* modulus = tightContent(
        addGroup(QStringLiteral("Включать вычисления нормативных и расчетных значений модулей")));
    addLabel(modulus, QStringLiteral("деформации и коэффициентов сжимаемости для методов"));
    QHBoxLayout* methods = addRow(modulus, Qt::AlignLeft);
    addLabel(methods, QStringLiteral("компрессионных испытаний:"));
    // The diagrams have no parent yet; the layout gives them to the widget it arranges, which then
    // owns them. The length passed for OneCurve has no effect, since that picture is just the
    // fixed step.
    methods->addWidget(new MethodDiagram(CurveMethod::TwoCurves, kShortBar));
    methods->addWidget(new MethodDiagram(CurveMethod::OneCurve, kShortBar));
    methods->addWidget(new MethodDiagram(CurveMethod::Combined, kLongBar));
    // The stretch takes the spare width, so the label and the pictures stay together on the left.
    methods->addStretch(1000);
    addCheckBox(modulus, QString(), kIsValuesModulDefIge);

    addCheckBox(tightContent(addGroup(QStringLiteral("Включать вычисления удельного веса"))), QString(),
                kIsValuesGravityIge);

    QHBoxLayout* curve = addRow(tightContent(addGroup(QStringLiteral(
                                    "Кумулятивная кривая гранулометрического состава для кажого ИГЭ"))),
                                Qt::AlignLeft);
    addCheckBox(curve, QString(), kIsGranCurveCheckIge);
    // Right-to-left layout puts the box after its text instead of before it.
    addCheckBox(curve, QStringLiteral("Сглаживание графика кубическим сплайном"), kIsGranCurveSplainIge)
        ->setLayoutDirection(Qt::RightToLeft);

    addCheckBox(tightContent(addGroup(QStringLiteral("Генерация <частных> значений для кажого ИГЭ"))),
                QString(), kIsGenManualValuesCheckIge);
}

} // namespace kv
