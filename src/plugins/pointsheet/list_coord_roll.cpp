/*
 * Builds the side panel from top to bottom: the main control if there is one, the choice groups,
 * the sheet's progress and the information panel. Each group starts at the value the controller
 * holds at that moment. Nothing here listens to the groups; the page that owns the panel fetches
 * them through the getters and connects them to the table.
 */
#include "plugins/pointsheet/list_coord_roll.h"

#include "plugins/pointsheet/choice_group.h"
#include "plugins/pointsheet/generation_status.h"
#include "ui/info_control.h"
#include "ui/listcoord/list_coord_common_controller.h"
#include "ui/main_control.h"

#include <QVBoxLayout>

namespace kv {

namespace {

// The parent owns the group, so the caller keeps a plain pointer. The object name is a fixed
// Latin-1 text, apart from the Russian title.
ChoiceGroup* makeGroup(const char* name, const QString& title, const std::vector<std::vector<Choice>>& lines,
                       int initialCode, QWidget* parent)
{
    auto* group = new ChoiceGroup(title, lines, initialCode, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// Accepts any of the enums used below, so choices and initial values are converted to the integer
// code in the same way.
int code(auto value)
{
    return int(value);
}

} // namespace

ListCoordRoll::ListCoordRoll(ListCoordCommonController* controller, QWidget* parent)
    : RollCommonControl(controller->getProject(), controller->getMode(), controller, parent)
{
    elevationType_ = makeGroup("ElevationType", QStringLiteral("Тип отметки"),
                               {{{QStringLiteral("Абсолютная отметка"), code(ElevationKind::Absolute)},
                                 {QStringLiteral("Относительная отметка"), code(ElevationKind::Relative)}}},
                               code(controller->getElevationKind()), this);
    excavationType_ =
        makeGroup("ExcavationType", QStringLiteral("Тип выработки"),
                  {{{QStringLiteral("Скважина"), code(ExcavationKind::Borehole)},
                    {QStringLiteral("Точка статического\nзондирования"), code(ExcavationKind::StaticPoint)},
                    {QStringLiteral("Шурф"), code(ExcavationKind::Pit)}}},
                  code(controller->getExcavationKind()), this);
    // In the reduced list both members keep their null, which the layout loop below and the code
    // that connects the groups have to allow for.
    if (!controller->isReduced()) {
        boreholeType_ = makeGroup("BoreholeType", QStringLiteral("Тип скважины"),
                                  {{{QStringLiteral("Геологическая"), code(BoreholeCategory::Geological)},
                                    {QStringLiteral("Картировочная"), code(BoreholeCategory::Mapping)},
                                    {QStringLiteral("Виртуальная"), code(BoreholeCategory::Virtual)}}},
                                  code(controller->getBoreholeCategory()), this);
        // The inner lists are separate lines: three choices on the first, `Both` alone on the
        // second. They still form one group with a single initial code.
        placementProfile_ =
            makeGroup("PlacementProfile", QStringLiteral("Размещение сважины на профиле"),
                      {{{QStringLiteral("продольном"), code(ProfileKind::Longitudinal)},
                        {QStringLiteral("поперечном"), code(ProfileKind::Cross)},
                        {QStringLiteral("без профиля"), code(ProfileKind::None)}},
                       {{QStringLiteral("продольном и поперечном"), code(ProfileKind::Both)}}},
                      code(controller->getProfileKind()), this);
    }
    generationStatus_ = new GenerationStatus(this);

    QVBoxLayout* layout = getContentLayout();
    if (getMainControl())
        layout->addWidget(getMainControl());
    // The order of this list is the order on the panel. A reduced list has two nulls here and gets
    // only elevation, excavation and progress.
    for (QWidget* panel : std::initializer_list<QWidget*>{elevationType_, excavationType_, boreholeType_,
                                                          placementProfile_, generationStatus_})
        if (panel)
            layout->addWidget(panel);
    layout->addWidget(getInfoControl());
    setWidget(getContentWidget());
}

} // namespace kv
