/*
 * Fills a table with the project files found below a folder and turns mouse and keyboard choices
 * into signals for the commands. A reload empties the table, finds the files, has them described
 * step by step and then writes the rows. A step emits readFiles, which moves the progress bar and
 * lets the event loop run, so other code can call in while the list is half made; loading_ and
 * reloadAgain_ keep such calls from nesting. Every cell carries its file's path, and a highlighted
 * row is turned back into a path through it.
 */
#include "plugins/casefolder/projects_table_path.h"

#include "base/mexception.h"
#include "model/host/imain_controller.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QProgressBar>

namespace kv {

namespace {

constexpr int kRowHeight = 22;
constexpr int kPathRole = Qt::UserRole;
const std::wstring kLoadError = L"LoadProjects: Unknown error...";

} // namespace

ProjectsTablePath::ProjectsTablePath(IMainController* controller, QProgressBar* progress, QWidget* parent)
    : QTableWidget(parent), controller_(controller), progress_(progress)
{
    setColumnCount(3);
    setHorizontalHeaderLabels(
        {QStringLiteral("Имя проекта"), QStringLiteral("Дата модификации"), QStringLiteral("Размер")});
    // The name takes the width that the date and the size leave, so that no column is cut off on a
    // screen narrower than the three at their full widths.
    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    connect(this, &QTableWidget::cellDoubleClicked, this, &ProjectsTablePath::slotCellDoubleClicked);
    connect(this, &QTableWidget::cellClicked, this, &ProjectsTablePath::cellSelected);
    // Sender and receiver share a thread, so the connection is direct: slotStep() has finished,
    // pending events included, by the time emit readFiles() returns.
    connect(this, &ProjectsTablePath::readFiles, this, &ProjectsTablePath::slotStep);
    connect(this, &QTableWidget::itemSelectionChanged, this,
            [this] { emit rowHighlighted(!selectedPath().isEmpty()); });
}

void ProjectsTablePath::loadProjects()
{
    // Each step lets pending events run, and one of them may ask for a reload: it runs when this one
    // is done, never inside it.
    if (loading_) {
        reloadAgain_ = true;
        return;
    }
    loading_ = true;
    try {
        do {
            // Cleared before the listing, not after it, so that a request arriving during
            // listOnce() survives to the loop's test. Several requests in one pass cause a single
            // further pass.
            reloadAgain_ = false;
            listOnce();
        } while (reloadAgain_);
    } catch (...) {
        // The flag has to fall on this path too, or every later call would only set reloadAgain_
        // and return.
        loading_ = false;
        if (progress_)
            progress_->hide();
        throw MException(kLoadError);
    }
    loading_ = false;
}

void ProjectsTablePath::listOnce()
{
    clearSelection();
    // With the rows gone, selectedPath() answers empty while the steps let events run, so no path
    // of the old list can be taken meanwhile.
    setRowCount(0);
    step_ = 0;
    const QStringList files = findProjectFiles(folder_);
    if (progress_ && !files.isEmpty()) {
        progress_->setRange(0, static_cast<int>(files.size()));
        progress_->setValue(0);
        progress_->show();
    }
    const auto entries = listProjects(
        files, mode_, [this](const QString& path) { return codeOf(path); }, [this] { emit readFiles(); });
    if (progress_)
        progress_->hide();
    fillRows(entries);
}

void ProjectsTablePath::fillRows(const std::vector<ProjectListEntry>& entries)
{
    setRowCount(static_cast<int>(entries.size()));
    int row = 0;
    for (const auto& entry : entries) {
        int column = 0;
        for (const QString& text : {entry.name, entry.modified, entry.size}) {
            auto* item = new QTableWidgetItem(text);
            item->setData(kPathRole, entry.path);
            setItem(row, column++, item);
        }
        setRowHeight(row++, kRowHeight);
    }
    clearSelection();
}

std::wstring ProjectsTablePath::codeOf(const QString& path) const
{
    return projectCodeOf(
        path, [this](const QString& older) { return controller_->readProjectCode(older.toStdWString()); });
}

QString ProjectsTablePath::pathAt(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(kPathRole).toString() : QString();
}

QString ProjectsTablePath::selectedPath() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : pathAt(rows.first().row());
}

void ProjectsTablePath::cellSelected(int row, int)
{
    if (row >= 0 && row < rowCount())
        selectRow(row);
}

void ProjectsTablePath::slotCellDoubleClicked(int row, int)
{
    const QString path = pathAt(row);
    if (!path.isEmpty())
        emit openRequested(path);
}

void ProjectsTablePath::slotStep()
{
    // Counts from the 0 set in listOnce(), so the bar reaches its maximum when there has been one
    // step per file found.
    ++step_;
    if (progress_)
        progress_->setValue(step_);
    QApplication::processEvents();
}

void ProjectsTablePath::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);
    // Comes after the base handler, which updates the current cell, so that the row highlighted is
    // the one just pressed.
    if (event->button() == Qt::RightButton)
        cellSelected(currentRow(), currentColumn());
}

} // namespace kv
