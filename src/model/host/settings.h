#pragma once

#include "base/mobject.h"
#include "model/host/isettings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

namespace kv {

/// "kelvora19.ini" in the user's data folder.
QString settingsFilePath();

/// The settings store of the running program over an INI file. Values not yet stored answer the
/// default of their key.
class Settings final : public MObject, public ISettings
{
public:
    /// `styleNames`: the widget styles the program offers. A stored style name that is not one of
    /// them, in exact case, is ignored.
    explicit Settings(QStringList styleNames = {});

    bool get(const Setting<bool>& key) const override;
    int get(const Setting<int>& key) const override;
    double get(const Setting<double>& key) const override;
    std::wstring get(const Setting<std::wstring>& key) const override;
    QColor get(const Setting<QColor>& key) const override;

    void set(const Setting<bool>& key, bool value) override;
    void set(const Setting<int>& key, int value) override;
    void set(const Setting<double>& key, double value) override;
    void set(const Setting<std::wstring>& key, const std::wstring& value) override;
    void set(const Setting<QColor>& key, int red, int green, int blue) override;

    /// Reads the file at `path` (a missing or damaged one leaves the defaults) and keeps the path
    /// for saving. An empty projects path becomes the default projects folder.
    void open(const QString& path = settingsFilePath());
    /// Reads every stored key that the file holds; the others keep their values.
    void load();
    /// Writes every stored key. The file is replaced whole, so a failure leaves the old one; false
    /// then.
    bool save();
    /// Stores the style and writes that one key.
    bool saveVisualStyleName(const std::wstring& name);

    const QString& filePath() const { return path_; }

private:
    template <class T>
    T value(const Setting<T>& key) const;
    void store(const QString& path, QVariant value);

    QStringList styleNames_;
    QString path_;
    std::map<QString, QVariant> values_;
};

} // namespace kv
