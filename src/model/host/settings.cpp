#include "model/host/settings.h"

#include "base/mexception.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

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

/// Whether the file read back holds every key with the value that was written.
bool holdsAll(const QSettings& file, const std::map<QString, QVariant>& written)
{
    if (file.status() != QSettings::NoError || std::size_t(file.allKeys().size()) != written.size())
        return false;
    return std::all_of(written.begin(), written.end(), [&file](const auto& entry) {
        return file.contains(entry.first) && file.value(entry.first).toString() == entry.second.toString();
    });
}

/// Writes the settings file at `path` with the keys that `change` sets, keeping the other keys it
/// holds; false when that failed, and the old file is then whole. QSettings does not notice a
/// disk that fills up while it flushes and would rename the cut file over the old one, so it
/// writes a copy in a folder of its own, the copy is read back under a name QSettings has not
/// cached, and only a complete copy is saved over the file.
bool writeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change)
{
    try {
        const QTemporaryDir staging;
        if (!staging.isValid())
            return false;
        const QString written = staging.filePath(QStringLiteral("written.ini"));
        saveFile(written, QFileInfo::exists(path) ? readFile(path) : std::string());
        std::map<QString, QVariant> values;
        {
            QSettings file(written, QSettings::IniFormat);
            // A damaged file gives way to a clean one: what could be read of it is in memory.
            if (file.status() != QSettings::NoError)
                file.clear();
            change(file);
            file.sync();
            if (file.status() == QSettings::AccessError)
                return false;
            for (const QString& key : file.allKeys())
                values[key] = file.value(key);
        }
        const QString checked = staging.filePath(QStringLiteral("checked.ini"));
        if (!QFile::rename(written, checked) || !holdsAll(QSettings(checked, QSettings::IniFormat), values))
            return false;
        saveFile(path, readFile(checked));
        return true;
    } catch (const MException&) {
        return false;
    }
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
    return writeSettingsFile(path_, [this](QSettings& file) {
        for (const AnySetting& setting : kSettingsTable) {
            if (storageOf(setting) == SettingStorage::MemoryOnly)
                continue;
            std::visit([&](const auto* key) { file.setValue(key->path(), toVariant(get(*key))); }, setting);
        }
    });
}

bool Settings::saveVisualStyleName(const std::wstring& name)
{
    set(kVisualStyleName, name);
    return writeSettingsFile(
        path_, [&name](QSettings& file) { file.setValue(kVisualStyleName.path(), toVariant(name)); });
}

} // namespace kv
