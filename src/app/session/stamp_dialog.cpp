/*
 * Builds a fixed-size modal dialog that draws three drawing stamps out of touching line edits,
 * with the captions in Russian or Ukrainian. The constructor settles the language, then `build`
 * hands one `CellFactory` to the three stamp functions, which return layouts that it stacks under
 * their section titles. Each cell is a child of the dialog from its creation, while the layouts
 * start without a parent and get one when they are added to an outer layout. The widths in the
 * stamp functions are tied to each other and to the dialog's width, so a change to one cell has to
 * be balanced in its row.
 */
#include "app/session/stamp_dialog.h"

#include "constants/stamps.h"

#include "model/host/isettings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace kv {

namespace {

// Two entries are close: `SheetColumn` heads a column of the change table and the box of the
// narrow stamp, `Sheet` the middle box of the main stamp. A new entry needs a row in `captions()`,
// because the lookup there throws for a missing key.
enum class Caption {
    Change,
    Quantity,
    SheetColumn,
    DocumentNumber,
    Signature,
    Date,
    Developed,
    Performed,
    Verified,
    Stage,
    Sheet,
    Sheets,
    InventoryNumber,
    SignatureAndDate,
    ReplacedInventoryNumber,
    Approval,
};

struct CaptionTexts
{
    std::wstring russian;
    std::wstring ukrainian;
};

/// Made on first use: the texts it copies are globals of the constants library.
const std::map<Caption, CaptionTexts>& captions()
{
    static const std::map<Caption, CaptionTexts> texts{
        {Caption::Change, {L"Изм.", L"Зм."}},
        {Caption::Quantity, {L"Кол.", L"Кільк."}},
        {Caption::SheetColumn, {L"Лист", L"Арк."}},
        {Caption::DocumentNumber, {L"№док.", L"№док."}},
        {Caption::Signature, {L"Подп.", L"Підп."}},
        {Caption::Date, {L"Дата", L"Дата"}},
        {Caption::Developed, {kStampDevelopedCaptionRu, kStampDevelopedCaptionUa}},
        {Caption::Performed, {kStampPerformedCaptionRu, kStampPerformedCaptionUa}},
        {Caption::Verified, {kStampVerifiedCaptionRu, kStampVerifiedCaptionUa}},
        {Caption::Stage, {kStampStageCaptionRu, kStampStageCaptionUa}},
        {Caption::Sheet, {kStampSheetNumberCaptionRu, kStampSheetNumberCaptionUa}},
        {Caption::Sheets, {kStampSheetsCaptionRu, kStampSheetsCaptionUa}},
        {Caption::InventoryNumber, {L"Инв. № под.", L"Інв. № ор."}},
        {Caption::SignatureAndDate, {L"Подпись и дата", L"Підпис і дата"}},
        {Caption::ReplacedInventoryNumber, {L"Взам. ин. №", L"Зам. інв. №"}},
        {Caption::Approval, {L"СОГЛАСОВАНО", L"ПОГОДЖЕНО"}},
    };
    return texts;
}

const QString kWindowTitle = QStringLiteral("Параметры штампов проекта");
const QString kMainStampTitle = QStringLiteral("Основной штамп");
const QString kNarrowStampTitle = QStringLiteral("Узкий штамп");
const QString kSideStampTitle = QStringLiteral("Боковой штамп");
const QString kIcon = QStringLiteral(":/images/kelvora.ico");

/// The size a cell may take at most; a cell takes the smaller of this and its natural size.
struct CellSize
{
    int width;
    int height;
};

// Five columns of 50 and one of 80 give the change table its 330 pixels, which the main and the
// narrow stamp both count on.
constexpr CellSize kNarrow{50, 20};
constexpr CellSize kSignatureColumn{80, 20};

/// Builds the cells of one form: captions that look like labels, inputs, and blanks.
class CellFactory
{
public:
    // The owner becomes the parent of each cell, so Qt deletes the cells with it; the factory
    // itself may go once the layouts are built.
    CellFactory(QWidget* owner, Language language) : owner_(owner), language_(language) {}

    QLineEdit* input(CellSize size) const { return cell(size); }

    QString text(Caption which) const
    {
        const CaptionTexts& texts = captions().at(which);
        // Any language other than Russian gets the Ukrainian text.
        return QString::fromStdWString(language_ == Language::Russian ? texts.russian : texts.ukrainian);
    }

    /// `size` widened where the caption's text needs more in this system's font.
    CellSize fitting(Caption which, CellSize size) const
    {
        constexpr int kFrameAndMargins = 8;
        // With a width of 50, a text of 45 pixels needs 45 + 8 = 53 and widens the cell to 53,
        // while one of 30 needs 38 and leaves it at 50.
        const int needed = owner_->fontMetrics().horizontalAdvance(text(which)) + kFrameAndMargins;
        return {std::max(size.width, needed), size.height};
    }

    QLineEdit* caption(Caption which, CellSize size) const
    {
        QLineEdit* edit = inert(cell(fitting(which, size)));
        edit->setText(text(which));
        QPalette palette = edit->palette();
        // `Base` is the background of a line edit; giving it the owner's window colour makes the
        // caption blend into the dialog.
        palette.setColor(QPalette::All, QPalette::Base, owner_->palette().color(QPalette::Window));
        edit->setPalette(palette);
        return edit;
    }

    QLineEdit* blank(CellSize size) const { return inert(cell(size)); }

private:
    QLineEdit* cell(CellSize size) const
    {
        auto* edit = new QLineEdit(owner_);
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        edit->setAlignment(Qt::AlignCenter);
        // With the fixed policy a cell keeps its size hint, and this maximum cuts the hint down;
        // it cannot make a cell larger. Cells that must be wider than the hint also get a minimum
        // or fixed width from the caller.
        edit->setMaximumSize(size.width, size.height);
        return edit;
    }

    // Read-only alone would still let the user click or tab into the cell and select its text, so
    // mouse events and focus are turned off too.
    static QLineEdit* inert(QLineEdit* edit)
    {
        edit->setReadOnly(true);
        edit->setAttribute(Qt::WA_TransparentForMouseEvents);
        edit->setFocusPolicy(Qt::NoFocus);
        return edit;
    }

    QWidget* owner_;
    Language language_;
};

// Removes the gaps the style would add, which would push the rows past the dialog's width. It
// returns the concrete layout type, so callers can go on with box layout methods.
template <class Layout>
Layout* tight(Layout* layout)
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QVBoxLayout* column(std::initializer_list<QWidget*> cells)
{
    auto* layout = tight(new QVBoxLayout);
    for (QWidget* cell : cells)
        layout->addWidget(cell);
    return layout;
}

/// The six columns of the change table: `rows` cells of `make` above each column's caption.
template <class Make>
std::vector<QLayout*> changeColumns(const CellFactory& cells, int rows, Make make)
{
    // The order here is the order from left to right.
    const std::pair<Caption, CellSize> heads[] = {
        {Caption::Change, kNarrow},
        {Caption::Quantity, kNarrow},
        {Caption::SheetColumn, kNarrow},
        {Caption::DocumentNumber, kNarrow},
        {Caption::Signature, kSignatureColumn},
        {Caption::Date, kNarrow},
    };
    std::vector<QLayout*> columns;
    for (const auto& [caption, size] : heads) {
        auto* layout = tight(new QVBoxLayout);
        // `make` decides whether the rows can be edited: the main stamp passes inputs (6 columns
        // of 4, so 24), the narrow one blanks (6 of 2, so 12).
        for (int i = 0; i < rows; ++i)
            layout->addWidget(make(size));
        layout->addWidget(cells.caption(caption, size));
        columns.push_back(layout);
    }
    return columns;
}

QHBoxLayout* row(const std::vector<QLayout*>& columns, Qt::Alignment alignment)
{
    auto* layout = tight(new QHBoxLayout);
    layout->setAlignment(alignment);
    for (QLayout* part : columns)
        layout->addLayout(part);
    return layout;
}

// Raises a cell above its natural width; the callers pair it with an unlimited maximum width, so
// that the minimum is not capped.
QLineEdit* atLeastWide(QLineEdit* edit, int width)
{
    edit->setMinimumWidth(width);
    return edit;
}

QLayout* mainStamp(const CellFactory& cells)
{
    const auto input = [&](CellSize size) { return cells.input(size); };
    std::vector<QLayout*> upper = changeColumns(cells, 4, input);
    // 330 for the change table and 400 here make 730 pixels.
    upper.push_back(column({atLeastWide(cells.input({QWIDGETSIZE_MAX, 40}), 400),
                            atLeastWide(cells.input({QWIDGETSIZE_MAX, 60}), 400)}));

    constexpr CellSize kName{100, 20};
    std::vector<QLayout*> lower;
    // Six cells, to match the six inputs in each of the next three columns; the captions take the
    // third to fifth rows.
    lower.push_back(column({cells.input(kName), cells.input(kName), cells.caption(Caption::Developed, kName),
                            cells.caption(Caption::Performed, kName), cells.caption(Caption::Verified, kName),
                            cells.input(kName)}));
    // Together with the caption column these give 100 + 100 + 80 + 50 = 330, so the lower half
    // lines up with the change table above it.
    for (CellSize size : {kName, CellSize{80, 20}, kNarrow}) {
        auto* layout = tight(new QVBoxLayout);
        for (int i = 0; i < 6; ++i)
            layout->addWidget(cells.input(size));
        lower.push_back(layout);
    }
    // 330 + 160 and the 240 of the sheet part again come to 730.
    lower.push_back(column({atLeastWide(cells.input({QWIDGETSIZE_MAX, 60}), 160),
                            atLeastWide(cells.input({QWIDGETSIZE_MAX, 60}), 160)}));
    constexpr CellSize kSheetBox{80, 60};
    auto* sheetBoxes = row({column({cells.caption(Caption::Stage, kSheetBox), cells.input(kSheetBox)}),
                            column({cells.caption(Caption::Sheet, kSheetBox), cells.input(kSheetBox)}),
                            column({cells.caption(Caption::Sheets, kSheetBox), cells.input(kSheetBox)})},
                           Qt::AlignLeft);
    auto* sheetPart = tight(new QVBoxLayout);
    sheetPart->addLayout(sheetBoxes);
    // As wide as the three boxes of 80 above it.
    sheetPart->addWidget(atLeastWide(cells.input({QWIDGETSIZE_MAX, 60}), 240));
    lower.push_back(sheetPart);

    auto* stamp = tight(new QVBoxLayout);
    stamp->addLayout(row(upper, Qt::AlignLeft | Qt::AlignTop));
    stamp->addLayout(row(lower, Qt::AlignLeft | Qt::AlignTop));
    return stamp;
}

QLayout* narrowStamp(const CellFactory& cells)
{
    const auto blank = [&](CellSize size) { return cells.blank(size); };
    std::vector<QLayout*> columns = changeColumns(cells, 2, blank);
    QLineEdit* wide = cells.blank({340, 60});
    // The maximum of 340 alone would leave the cell at its smaller natural width. The row is then
    // 330 + 340 + 60 = 730.
    wide->setFixedWidth(340);
    columns.push_back(column({wide}));
    constexpr CellSize kSheetBox{60, 60};
    columns.push_back(column({cells.caption(Caption::SheetColumn, kSheetBox), cells.blank(kSheetBox)}));
    return row(columns, Qt::AlignLeft);
}

QLayout* sideStamp(const CellFactory& cells)
{
    auto* layout = tight(new QHBoxLayout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const std::pair<Caption, CellSize> boxes[] = {
        {Caption::InventoryNumber, {80, 60}},
        {Caption::SignatureAndDate, {100, 60}},
        {Caption::ReplacedInventoryNumber, {80, 60}},
    };
    // The caption widens itself when its text needs it, so the input takes its size through
    // `fitting` as well and stays equally wide.
    for (const auto& [caption, size] : boxes)
        layout->addLayout(column({cells.caption(caption, size), cells.input(cells.fitting(caption, size))}));
    layout->addStretch(1);

    auto* approval = tight(new QVBoxLayout);
    approval->addWidget(cells.caption(Caption::Approval, {290, 60}));
    for (int i = 0; i < 3; ++i) {
        auto* inputs = tight(new QHBoxLayout);
        // 80 + 80 + 80 + 50 = 290, the width given to the approval caption above.
        for (CellSize size : {CellSize{80, 60}, CellSize{80, 60}, CellSize{80, 60}, CellSize{50, 60}})
            inputs->addWidget(cells.input(size));
        approval->addLayout(inputs);
    }
    layout->addLayout(approval);
    // Spare width is shared 1 to 10 between the gap before the approval block and the space after
    // it, which keeps the block near the boxes.
    layout->addStretch(10);
    return layout;
}

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    label->setFont(font);
    return label;
}

} // namespace

// Without settings the language comes from the value 0. The settings are read only here and the
// pointer is not kept.
StampDialog::StampDialog(IDBStamp* /*stamp*/, const ISettings* settings, QWidget* parent)
    : StampDialog(languageFromSetting(settings ? settings->get(kReportLanguage) : 0), parent)
{}

StampDialog::StampDialog(Language language, QWidget* parent) : QDialog(parent), language_(language)
{
    // Needs `language_` to be set already, since the captions are chosen while the cells are made.
    build();
}

void StampDialog::build()
{
    setWindowIcon(QIcon(kIcon));
    setWindowTitle(kWindowTitle);
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(735, 500);
    setModal(true);

    // The stamp functions capture this object by reference in lambdas that they use only until
    // they return, so a local is enough.
    const CellFactory cells(this, language_);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    // The widest rows fill 730 of the 735 pixels, so the margins beside them stay narrow.
    layout->setContentsMargins(2, 6, 2, 6);
    layout->addWidget(sectionTitle(kMainStampTitle, this));
    layout->addLayout(mainStamp(cells));
    layout->addWidget(sectionTitle(kNarrowStampTitle, this));
    layout->addLayout(narrowStamp(cells));
    layout->addWidget(sectionTitle(kSideStampTitle, this));
    layout->addLayout(sideStamp(cells));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Ok ends the dialog as accepted; Esc and the title bar's close button go through `QDialog`'s
    // own rejection.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 0, Qt::AlignRight);
}

} // namespace kv
