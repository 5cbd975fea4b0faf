#pragma once

#include "base/mobject.h"
#include "constants/columns.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kv {

/// Standard presets come with the program; every preset made in the editor is a user preset.
enum class IgkPresetKind : std::int32_t {
    Standard = 1,
    User = 2
};

/// A named list of column types from which the IGK columns are built. Values read from a file
/// that name no known type or kind are kept as they are.
struct IgkPreset
{
    bool active = false;
    IgkPresetKind kind = IgkPresetKind::Standard;
    std::vector<IgkPresetColumn> columns;
    friend bool operator==(const IgkPreset&, const IgkPreset&) = default;
};

/// The presets by name; at most one is active.
using IgkPresets = std::map<std::wstring, IgkPreset>;

/// The IGK presets of the running program. Every change is seen at once by the column tab and the
/// build; only the preset editor writes them back to the file.
struct IDBIgkPreset
{
    virtual ~IDBIgkPreset() = default;

    virtual const IgkPresets& getPresets() const = 0;
    virtual void setPresets(const IgkPresets& presets) = 0;
    /// Keeps an existing preset of that name.
    virtual void addPreset(const std::wstring& name, const IgkPreset& preset) = 0;
    /// Setting the flag clears it on every other preset; an unknown name changes nothing.
    virtual void setPresetActive(const std::wstring& name, bool active) = 0;
    virtual bool hasActivePreset() const = 0;
    /// The first active preset in name order; empty when none is.
    virtual std::wstring getActivePresetName() const = 0;
    virtual bool hasPreset(const std::wstring& name) const = 0;
    virtual void clearActivePresets() = 0;
    /// The preset exists and is a standard one.
    virtual bool isStandardPreset(const std::wstring& name) const = 0;
    virtual void removePreset(const std::wstring& name) = 0;
    /// Moves the preset, with its flag, kind and columns, to the new name. Nothing changes when the
    /// old name is unknown or another preset already has the new name; false then.
    virtual bool renamePreset(const std::wstring& oldName, const std::wstring& newName) = 0;
    /// Whether the presets differ from those the preset file held when it was last read or
    /// written: any edit, also one that the editor's save action is not offered for. Kept here, not
    /// in the editor, because the store outlives the editor's module: quitting asks about them.
    virtual bool hasUnsavedChanges() const = 0;
    /// The file now holds the presets as they stand; the save is no longer offered.
    virtual void markSaved() = 0;
    /// Whether the editor offers "Сохранить файл настроек": kept with the store, so that a reopened
    /// editor offers it again.
    virtual bool isSaveOffered() const = 0;
    virtual void setSaveOffered(bool offered) = 0;
};

/// The store, or MException "Недоступна база настроек для ИГК!" when there is none: a damaged preset
/// file leaves the program without one.
const IDBIgkPreset& requireIgkPresets(const IDBIgkPreset* store);

class DBIgkPreset final : public MObject, public IDBIgkPreset
{
public:
    DBIgkPreset() = default;
    /// The presets as the preset file holds them.
    explicit DBIgkPreset(IgkPresets presets) : presets_(std::move(presets)), saved_(presets_) {}

    const IgkPresets& getPresets() const override { return presets_; }
    void setPresets(const IgkPresets& presets) override { presets_ = presets; }
    void addPreset(const std::wstring& name, const IgkPreset& preset) override
    {
        presets_.emplace(name, preset);
    }
    void setPresetActive(const std::wstring& name, bool active) override;
    bool hasActivePreset() const override;
    std::wstring getActivePresetName() const override;
    bool hasPreset(const std::wstring& name) const override { return presets_.contains(name); }
    void clearActivePresets() override;
    bool isStandardPreset(const std::wstring& name) const override;
    void removePreset(const std::wstring& name) override { presets_.erase(name); }
    bool renamePreset(const std::wstring& oldName, const std::wstring& newName) override;
    bool hasUnsavedChanges() const override { return presets_ != saved_; }
    void markSaved() override;
    bool isSaveOffered() const override { return saveOffered_; }
    void setSaveOffered(bool offered) override { saveOffered_ = offered; }

private:
    IgkPresets presets_;
    /// What the preset file holds.
    IgkPresets saved_;
    bool saveOffered_ = false;
};

} // namespace kv
