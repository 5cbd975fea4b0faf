#pragma once

#include "platform/workbook/border_line.h"

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv::workbook_xml {

class PieceReader;

/// The text of a workbook's style sheet, with its borders and cell formats found. New borders and
/// formats are added after the existing ones, which keep their characters and numbers.
class StylesPart
{
public:
    /// Throws MException (`WorkbookFault::NotAWorkbook`) when the text holds no borders or cell formats.
    StylesPart(QString text, std::string partName);

    /// The number of a cell format like `style` but with `line` on all four sides, added when missing.
    int withBorders(int style, BorderLine line);

    bool changed() const { return !addedBorders_.empty() || !addedFormats_.empty(); }
    QString text() const;

private:
    /// A list element such as the borders: its start tag, where its content ends, its items.
    struct List
    {
        int start = 0;
        int contentEnd = 0;
        int end = 0;
        QString startTag;
        QString prefix;
        std::vector<QString> items;
        std::vector<int> itemStartTagLengths;
        bool found = false;
    };

    void readList(PieceReader& reader, List& list, const QString& itemName);
    int borderFor(BorderLine line);
    QString listText(const List& list, const std::vector<QString>& added) const;
    int addOrFind(List& list, std::vector<QString>& added, const QString& item);

    QString text_;
    std::string partName_;
    List borders_;
    List formats_;
    std::vector<QString> addedBorders_;
    std::vector<QString> addedFormats_;
    std::map<std::pair<int, BorderLine>, int> made_;
};

} // namespace kv::workbook_xml
