#pragma once

#include "plugins/prefsheet/settings_page.h"

namespace kv {

/// "Инженерно-геологическая колонка": how the engineering-geological columns are drawn and filed.
class IGKSetup : public SettingsPage
{
    Q_OBJECT

public:
    IGKSetup(ISettings* settings, QWidget* parent);
};

/// "Штриховка разреза": the automatic hatching of sections and its soil colours.
class PatternSectionSetup : public SettingsPage
{
    Q_OBJECT

public:
    PatternSectionSetup(ISettings* settings, QWidget* parent);
};

/// "Разрез": labels, lines, the legend and the static-probing graphs of sections.
class SectionSetup : public SettingsPage
{
    Q_OBJECT

public:
    SectionSetup(ISettings* settings, QWidget* parent);
};

/// "Масштабы штриховок": the hatch scale inside IGE contours of each kind of drawing.
class ScaleHatchingSetup : public SettingsPage
{
    Q_OBJECT

public:
    ScaleHatchingSetup(ISettings* settings, QWidget* parent);
};

/// "Тип проектируемого объекта": an area or a linear object, chosen only while no project is open.
class TypeDesignSetup : public SettingsPage
{
    Q_OBJECT

public:
    TypeDesignSetup(ISettings* settings, QWidget* parent);
};

} // namespace kv
