#pragma once

#include <QStyledItemDelegate>

namespace kv {

/// The cell editors of a coordinates list: a line edit that takes a point name of up to seven word
/// characters in column 1 and a decimal number elsewhere.
///
/// An editor opens on the cell's text when its pattern takes that text and empty otherwise (a text
/// of an older project, say); it writes only what the user typed, and only when the pattern takes
/// it. An editor left unchanged writes nothing, so no stored text is lost by walking over it.
class ListCoordTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    /// The pattern of the editors of `column`.
    static QString patternOf(int column);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace kv
