#pragma once

#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/db_project.h"
#include "support/controller_double.h"

namespace kv {

/// A settings store that counts the values written through it.
class CountingSettings : public ISettings
{
public:
    // Keeps a reference, so values written through the counter are also seen by whoever reads the
    // wrapped store directly.
    explicit CountingSettings(ISettings& store) : store_(store) {}
    int writes = 0;

    bool get(const Setting<bool>& key) const override { return store_.get(key); }
    int get(const Setting<int>& key) const override { return store_.get(key); }
    double get(const Setting<double>& key) const override { return store_.get(key); }
    std::wstring get(const Setting<std::wstring>& key) const override { return store_.get(key); }
    QColor get(const Setting<QColor>& key) const override { return store_.get(key); }

    void set(const Setting<bool>& key, bool value) override
    {
        // Counts the call, not a change: storing the value already held adds one too.
        ++writes;
        store_.set(key, value);
    }
    void set(const Setting<int>& key, int value) override
    {
        ++writes;
        store_.set(key, value);
    }
    void set(const Setting<double>& key, double value) override
    {
        ++writes;
        store_.set(key, value);
    }
    void set(const Setting<std::wstring>& key, const std::wstring& value) override
    {
        ++writes;
        store_.set(key, value);
    }
    void set(const Setting<QColor>& key, int red, int green, int blue) override
    {
        // The three channels make up one value, so a colour counts as a single write.
        ++writes;
        store_.set(key, red, green, blue);
    }

private:
    ISettings& store_;
};

/// The central controller as the settings dialog uses it: its settings and the open project.
class TestController : public test::ControllerDouble
{
public:
    ISettings* settings = nullptr;
    IDBProject* project = nullptr;

    ISettings* getSettings() override { return settings; }
    IDBProject* getProject() override { return project; }
    void setCurrentPoint(const std::wstring& name) override { point_ = name; }
    const std::wstring& getCurrentPoint() const override { return point_; }
    void setLabMode(const KV_Lab_Modes& mode) override { labMode_ = mode; }
    const KV_Lab_Modes& getLabMode() const override { return labMode_; }
    void setLabPage(const int& page) override { number_ = page; }
    const int& getLabPage() const override { return number_; }
    const KV_Modes& getMode() const override { return mode_; }
    void setMode(const KV_Modes& mode) override { mode_ = mode; }
    const int& getStaticSelection() const override { return number_; }
    const int& getStaticSubSelection() const override { return number_; }

private:
    std::wstring point_;
    KV_Lab_Modes labMode_ = KV_Lab_Modes::None;
    KV_Modes mode_ = KV_Modes::Setup;
    // Shared by the laboratory page and both static selections: after setLabPage(3) all three
    // getters return 3. They return references, so a member is needed behind them.
    int number_ = 0;
};

} // namespace kv

namespace kv {

/// A project in memory, released with the holder.
struct ProjectHolder
{
    Ref<DBProject> project = makeRef<DBProject>();
};

/// A rig with the values that a new rig gets.
inline ProbeCalibration newRig(const std::wstring& name)
{
    // Fixed values make two rigs of the same name compare equal, which lets a test check that a
    // project's list is unchanged.
    return {L"0.2", L"0.5", L"1.0", L"1.0", L"0.0", L"0.0", name, L"01.01.2019"};
}

} // namespace kv
