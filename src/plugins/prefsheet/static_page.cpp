/*
 * Assembles the static-probing page from two parts stacked in one panel: the groups of graph and
 * report settings, which work on the program's settings, and the rig editor, which works on the
 * open project. The settings part is built in either case, the editor only for a project. The
 * panel reuses a general side panel by hiding its upper controls and filling its content layout.
 */
#include "plugins/prefsheet/static_page.h"

#include "plugins/prefsheet/page_hints.h"
#include "plugins/prefsheet/rig_editor.h"
#include "plugins/prefsheet/static_controller.h"
#include "ui/info_control.h"
#include "ui/main_control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kv {

StaticGraphSetup::StaticGraphSetup(ISettings* settings, QWidget* parent) : SettingsPage(settings, parent)
{
    layout()->setContentsMargins(0, 0, 0, 0); // the panel has its margins
    // Each choice carries the number of its enum value, not its place in the list, so the choices
    // can be reordered without changing what they stand for.
    addRadioGroup(addRow(contentOf(addGroup(QStringLiteral("Тип графика"))), Qt::AlignHCenter),
                  kTypeGraphStatic,
                  {{QStringLiteral("Стандартный"), int(StaticGraphType::Standard)},
                   {QStringLiteral("Расширенный"), int(StaticGraphType::Extended)}});
    addCheckBox(contentOf(addGroup(QString())), QStringLiteral("<Синяя> отметка уровня воды"),
                kIsBlueLabelStatic);

    QVBoxLayout* colour = contentOf(addGroup(QStringLiteral("Цвет графика")));
    addCheckBox(colour, QStringLiteral("Отрисовка графиков выбранным цветом"), kIsColorGraphStatic);
    addGraphColours(colour, kStaticGraphColours);

    addRadioGroup(addRow(contentOf(addGroup(QStringLiteral("Сетка на графике"))), Qt::AlignHCenter),
                  kGridGraphStatic,
                  {{QStringLiteral("Пунктирная"), int(GraphGridStyle::Dashed)},
                   {QStringLiteral("Точечная"), int(GraphGridStyle::Dotted)}});
    addRadioGroup(
        addRow(contentOf(addGroup(QStringLiteral("Контур для наименования ИГЭ"))), Qt::AlignHCenter),
        kIgeConturStatic,
        {{QStringLiteral("Прямоугольный"), int(IgeContourShape::Rectangle)},
         {QStringLiteral("В виде окружности"), int(IgeContourShape::Circle)}});
    addRadioGroup(
        addRow(contentOf(addGroup(QStringLiteral("Тип генерации отчетного документа"))), Qt::AlignHCenter),
        kTypeDocStatic,
        {{QStringLiteral(".DOC"), int(ReportDocumentType::Doc)},
         {QStringLiteral(".DWG"), int(ReportDocumentType::Dwg)}});
}

StaticSetup::StaticSetup(ISettings* settings, IDBProject* project, StaticController* controller,
                         QWidget* parent)
    : RollCommonControl(project, KV_Modes::Setup, controller, parent)
{
    // A side panel without the project's parameters and information.
    getMainControl()->hide();
    // Both controls are hidden rather than deleted, so they still exist as parts of the panel.
    getInfoControl()->hide();
    QWidget* content = getContentWidget();
    QVBoxLayout* layout = getContentLayout();
    layout->setContentsMargins(10, 0, 0, 0);
    layout->addWidget(new StaticGraphSetup(settings, content));
    // The editor takes the project and the controller by reference, so the controller must not be
    // null when there is a project. Without one, rigEditor_ stays null and callers of rigEditor()
    // have to check for that.
    if (project) {
        rigEditor_ = new RigEditor(*project, *controller, content);
        layout->addWidget(rigEditor_);
    }
    setWidget(content);
}

// Uses the same measure as the dialog's own scroll areas, so this page asks for room by the same
// rule as the wrapped ones.
QSize StaticSetup::sizeHint() const
{
    return wholePageSize(*this);
}

QSize StaticSetup::minimumSizeHint() const
{
    return narrowestPageSize(*this);
}

} // namespace kv
