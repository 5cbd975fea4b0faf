/*
 * Builds a live property grid for tests: rows, a controller that answers from fields and records
 * calls, and a window holding the view. A test sets the controller's fields, opens an editor by
 * double click, commits it with Return, then reads the row or the reports. Storing and reading
 * text still go through the base controller, so the rows really change. The fields are read at
 * each call, so a test can switch editing off or make the controller fail midway.
 */
#pragma once

#include "model/profiles/property_grid_item.h"
#include "support/window_input.h"
#include "ui/property_grid/property_grid.h"
#include "ui/property_grid/property_grid_controller.h"
#include "ui/property_grid/property_grid_delegate.h"
#include "ui/property_grid/property_grid_model.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv::test {

/// A row of a profile's grid, as the profile modules make them.
inline Ref<PropertyGridItem> gridRow(PropertyEditorKind kind, std::wstring name, std::wstring value,
                                     int actionCode = 0, const Id& valueId = {})
{
    // The profile row is made from a plain item and gets the action code on top; the value id is
    // set last, and its default means that no object is chosen.
    const PropertyGridItem source(newId(), {std::move(name), std::move(value)}, kind, {}, Id{});
    auto row = makeRef<ProfilePropertyGridItem>(source, actionCode);
    row->setValueId(valueId);
    return row;
}

/// A grid controller that answers from its fields and records what the editors report.
class RecordingGridController : public PropertyGridController
{
public:
    // One recorded call. A hook that passes no number leaves the value at 0, and one that passes
    // no text leaves the text empty.
    struct Report
    {
        std::wstring hook;
        // A plain index does not follow later changes of the model, so a report can be resolved to
        // its item only while the rows stay in place.
        QModelIndex index;
        double value = 0;
        std::wstring text;

        const PropertyGridItem* item() const { return PropertyGridController::itemOf(index); }
    };

    bool editable = true;
    // Makes storing and reading throw before the base class is reached, so a failed store leaves
    // the row as it was.
    bool failing = false;
    // Counts the calls whatever flag they pass.
    int modifiedCount = 0;
    QStringList choices;
    QStringList choicesAlt;
    double minimum = 0;
    double maximum = 100;
    double step = 1;
    int intMinimum = 0;
    int intMaximum = 1000;
    std::wstring date = L"05.03.2024";
    std::vector<Report> reports;

    /// The reports of one hook, in order.
    std::vector<Report> reportsOf(const std::wstring& hook) const
    {
        // Copies the matches, so the result stays good when more reports arrive or the list is
        // cleared.
        std::vector<Report> found;
        for (const Report& report : reports)
            if (report.hook == hook)
                found.push_back(report);
        return found;
    }

    void setModified(bool) override { ++modifiedCount; }
    QStringList getEditorChoices(const QModelIndex&) override { return choices; }
    QStringList getEditorChoicesAlt(const QModelIndex&) override { return choicesAlt; }
    void handleEditorValue(double value, const QModelIndex& index) override
    {
        reports.push_back({L"handleEditorValue", index, value, {}});
    }
    bool setItemValue(const QModelIndex& index, const std::wstring& text) override
    {
        if (failing)
            throw std::runtime_error("the grid cannot store");
        return PropertyGridController::setItemValue(index, text);
    }
    std::wstring getItemText(const QModelIndex& index) const override
    {
        if (failing)
            throw std::runtime_error("the grid cannot read");
        return PropertyGridController::getItemText(index);
    }
    bool isEditable() override { return editable; }
    double getItemMinimum(const QModelIndex&) override { return minimum; }
    double getItemMaximum(const QModelIndex&) override { return maximum; }
    double getItemStep(const QModelIndex&) override { return step; }
    int getItemIntMinimum(const PropertyText&) override { return intMinimum; }
    int getItemIntMaximum(const PropertyText&) override { return intMaximum; }
    void itemClicked(const QModelIndex& index) override { reports.push_back({L"itemClicked", index, 0, {}}); }
    void itemActivated(const QModelIndex& index) override
    {
        reports.push_back({L"itemActivated", index, 0, {}});
    }
    void itemDoubleClicked(const QModelIndex& index) override
    {
        reports.push_back({L"itemDoubleClicked", index, 0, {}});
    }
    void choiceActivated(const QModelIndex& index, int row) override
    {
        // The row goes into the common number field: choice 1 is recorded as 1.0.
        reports.push_back({L"choiceActivated", index, double(row), {}});
    }
    void sliderMoved(int value, const QModelIndex& index) override
    {
        reports.push_back({L"sliderMoved", index, double(value), {}});
    }
    std::wstring getItemDate(const QModelIndex&) override { return date; }
    void dateChanged(const std::wstring& text, const QModelIndex& index) override
    {
        reports.push_back({L"dateChanged", index, 0, text});
    }
};

/// A shown grid over a controller's rows, built as a section tab builds it.
struct GridWindow
{
    // Declared first and so destroyed last: the model, the delegate and the grid keep a pointer to
    // it.
    RecordingGridController controller;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window is the parent of the model, the delegate and the grid and deletes them, so they
    // are held by plain pointers.
    PropertyGridModel* model = new PropertyGridModel(&controller, window.get());
    PropertyGridDelegate* delegate = new PropertyGridDelegate(&controller, window.get());
    PropertyGrid* grid = nullptr;

    explicit GridWindow(const PropertyGridItemList& rows, QSize size = {520, 460})
    {
        controller.setItems(rows);
        grid = new PropertyGrid(&controller, model, delegate, window.get());
        grid->setGeometry(QRect(QPoint(0, 0), size));
        grid->setColumnWidth(0, size.width() / 2);
        window->resize(size);
        // Keys go to the focus widget, which exists only while a window of the application is
        // active.
        EXPECT_TRUE(test::activate(window.get()));
    }

    QModelIndex cell(int row, int column = 1) const { return model->index(row, column); }

    /// Double-clicks the cell and gives the editor that opened on it, or null.
    QWidget* openEditor(int row, int column = 1)
    {
        const QModelIndex index = cell(row, column);
        // A row outside the visible part has its rectangle outside the viewport, where the click
        // would miss it.
        grid->scrollTo(index);
        const QPoint centre = grid->visualRect(index).center();
        EXPECT_TRUE(test::doubleClickAt(grid->viewport(), centre));
        QApplication::processEvents();
        return grid->indexWidget(index);
    }

    /// Commits the open editor by the Enter key, as the user does.
    void commit(QWidget* editor)
    {
        // In a composite editor the focus is on an inner field, and the key has to reach that
        // field rather than the frame around it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
        EXPECT_TRUE(test::key(target, Qt::Key_Return));
        QApplication::processEvents();
    }

    // The text is a pair of caption and value; this gives the value.
    std::wstring valueOf(int row) const { return controller.getItems()[std::size_t(row)]->getText().second; }
};

} // namespace kv::test
