#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

namespace kv {

/// Keeps the side panels of a column table on the table's current row. The index editor and the
/// ground chooser show the current row and their "OK" writes to the current row, so whenever the
/// current index goes to another row (by the mouse or the keys) or the rows change under it (an undo,
/// a row added above it, a sort), the panel shown loads the row that is current now. What a panel
/// shows is so always the row its "OK" writes to.
///
/// `Row` is the table's row type; `rowAt` gives the row at a place (null outside the rows) and
/// `sameRow` tells whether two rows hold the same unit, so that a change that leaves the current
/// row as it was (a marker ticked, the table laid out again) keeps what the user typed or ticked
/// in the panel.
template <typename Row>
class StratigraphicShownRow
{
public:
    using RowAt = std::function<const Row*(int place)>;
    using SameRow = std::function<bool(const Row&, const Row&)>;
    using Reload = std::function<void()>;

    StratigraphicShownRow(RowAt rowAt, SameRow sameRow)
        : rowAt_(std::move(rowAt)), sameRow_(std::move(sameRow))
    {}

    /// Watches the view's current index and the rows of its model, which is set; once. The checks
    /// run after the event that caused them, so that a click or key is handled whole before a panel
    /// loads.
    void watch(QAbstractItemView* view)
    {
        view_ = view;
        if (!view || !view->model() || !view->selectionModel())
            return;
        const auto check = [this] { follow(); };
        constexpr auto queued = Qt::QueuedConnection;
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, &context_, check,
                         queued);
        QAbstractItemModel* model = view->model();
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &context_, check, queued);
        QObject::connect(model, &QAbstractItemModel::modelReset, &context_, check, queued);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &context_, check, queued);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context_, check, queued);
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context_, check, queued);
    }

    /// A panel now shows the current row; `reload` loads the current row into it again.
    void show(Reload reload)
    {
        reload_ = std::move(reload);
        remember();
        reload_();
    }
    /// No panel shows a row any more.
    void hide()
    {
        reload_ = nullptr;
        shown_.reset();
    }

    /// Loads the current row into the panel shown when it is not the row the panel shows.
    void follow()
    {
        if (!reload_ || isShown())
            return;
        remember();
        reload_();
    }

private:
    int currentPlace() const { return view_ ? view_->currentIndex().row() : -1; }

    void remember()
    {
        const int place = currentPlace();
        const Row* row = rowAt_(place);
        shown_ = Shown{row ? place : -1, row ? std::optional<Row>(*row) : std::nullopt};
    }

    bool isShown() const
    {
        if (!shown_)
            return false;
        const int place = currentPlace();
        const Row* row = rowAt_(place);
        if (!row || !shown_->row)
            return !row && !shown_->row;
        return place == shown_->place && sameRow_(*row, *shown_->row);
    }

    struct Shown
    {
        int place = -1;
        std::optional<Row> row;
    };

    RowAt rowAt_;
    SameRow sameRow_;
    Reload reload_;
    QPointer<QAbstractItemView> view_;
    std::optional<Shown> shown_;
    /// The receiver of the view's signals: they end with this object.
    QObject context_;
};

} // namespace kv
