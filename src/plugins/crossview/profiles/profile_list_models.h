#pragma once

#include "ui/property_grid/property_grid_model.h"

#include <QAbstractItemModel>
#include <QTreeView>
#include <QWidget>

#include <string>

class QLabel;

namespace kv {

class InformRecord;
class ProfileModeController;

/// The informational records of a profile mode as a tree of one column: the mode's records in the
/// project's order, under each its sub-records (the breaks of a longitudinal window). An index's
/// internal pointer is its record. The model keeps nothing: every answer comes from the mode
/// controller, which signals the changes. A mode without breaks (the cross profiles) shows a tick
/// box a record, its flag of being written.
class ProfileListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// Without a controller the list is empty.
    ProfileListModel(ProfileModeController* controller, QObject* parent);

    /// The records have tick boxes.
    bool hasTicks() const { return ticks_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// The record's text (empty when it cannot be made), aligned left; with ticks, its tick.
    QVariant data(const QModelIndex& index, int role) const override;
    /// With ticks: a checked value ticks the record and any other value unticks it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static InformRecord* recordOf(const QModelIndex& index);

private:
    ProfileModeController* controller_;
    bool ticks_;
};

/// The list of a profile mode's records: one row selected at a time, read only, all expanded. It
/// makes its model and hands both to the controller, whose list it then is. In the cross profiles a
/// click also selects the record's entities on the drawing.
class ProfileListView : public QTreeView
{
    Q_OBJECT

public:
    ProfileListView(ProfileModeController* controller, QWidget* parent);

    ProfileListModel* listModel() const { return model_; }

private:
    ProfileListModel* model_;
};

/// Both modes list their records with the same code.
using ProfileCrossListModel = ProfileListModel;
using ProfileCrossListView = ProfileListView;

/// The property grid of a profile record: the grid's own model, with the tick of a kind-5 row and
/// the chosen excavations, with their kind words, as the tool tip of the excavation row.
class ProfilePropertyGridModel : public PropertyGridModel
{
    Q_OBJECT

public:
    /// Without a controller the grid is empty.
    ProfilePropertyGridModel(ProfileModeController* controller, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    ProfileModeController* profileController_;
};

using ProfileCrossPropertyGridModel = ProfilePropertyGridModel;

/// The hint that follows the pointer over a profile drawing: white text on dark blue, without a
/// frame, as large as its text.
class ProfileInformWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProfileInformWidget(QWidget* parent);

    void setText(const std::wstring& text);
    QString text() const;

private:
    QLabel* label_;
};

} // namespace kv
