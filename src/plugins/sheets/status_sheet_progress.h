#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace kv {

class Status;

/// A write's progress in the mode's status panel: shown and scrolled into view in the side panel
/// while the CAD program works, hidden at the end with the side panel scrolled back to its top
/// panel. Every step lets pending events run. Panels that are missing or gone are skipped. The drawings
/// of a finished write are named in the status bar of the main window, as the user has no CAD program
/// that shows them.
class StatusSheetProgress : public SheetProgress
{
public:
    StatusSheetProgress(QWidget* statusPanel, QWidget* rollPanel, QWidget* mainPanel);

    void show() override;
    void hide() override;
    void setText(const std::wstring& text) override;
    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    void written(const std::vector<std::wstring>& paths) override;

private:
    QPointer<Status> status_;
    QPointer<QScrollArea> roll_;
    QPointer<QWidget> main_;
};

/// Takes the word of drawings written off the status bar of the main window that holds `widget`,
/// as a build starts: a build that then fails must not read as the success of the one before it.
/// Any other message stays.
void forgetWrittenDrawings(QWidget* widget);

} // namespace kv
