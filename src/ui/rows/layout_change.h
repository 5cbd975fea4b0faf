#pragma once

#include <QAbstractItemModel>

namespace kv {

/// Announces a change of a table's rows to the views of `model`: the change about to happen when the
/// scope opens, the change done when it closes. A null model announces nothing.
class LayoutChange
{
public:
    explicit LayoutChange(QAbstractItemModel* model) : model_(model)
    {
        if (model_)
            emit model_->layoutAboutToBeChanged();
    }
    ~LayoutChange()
    {
        if (model_)
            emit model_->layoutChanged();
    }
    LayoutChange(const LayoutChange&) = delete;
    LayoutChange& operator=(const LayoutChange&) = delete;

private:
    QAbstractItemModel* model_;
};

} // namespace kv
