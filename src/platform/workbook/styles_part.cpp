/*
 * Adds bordered variants of existing cell formats to a style sheet and leaves the rest of its text
 * as it was. The constructor scans the text once, recording where the border and cell format lists
 * lie and the characters of each item. withBorders then appends to the lists in memory, and text()
 * splices the additions into the original text by the recorded offsets. An item's position in its
 * list is the number it is referred to by, so items are appended and never moved or removed.
 */
#include "platform/workbook/styles_part.h"

#include "base/mexception.h"
#include "platform/workbook/workbook_fault.h"
#include "platform/workbook/xml_pieces.h"

#include <QRegularExpression>

namespace kv::workbook_xml {

namespace {

QString lineStyleName(BorderLine line)
{
    switch (line) {
    case BorderLine::Thin:
        return QStringLiteral("thin");
    case BorderLine::Medium:
        return QStringLiteral("medium");
    case BorderLine::Thick:
        return QStringLiteral("thick");
    }
    // Reached only by a value outside the three cases above, which is then drawn thin.
    return QStringLiteral("thin");
}

// The result depends on nothing but the prefix and the line, so a repeated call gives the same
// characters, which lets addOrFind recognise a border added earlier. The children take the list's
// prefix to stay in its namespace, and the spreadsheet schema fixes their order.
QString borderElement(const QString& prefix, BorderLine line)
{
    const QString style = lineStyleName(line);
    const QString color =
        QLatin1Char('<') + qualified(prefix, QStringLiteral("color")) + QStringLiteral(" indexed=\"64\"/>");
    QString text = QLatin1Char('<') + qualified(prefix, QStringLiteral("border")) + QLatin1Char('>');
    for (const char* side : {"left", "right", "top", "bottom"}) {
        const QString name = qualified(prefix, QLatin1String(side));
        text += QLatin1Char('<') + name + QStringLiteral(" style=\"") + style + QStringLiteral("\">") +
                color + QStringLiteral("</") + name + QLatin1Char('>');
    }
    text += QLatin1Char('<') + qualified(prefix, QStringLiteral("diagonal")) + QStringLiteral("/>");
    return text + QStringLiteral("</") + qualified(prefix, QStringLiteral("border")) + QLatin1Char('>');
}

} // namespace

StylesPart::StylesPart(QString text, std::string partName)
    : text_(std::move(text)), partName_(std::move(partName))
{
    PieceReader reader(text_, partName_);
    while (reader.next()) {
        // Depth 2 is a direct child of the root. Other elements are skipped whole, so a list of
        // the same name nested deeper is not taken for the real one.
        if (!reader.isStart() || reader.depth() != 2)
            continue;
        if (reader.name() == QLatin1String("borders") && !borders_.found)
            readList(reader, borders_, QStringLiteral("border"));
        else if (reader.name() == QLatin1String("cellXfs") && !formats_.found)
            readList(reader, formats_, QStringLiteral("xf"));
        else
            reader.skipElement();
    }
    // An empty border list is accepted, since borderFor can fill it, but withBorders needs at
    // least one format to start from.
    if (!borders_.found || !formats_.found || formats_.items.empty())
        reader.fail(QStringLiteral("no borders or cell formats"));
}

void StylesPart::readList(PieceReader& reader, List& list, const QString& itemName)
{
    list.found = true;
    list.start = reader.tokenStart();
    list.startTag = text_.mid(reader.tokenStart(), reader.tokenEnd() - reader.tokenStart());
    list.prefix = reader.prefix();
    while (reader.next()) {
        // skipElement below consumes each child with its end tag, so an end at depth 2 is that of
        // the list itself.
        if (reader.isEnd() && reader.depth() == 2) {
            list.contentEnd = reader.tokenStart();
            list.end = reader.tokenEnd();
            return;
        }
        if (!reader.isStart())
            continue;
        const bool isItem = reader.name() == itemName;
        const int start = reader.tokenStart();
        // Must be taken before skipElement moves the reader on. withBorders uses it to change
        // attributes of the item's own tag without touching its children.
        const int startTagLength = reader.tokenEnd() - start;
        reader.skipElement();
        if (isItem) {
            list.items.push_back(text_.mid(start, reader.tokenEnd() - start));
            list.itemStartTagLengths.push_back(startTagLength);
        }
    }
}

int StylesPart::addOrFind(List& list, std::vector<QString>& added, const QString& item)
{
    // Compares characters, not meaning: an equal item with other spacing or attribute order does
    // not match, and a new one is added.
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i] == item)
            return static_cast<int>(i);
    }
    list.items.push_back(item);
    // Zero marks an item made here, for which withBorders looks up the end of the tag itself.
    list.itemStartTagLengths.push_back(0);
    added.push_back(item);
    return static_cast<int>(list.items.size() - 1);
}

int StylesPart::borderFor(BorderLine line)
{
    return addOrFind(borders_, addedBorders_, borderElement(borders_.prefix, line));
}

int StylesPart::withBorders(int style, BorderLine line)
{
    const auto known = made_.find({style, line});
    if (known != made_.end())
        return known->second;
    if (style < 0 || static_cast<std::size_t>(style) >= formats_.items.size())
        throw MException(L"Неизвестный стиль ячейки в " + QString::fromStdString(partName_).toStdWString() +
                             L": " + std::to_wstring(style),
                         faultCode(WorkbookFault::NotAWorkbook));
    const QString border = QString::number(borderFor(line));
    const QString& base = formats_.items[static_cast<std::size_t>(style)];
    int tagLength = formats_.itemStartTagLengths[static_cast<std::size_t>(style)];
    if (tagLength == 0)
        tagLength =
            static_cast<int>(base.indexOf(u'>')) + 1; // a format made here, whose tag has no ">" inside
    QString tag = withAttribute(base.left(tagLength), QStringLiteral("borderId"), border);
    tag = withAttribute(tag, QStringLiteral("applyBorder"), QStringLiteral("1"));
    // The new text is complete before addOrFind grows formats_.items, which may leave base
    // dangling. With 10 formats and no equal one among them, the new format gets number 10.
    const int made = addOrFind(formats_, addedFormats_, tag + base.mid(tagLength));
    made_[{style, line}] = made;
    return made;
}

QString StylesPart::listText(const List& list, const std::vector<QString>& added) const
{
    QString original = text_.mid(list.start, list.end - list.start);
    if (added.empty())
        return original;
    // The items already include the additions: 4 read and 1 added give a count of 5.
    const QString startTag =
        withAttribute(list.startTag, QStringLiteral("count"), QString::number(list.items.size()));
    // A self-closing list has neither content to copy nor an end tag, so its tag is opened here
    // and the end tag is built below from the name, prefix included.
    QString text = openedTag(startTag);
    if (!isSelfClosing(list.startTag))
        text +=
            text_.mid(list.start + list.startTag.size(), list.contentEnd - list.start - list.startTag.size());
    for (const QString& item : added)
        text += item;
    const QString name = list.startTag.mid(1).section(QRegularExpression(QStringLiteral("[\\s/>]")), 0, 0);
    return text + QStringLiteral("</") + name + QLatin1Char('>');
}

QString StylesPart::text() const
{
    if (!changed())
        return text_;
    // The offsets refer to text_, which stays as read, so the pieces have to be joined in text
    // order, whichever list comes first.
    const List& first = borders_.start < formats_.start ? borders_ : formats_;
    const List& second = borders_.start < formats_.start ? formats_ : borders_;
    const auto addedTo = [&](const List& list) -> const std::vector<QString>& {
        return &list == &borders_ ? addedBorders_ : addedFormats_;
    };
    return text_.left(first.start) + listText(first, addedTo(first)) +
           text_.mid(first.end, second.start - first.end) + listText(second, addedTo(second)) +
           text_.mid(second.end);
}

} // namespace kv::workbook_xml
