#pragma once

#include "model/host/isettings.h"

namespace kv::test {

/// Settings that answer every key with its default and forget what is written. A test double
/// derives from it and overrides only the keys it holds.
class DefaultSettings : public ISettings
{
public:
    bool get(const Setting<bool>& key) const override { return key.defaultValue; }
    int get(const Setting<int>& key) const override { return key.defaultValue; }
    double get(const Setting<double>& key) const override { return key.defaultValue; }
    std::wstring get(const Setting<std::wstring>& key) const override { return key.defaultValue; }
    QColor get(const Setting<QColor>& key) const override { return key.defaultValue; }
    void set(const Setting<bool>&, bool) override {}
    void set(const Setting<int>&, int) override {}
    void set(const Setting<double>&, double) override {}
    void set(const Setting<std::wstring>&, const std::wstring&) override {}
    void set(const Setting<QColor>&, int, int, int) override {}
};

} // namespace kv::test
