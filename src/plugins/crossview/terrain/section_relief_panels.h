#pragma once

#include "constants/codes.h"
#include "ui/kv_table.h"
#include "ui/roll_control.h"

#include <QAbstractTableModel>
#include <QItemDelegate>
#include <QWidget>

#include <memory>

namespace kv {

class EnterValueValidator;
class IKelvoraController;
class ListCoordCommonController;
class RollCommonController;
class SectionReliefController;

/// The relief rows of the chosen pair: increment and relative mark, editable once both excavations
/// are chosen.
class SectionReliefModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    SectionReliefModel(SectionReliefController* controller, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// The controller's answer; an edit that fails is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// The controller's rows were replaced.
    void reload();
    /// Appends an empty row to the controller's rows.
    void appendEmptyRow();

private:
    SectionReliefController* controller_;
};

/// Edits a cell as a decimal number of up to eight digits and two decimals.
class SectionReliefTableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit SectionReliefTableDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /// Only a non-empty text that the pattern accepts reaches the model.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    bool isAcceptable(const QString& text) const;

    EnterValueValidator* validator_;
};

/// The relief table (a name apart from the project's `SectionReliefTable` of stored reliefs).
class SectionReliefTableView : public KVTable
{
    Q_OBJECT

public:
    SectionReliefTableView(SectionReliefController* controller, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    SectionReliefController* controller_;
};

/// "Выработки для рельефа": the two excavations of the pair, their marks and their distance.
class SectionEnterRelief : public QWidget
{
    Q_OBJECT

public:
    SectionEnterRelief(SectionReliefController* controller, QWidget* parent);
};

/// The side panel of the "Рельеф" page: project parameters, the pair, information.
class SectionReliefRoll : public RollCommonControl
{
    Q_OBJECT

public:
    SectionReliefRoll(const KV_Modes& mode, RollCommonController* sectionRoll,
                      SectionReliefController* reliefController, QWidget* parent);
};

/// The "Рельеф" page of mode 11: the project's coordinates list above the relief table, the side
/// panel to their right. `sectionRoll` is the side-panel part of the section controller.
class SectionReliefControl : public QWidget
{
    Q_OBJECT

public:
    SectionReliefControl(const KV_Modes& mode, IKelvoraController* controller,
                         RollCommonController* sectionRoll, SectionReliefController* reliefController,
                         QWidget* parent);
    ~SectionReliefControl() override;

    SectionReliefTableView* getReliefTable() const { return reliefTable_; }

private:
    std::unique_ptr<ListCoordCommonController> listController_;
    SectionReliefTableView* reliefTable_ = nullptr;
};

} // namespace kv
