#include "model/host/settings.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kv {

namespace {

const QColor kBlack(0, 0, 0);

bool sameKey(const Setting<int>& a, const Setting<int>& b)
{
    return a.group == b.group && a.key == b.key;
}

/// Converts what the file holds as Qt converts a value of the key's type.
QVariant fromFile(const QVariant& stored, const AnySetting& setting)
{
    return std::visit(
        [&](const auto* key) -> QVariant {
            using T = std::decay_t<decltype(key->defaultValue)>;
            if constexpr (std::is_same_v<T, bool>)
                return stored.toBool();
            else if constexpr (std::is_same_v<T, int>)
                return stored.toInt();
            else if constexpr (std::is_same_v<T, double>)
                return stored.toDouble();
            else if constexpr (std::is_same_v<T, std::wstring>)
                return stored.toString();
            else
                return stored.value<QColor>();
        },
        setting);
}

QString pathOf(const AnySetting& setting)
{
    return std::visit([](const auto* key) { return key->path(); }, setting);
}

SettingStorage storageOf(const AnySetting& setting)
{
    return std::visit([](const auto* key) { return key->storage; }, setting);
}

template <class T>
QVariant toVariant(const T& value)
{
    return QVariant::fromValue(value);
}

QVariant toVariant(const std::wstring& value)
{
    return QString::fromStdWString(value);
}

/// Writes what the file was given and tells whether that worked. A damaged old file reports a
/// format error but is replaced all the same.
bool sync(QSettings& file)
{
    // A changed file is written beside the old one and renamed over it.
    file.setAtomicSyncRequired(true);
    file.sync();
    return file.status() != QSettings::AccessError;
}

} // namespace

QString settingsFilePath()
{
    return dataHome() + QLatin1Char('/') + settingsFileName();
}

Settings::Settings(QStringList styleNames) : styleNames_(std::move(styleNames)) {}

template <class T>
T Settings::value(const Setting<T>& key) const
{
    const auto found = values_.find(key.path());
    if (found == values_.end())
        return key.defaultValue;
    if constexpr (std::is_same_v<T, std::wstring>)
        return found->second.toString().toStdWString();
    else
        return found->second.template value<T>();
}

bool Settings::get(const Setting<bool>& key) const
{
    return value(key);
}

int Settings::get(const Setting<int>& key) const
{
    return value(key);
}

double Settings::get(const Setting<double>& key) const
{
    return value(key);
}

std::wstring Settings::get(const Setting<std::wstring>& key) const
{
    return value(key);
}

QColor Settings::get(const Setting<QColor>& key) const
{
    return value(key);
}

void Settings::set(const Setting<bool>& key, bool value)
{
    store(key.path(), value);
}

void Settings::set(const Setting<int>& key, int value)
{
    store(key.path(), value);
    for (const BackgroundSettings* background : kBackgroundSettings)
        if (sameKey(key, background->mode) && value == int(BackgroundMode::Black))
            store(background->colour.path(), kBlack);
}

void Settings::set(const Setting<double>& key, double value)
{
    store(key.path(), value);
}

void Settings::set(const Setting<std::wstring>& key, const std::wstring& value)
{
    store(key.path(), QString::fromStdWString(value));
}

void Settings::set(const Setting<QColor>& key, int red, int green, int blue)
{
    store(key.path(), QColor(red, green, blue));
}

void Settings::store(const QString& path, QVariant value)
{
    values_[path] = std::move(value);
}

void Settings::open(const QString& path)
{
    path_ = path;
    load();
    if (get(kProjectPath).empty())
        set(kProjectPath, defaultProjectPath().toStdWString());
}

void Settings::load()
{
    const QSettings file(path_, QSettings::IniFormat);
    for (const AnySetting& setting : kSettingsTable) {
        const QString path = pathOf(setting);
        if (storageOf(setting) != SettingStorage::File || !file.contains(path))
            continue;
        const QVariant value = fromFile(file.value(path), setting);
        if (path == kVisualStyleName.path() && !styleNames_.contains(value.toString(), Qt::CaseSensitive))
            continue;
        store(path, value);
    }
}

bool Settings::save()
{
    QSettings file(path_, QSettings::IniFormat);
    for (const AnySetting& setting : kSettingsTable) {
        if (storageOf(setting) == SettingStorage::MemoryOnly)
            continue;
        std::visit([&](const auto* key) { file.setValue(key->path(), toVariant(get(*key))); }, setting);
    }
    return sync(file);
}

bool Settings::saveVisualStyleName(const std::wstring& name)
{
    set(kVisualStyleName, name);
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(kVisualStyleName.path(), toVariant(name));
    return sync(file);
}

} // namespace kv
