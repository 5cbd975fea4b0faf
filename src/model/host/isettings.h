#pragma once

#include "constants/settings_keys.h"

#include <QColor>

#include <string>

namespace kv {

/// The program's settings, read and changed by their keys (constants/settings_keys.h). Changes
/// live in memory until the main program saves the store.
class ISettings
{
public:
    virtual ~ISettings() = default;

    virtual bool get(const Setting<bool>& key) const = 0;
    virtual int get(const Setting<int>& key) const = 0;
    virtual double get(const Setting<double>& key) const = 0;
    virtual std::wstring get(const Setting<std::wstring>& key) const = 0;
    /// An unreadable stored colour is invalid; its components then read as 0.
    virtual QColor get(const Setting<QColor>& key) const = 0;

    virtual void set(const Setting<bool>& key, bool value) = 0;
    /// Choosing the black background of a view (BackgroundSettings) also makes its colour black.
    virtual void set(const Setting<int>& key, int value) = 0;
    virtual void set(const Setting<double>& key, double value) = 0;
    virtual void set(const Setting<std::wstring>& key, const std::wstring& value) = 0;
    /// Components 0-255; the colour is stored opaque.
    virtual void set(const Setting<QColor>& key, int red, int green, int blue) = 0;
};

} // namespace kv
