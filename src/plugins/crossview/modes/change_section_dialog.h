#pragma once

#include <QDialog>

class QLineEdit;

namespace kv {

class SectionCommonController;

/// Asks for the current section's new number: one or two digits, shown twice as the section's
/// name shows it ("Разрез 7 - 7"). Ok hands the text to the owner, which checks it.
class ChangeSectionDialog : public QDialog
{
public:
    ChangeSectionDialog(int number, SectionCommonController* owner, QWidget* parent);

    QLineEdit* numberEdit() const { return first_; }
    QLineEdit* mirrorEdit() const { return second_; }

private:
    QLineEdit* first_ = nullptr;
    QLineEdit* second_ = nullptr;
};

} // namespace kv
