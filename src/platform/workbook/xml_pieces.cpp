/*
 * Finds and rewrites single tags in the text of an XML part without building a tree and writing it
 * back. decodePart turns the bytes into a QString, and PieceReader walks that string and reports
 * character offsets into it. A start tag cut out at those offsets can go through the tag
 * functions, which return a new string and leave their argument alone. The offsets fit the text
 * the reader was given, so an edit to that text shifts those behind it. Bad input ends in an
 * MException with the NotAWorkbook code.
 */
#include "platform/workbook/xml_pieces.h"

#include "base/mexception.h"
#include "platform/workbook/workbook_fault.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace kv::workbook_xml {

namespace {

const std::wstring kBadPart = L"Повреждена часть рабочей книги ";

[[noreturn]] void failPart(const std::string& partName, const QString& what)
{
    throw MException(kBadPart + QString::fromStdString(partName).toStdWString() + L": " + what.toStdWString(),
                     faultCode(WorkbookFault::NotAWorkbook));
}

bool carriesAsIs(char16_t c)
{
    // A carriage return is not carried as it is: XML parsers turn a bare one into a line feed, so
    // it is written as "_x000D_".
    return c >= 0x20 ? (c < 0xFFFE) : (c == u'\t' || c == u'\n');
}

QString hexEscape(char16_t c)
{
    // Padded to four digits: 0x0B gives "B" and then "_x000B_".
    return QStringLiteral("_x%1_").arg(QString::number(c, 16).toUpper(), 4, QLatin1Char('0'));
}

/// Matches ` name="..."` or ` name='...'` inside a start tag.
QRegularExpression attributePattern(const QString& name)
{
    // The whitespace in front keeps "s" from matching the end of "x:s". It is part of the match,
    // so removing or replacing a match takes that one character along.
    return QRegularExpression(QStringLiteral("\\s") + QRegularExpression::escape(name) +
                              QStringLiteral("\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
}

} // namespace

QString decodePart(const std::string& bytes, const std::string& partName)
{
    // The state is what reveals bad input: invalidChars counts broken sequences, remainingChars
    // the bytes of a character cut off at the end.
    QTextCodec::ConverterState state;
    QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.data(), static_cast<int>(bytes.size()), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        failPart(partName, QStringLiteral("not UTF-8"));
    return text;
}

QString escapeText(const QString& text)
{
    static const QRegularExpression escapeLike(QStringLiteral("_x[0-9A-Fa-f]{4}_"));
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A full pair is one character above 0xFFFF and is copied as two units; half a pair alone
        // is escaped, for example as "_xD800_".
        const bool highSurrogate =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (highSurrogate) {
            out += text[i];
            out += text[++i];
        } else if (QChar::isSurrogate(c) || !carriesAsIs(c)) {
            out += hexEscape(c);
        } else if (c == u'_' && escapeLike
                                    .match(text, i, QRegularExpression::NormalMatch,
                                           QRegularExpression::AnchoredMatchOption)
                                    .hasMatch()) {
            // The text "_x0041_" becomes "_x005F_x0041_"; left as it is, it would be read back as
            // "A".
            out += QStringLiteral("_x005F_");
        } else if (c == u'&') {
            out += QStringLiteral("&amp;");
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else if (c == u'"') {
            out += QStringLiteral("&quot;");
        } else {
            out += text[i];
        }
    }
    return out;
}

QString withAttribute(const QString& startTag, const QString& name, const QString& value)
{
    const QString attribute =
        QLatin1Char(' ') + name + QStringLiteral("=\"") + escapeText(value) + QLatin1Char('"');
    // Replacing by position, not by pattern, keeps a backslash in the value literal.
    const QRegularExpressionMatch match = attributePattern(name).match(startTag);
    QString tag = startTag;
    if (match.hasMatch())
        return tag.replace(match.capturedStart(), match.capturedLength(), attribute);
    // The new attribute goes before the "/" or the ">": adding s="3" to <c r="A1"/> gives <c
    // r="A1" s="3"/>.
    const int end = isSelfClosing(tag) ? tag.lastIndexOf(u'/') : tag.size() - 1;
    return tag.insert(end, attribute);
}

QString withoutAttribute(const QString& startTag, const QString& name)
{
    QString tag = startTag;
    return tag.remove(attributePattern(name));
}

bool isSelfClosing(const QString& startTag)
{
    return startTag.endsWith(QStringLiteral("/>"));
}

QString openedTag(const QString& startTag)
{
    if (!isSelfClosing(startTag))
        return startTag;
    // Spaces before the slash go too: <row r="3" /> becomes <row r="3">.
    QString tag = startTag;
    tag.chop(2);
    while (tag.endsWith(u' ') || tag.endsWith(u'\t') || tag.endsWith(u'\n') || tag.endsWith(u'\r'))
        tag.chop(1);
    return tag + QLatin1Char('>');
}

QString qualified(const QString& prefix, const QString& name)
{
    return prefix.isEmpty() ? name : prefix + QLatin1Char(':') + name;
}

// The text is held by reference, so it must outlive the reader and stay unchanged while offsets
// are in use.
PieceReader::PieceReader(const QString& text, const std::string& partName)
    : text_(text), partName_(partName), reader_(text)
{}

bool PieceReader::next()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = reader_.readNext();
        if (reader_.hasError())
            fail(reader_.errorString());
        if (token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::Invalid)
            return false;
        if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement)
            continue;
        // Counting up before and down after gives a start tag and its end tag the same depth:
        // <a><b/></a> yields 1, 2, 2, 1.
        if (token == QXmlStreamReader::StartElement) {
            depth_ = ++open_;
        } else {
            depth_ = open_--;
        }
        const int end = static_cast<int>(reader_.characterOffset());
        // An empty element "<x/>" ends where it starts; its end tag has no characters of its own.
        if (token == QXmlStreamReader::EndElement && end == tokenEnd_) {
            tokenStart_ = end;
            return true;
        }
        // A tag holds no "<" but its first, so that one is where the tag begins.
        tokenStart_ = text_.lastIndexOf(u'<', end - 1);
        tokenEnd_ = end;
        return true;
    }
}

void PieceReader::skipElement()
{
    // Must be called on a start element. Comparing depths passes over nested elements of the same
    // name.
    const int target = depth_;
    while (next()) {
        if (isEnd() && depth_ == target)
            return;
    }
    fail(QStringLiteral("unexpected end"));
}

void PieceReader::fail(const QString& what) const
{
    failPart(partName_, what + QStringLiteral(" (line %1)").arg(reader_.lineNumber()));
}

} // namespace kv::workbook_xml
