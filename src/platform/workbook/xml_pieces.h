#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <string>

namespace kv::workbook_xml {

// Edits are made on the text of a part, piece by piece, so that everything around them keeps its
// exact characters: prefixes, namespace declarations, attribute order, spacing.

/// A part's text; throws MException (`WorkbookFault::NotAWorkbook`) when it is not UTF-8.
QString decodePart(const std::string& bytes, const std::string& partName);

/// Text for an element's content or an attribute value. Characters that XML cannot carry are
/// written as "_xHHHH_", as workbooks do, and so is an underscore that would read as one.
QString escapeText(const QString& text);

/// The start tag with the attribute set to `value`, added before the tag's end when missing.
QString withAttribute(const QString& startTag, const QString& name, const QString& value);
/// The start tag without the attribute.
QString withoutAttribute(const QString& startTag, const QString& name);
/// "<x .../>" becomes "<x ...>"; other tags stay as they are.
QString openedTag(const QString& startTag);
bool isSelfClosing(const QString& startTag);

/// "prefix:name", or "name" without a prefix.
QString qualified(const QString& prefix, const QString& name);

/// Walks a part and tells where each element begins and ends in its text.
class PieceReader
{
public:
    PieceReader(const QString& text, const std::string& partName);

    /// The next start or end element; false at the end of the text. Throws on an XML error.
    bool next();
    bool isStart() const { return reader_.isStartElement(); }
    bool isEnd() const { return reader_.isEndElement(); }
    /// The current element's depth, the root's being 1.
    int depth() const { return depth_; }
    QStringRef name() const { return reader_.name(); }
    QString prefix() const { return reader_.prefix().toString(); }
    QXmlStreamAttributes attributes() const { return reader_.attributes(); }
    /// At a start element: where its "<" is. At an end element: where its end tag begins.
    int tokenStart() const { return tokenStart_; }
    /// Just past the current tag.
    int tokenEnd() const { return tokenEnd_; }
    /// Reads to the end of the current element; afterwards `tokenEnd` is past its end tag.
    void skipElement();
    [[noreturn]] void fail(const QString& what) const;

private:
    const QString& text_;
    std::string partName_;
    QXmlStreamReader reader_;
    int open_ = 0;
    int depth_ = 0;
    int tokenStart_ = 0;
    int tokenEnd_ = 0;
};

} // namespace kv::workbook_xml
