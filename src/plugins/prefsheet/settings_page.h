#pragma once

#include "constants/settings_keys.h"
#include "model/host/isettings.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace kv {

class KVSpinBox;

/// Range and stepping of a spin box.
struct SpinRange
{
    int minimum = 0;
    int maximum = 99;
    int step = 1;
    bool wrapping = false;
};

struct DoubleSpinRange
{
    double minimum = 0;
    double maximum = 1;
    double step = 0.1;
    int decimals = 2;
};

/// One radio button of a choice: its text and the code it stores.
struct Choice
{
    QString text;
    int code = 0;
};

/// The buttons of a choice, in the order they were given, and the group that keeps one checked.
struct RadioChoice
{
    QButtonGroup* group = nullptr;
    std::vector<QRadioButton*> buttons;
};

/// A colour row: its caption (absent for a background choice), the sample and the "..." button.
struct ColourRow
{
    QLabel* caption = nullptr;
    QLabel* sample = nullptr;
    QPushButton* button = nullptr;

    void setEnabled(bool enabled) const;
};

/// The keys of the static-probing graphs drawn on sections or on profiles.
struct StaticGraphKeys
{
    const Setting<bool>& build;
    const Setting<int>& zoneWidth;
    const Setting<bool>& ownColours;
    const GraphColourSettings& colours;
};

/// Whether a combo box shows the stored choice or always starts at its first item.
enum class ComboStart {
    StoredChoice,
    FirstItem
};

/// The base of every settings page. A page holds no value of its own: each control shows its key's
/// value when the page is built and stores every change at once, so Cancel has nothing to undo.
///
/// A page is a column of group boxes at the top of the page; the builders below add the controls
/// bound to their keys, so that a page reads as the table of its controls. Keys are the program's
/// own constants, which live as long as the program, so the controls keep references to them.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    SettingsPage(ISettings* settings, QWidget* parent);

protected:
    ISettings& settings() const { return *settings_; }

    /// A group box in the next row of the page, or inside `parent` when one is given.
    QGroupBox* addGroup(const QString& title, QBoxLayout* parent = nullptr);
    /// The layout that controls of the group go into.
    static QVBoxLayout* contentOf(QGroupBox* group);
    /// A row in `to`. A row aligned left or centred keeps its natural width; one without an
    /// alignment takes the width of `to`.
    static QHBoxLayout* addRow(QBoxLayout* to, Qt::Alignment alignment = {});
    static QLabel* addLabel(QBoxLayout* to, const QString& text,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    QCheckBox* addCheckBox(QBoxLayout* to, const QString& caption, const Setting<bool>& key);
    KVSpinBox* addSpinBox(QBoxLayout* to, const Setting<int>& key, const SpinRange& range);
    /// A spin box that repeats while an arrow is held, as a plain spin box does.
    QSpinBox* addPlainSpinBox(QBoxLayout* to, const Setting<int>& key, const SpinRange& range);
    QDoubleSpinBox* addDoubleSpinBox(QBoxLayout* to, const Setting<double>& key,
                                     const DoubleSpinRange& range);
    /// Stores the index of the item the user picks.
    QComboBox* addCombo(QBoxLayout* to, const QStringList& items, const Setting<int>& key, ComboStart start);
    /// Radio buttons side by side; the one whose code is stored is checked (none when no code
    /// matches), and a click stores the button's code, also when it was checked already.
    RadioChoice addRadioGroup(QBoxLayout* to, const Setting<int>& key, std::initializer_list<Choice> choices);
    /// The same for buttons that the page has placed itself, each with its code.
    RadioChoice bindRadioGroup(const Setting<int>& key,
                               std::initializer_list<std::pair<QRadioButton*, int>> buttons);
    /// A caption, a sample of the stored colour and a "..." button that lets the user pick another.
    ColourRow addColourRow(QBoxLayout* to, const QString& caption, const Setting<QColor>& key);
    /// "черный" or "выборочный" with the sample and "..." of the chosen colour, usable only for the
    /// chosen colour. After "черный" the store holds black, while the sample keeps what it showed.
    ColourRow addBackgroundChoice(QBoxLayout* to, const BackgroundSettings& keys);
    /// The hatch colours of sand and loam, then sandy loam and clay, in a centred grid of two rows.
    std::vector<ColourRow> addSoilColours(QBoxLayout* to, const SoilColourSettings& keys);
    /// "Лоб: " and "Бок: " of a static-probing graph, side by side in a centred row.
    void addGraphColours(QBoxLayout* to, const GraphColourSettings& keys);
    /// "График статического зондирования": whether graphs are built and how wide their zone is, and
    /// whether they are drawn in the chosen colours. No check box disables anything.
    QGroupBox* addStaticGraphGroup(const StaticGraphKeys& keys);

private:
    QLabel* makeColourSample(const QColor& colour);
    /// The sample and its "..." button, bound to the key, not yet placed.
    ColourRow makeColourRow(const QString& caption, const Setting<QColor>& key);
    /// Opens the colour dialog on the sample's colour; on a valid choice repaints the sample and
    /// stores the colour.
    void chooseColour(QLabel* sample, const Setting<QColor>& key);
    void bindGroup(QButtonGroup* group, const Setting<int>& key);

    ISettings* settings_;
};

/// The colour a sample shows.
QColor sampleColour(const QLabel* sample);

} // namespace kv
