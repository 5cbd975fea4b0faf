/*
 * Turns the text of hatch pattern and line-type definitions into lists, and converts line families
 * into the coordinates of a hatch. Both file readers take the same path: the bytes are read up to
 * a limit, decoded and cut into numbered lines, then a line starting with "*" opens a definition
 * and the lines after it fill it. The first damaged line throws, so a caller gets the complete
 * list or none. The placing functions at the end work on parsed or built-in families alike and
 * keep no state between calls.
 */
#include "platform/drawing/patterns.h"

#include "base/mexception.h"
#include "platform/text.h"

#include <QFile>
#include <QStringList>
#include <QTextCodec>

#include <charconv>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

const std::wstring kDamagedLine = L"Описание штриховки или типа линии повреждено, строка ";
const std::wstring kFileTooLarge = L"Файл штриховок или типов линий слишком велик: ";
const std::wstring kUnreadableFile = L"Не удалось прочитать файл штриховок или типов линий: ";

// The largest magnitude of a number in a definition: far beyond any drawing, far below overflow.
constexpr double kMaxMagnitude = 1e6;
// Lines closer than this are one line drawn over and over.
constexpr double kMinLineStep = 1e-9;

// The line number counts from 1 over the whole text, comments and blank lines included, so it
// agrees with what a text editor shows.
[[noreturn]] void fail(int lineNumber, const std::wstring& why)
{
    throw MException(kDamagedLine + std::to_wstring(lineNumber) + L": " + why);
}

// A CAD program on Windows writes the files in its code page, we write UTF-8.
QString decoded(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.data(), int(bytes.size()), &state);
    // Text in a code page is seldom well-formed UTF-8, so a single invalid sequence sends the
    // whole text to the narrow decoding. Plain ASCII never gets there.
    if (state.invalidChars == 0)
        return text;
    return QString::fromStdWString(fromNarrowString(bytes));
}

struct SourceLine
{
    int number;
    QString text;
};

// The lines that carry something: comments cut off, blanks trimmed, empty lines dropped.
std::vector<SourceLine> meaningfulLines(std::string_view bytes)
{
    std::vector<SourceLine> lines;
    const QStringList all = decoded(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < all.size(); ++i) {
        // Splitting at the line feed leaves the carriage return of a Windows line ending in place;
        // trimming removes it, and a line with nothing but a comment becomes empty.
        const QString text = all[i].section(QLatin1Char(';'), 0, 0).trimmed();
        if (!text.isEmpty())
            lines.push_back({i + 1, text});
    }
    return lines;
}

double numberField(const SourceLine& line, const QString& field)
{
    // std::from_chars ignores the locale, so the decimal sign is a point on any system. It refuses
    // a leading plus, which is therefore taken off first.
    QByteArray text = field.trimmed().toLatin1();
    if (text.startsWith('+'))
        text.remove(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    // Parsing stops quietly at the first foreign character, as after the 12 of "12x", so the end
    // must be compared too. "inf" and "nan" parse without an error and are caught by the finite
    // test.
    if (text.isEmpty() || error != std::errc() || end != text.constData() + text.size() ||
        !std::isfinite(value) || std::abs(value) > kMaxMagnitude)
        fail(line.number, L"не число «" + field.trimmed().toStdWString() + L"»");
    return value;
}

// Gives one number for each field from `first` on. An empty field, such as the one after a
// trailing comma, fails instead of being skipped.
std::vector<double> numberFields(const SourceLine& line, const QStringList& fields, int first)
{
    std::vector<double> numbers;
    for (int i = first; i < fields.size(); ++i)
        numbers.push_back(numberField(line, fields[i]));
    return numbers;
}

void checkDashes(const SourceLine& line, const std::vector<double>& dashes)
{
    if (dashes.size() > kMaxPatternDashes)
        fail(line.number, L"слишком много штрихов");
    // Magnitudes are summed because gaps are negative: 3 and -3 would otherwise cancel out. Dots
    // alone add up to 0 and would never advance along the line, while 0, -2 has length 2 and
    // passes.
    double length = 0;
    for (const double dash : dashes)
        length += std::abs(dash);
    if (!dashes.empty() && length == 0)
        fail(line.number, L"штрихи нулевой длины");
}

// "*NAME, description": the name up to the first comma, the rest as it stands.
template <typename Definition>
Definition header(const SourceLine& line)
{
    // The caller has already seen the "*", which is dropped here. "*NET, Lines, crossed" gives the
    // name "NET" and the description "Lines, crossed".
    const QString body = line.text.mid(1);
    const int comma = body.indexOf(QLatin1Char(','));
    Definition definition;
    definition.name = (comma < 0 ? body : body.left(comma)).trimmed().toStdWString();
    definition.description = comma < 0 ? std::wstring() : body.mid(comma + 1).trimmed().toStdWString();
    if (definition.name.empty())
        fail(line.number, L"нет имени");
    return definition;
}

PatternLine patternLine(const SourceLine& line)
{
    const QStringList fields = line.text.split(QLatin1Char(','));
    if (fields.size() < 5)
        fail(line.number, L"нужны угол, начало и шаг линий");
    const std::vector<double> numbers = numberFields(line, fields, 0);
    // The count check above makes the first five numbers and `begin() + 5` valid. "45, 0, 0, 0, 3,
    // 2, -1" gives a family at 45 degrees with the dashes 2 and -1; exactly five fields leave the
    // dashes empty.
    PatternLine result{numbers[0], numbers[1], numbers[2],
                       numbers[3], numbers[4], std::vector<double>(numbers.begin() + 5, numbers.end())};
    // Only the step across the lines separates them. The step along them merely shifts the dashes,
    // so it may be 0.
    if (std::abs(result.deltaY) < kMinLineStep)
        fail(line.number, L"линии совпадают");
    checkDashes(line, result.dashes);
    return result;
}

std::string readBoundedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MException(kUnreadableFile + path.toStdWString());
    if (file.size() > kMaxPatternFileBytes)
        throw MException(kFileTooLarge + path.toStdWString());
    // One byte more than allowed is requested, so a file that grew after the size check is still
    // noticed while the memory used stays bounded.
    const QByteArray bytes = file.read(kMaxPatternFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxPatternFileBytes)
        throw MException(kUnreadableFile + path.toStdWString());
    return bytes.toStdString();
}

HatchPatternDefinition linesAt(const wchar_t* name, const wchar_t* description, double angle)
{
    return {name, description, {{angle, 0, 0, 0, 3.175, {}}}, false};
}

} // namespace

std::vector<HatchPatternDefinition> parseHatchPatterns(std::string_view text)
{
    std::vector<HatchPatternDefinition> patterns;
    int headerLine = 0;
    // A pattern is known to be finished only at the next header or at the end of the text, so the
    // check runs at both. It reports the remembered header line, as the current line may already
    // belong to the next pattern.
    const auto checkComplete = [&] {
        if (!patterns.empty() && patterns.back().lines.empty())
            fail(headerLine, L"у образца «" + patterns.back().name + L"» нет линий");
    };
    for (const SourceLine& line : meaningfulLines(text)) {
        if (line.text.startsWith(QLatin1Char('*'))) {
            checkComplete();
            patterns.push_back(header<HatchPatternDefinition>(line));
            headerLine = line.number;
        } else if (patterns.empty()) {
            fail(line.number, L"линии до заголовка образца");
        } else {
            patterns.back().lines.push_back(patternLine(line));
        }
    }
    checkComplete();
    return patterns;
}

std::vector<HatchPatternDefinition> readHatchPatternFile(const QString& path)
{
    return parseHatchPatterns(readBoundedFile(path));
}

std::optional<HatchPatternDefinition> builtInHatchPattern(std::wstring_view name)
{
    const QString key = QString::fromWCharArray(name.data(), int(name.size())).toUpper();
    if (key == QLatin1String("LINE"))
        return linesAt(L"LINE", L"Lines", 0);
    if (key == QLatin1String("ANSI31"))
        return linesAt(L"ANSI31", L"Lines at 45 degrees", 45);
    if (key == QLatin1String("SOLID"))
        return HatchPatternDefinition{L"SOLID", L"Solid fill", {}, true};
    return std::nullopt;
}

std::vector<LinetypeDefinition> parseLinetypes(std::string_view text)
{
    std::vector<LinetypeDefinition> linetypes;
    // True from a header until its "A" line. Empty dashes cannot serve as the sign, because a bare
    // "A" is a valid continuous line. The flag also refuses a second "A" line under one header.
    bool awaitingDashes = false;
    int headerLine = 0;
    for (const SourceLine& line : meaningfulLines(text)) {
        if (line.text.startsWith(QLatin1Char('*'))) {
            if (awaitingDashes)
                fail(headerLine, L"у типа линии «" + linetypes.back().name + L"» нет штрихов");
            linetypes.push_back(header<LinetypeDefinition>(line));
            headerLine = line.number;
            awaitingDashes = true;
            continue;
        }
        const QStringList fields = line.text.split(QLatin1Char(','));
        if (!awaitingDashes || fields.first().trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
            fail(line.number, L"ожидался заголовок типа линии или строка «A»");
        linetypes.back().dashes = numberFields(line, fields, 1);
        checkDashes(line, linetypes.back().dashes);
        awaitingDashes = false;
    }
    if (awaitingDashes)
        fail(headerLine, L"у типа линии «" + linetypes.back().name + L"» нет штрихов");
    return linetypes;
}

std::vector<LinetypeDefinition> readLinetypeFile(const QString& path)
{
    return parseLinetypes(readBoundedFile(path));
}

std::vector<PatternLine> placePatternLines(const std::vector<PatternLine>& lines, double scale, double angle)
{
    // Written as a negation so that a NaN scale fails as well.
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle))
        throw MException(L"Недопустимый масштаб или угол штриховки");
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<PatternLine> placed;
    placed.reserve(lines.size());
    for (const PatternLine& line : lines) {
        PatternLine p = line;
        // The hatch angle comes in radians but families keep degrees. Origins turn about (0, 0):
        // with scale 2 and a quarter turn, the origin (1, 0) moves to (0, 2) and a line at 0
        // degrees goes to 90.
        p.angle = line.angle + angle * 180 / std::numbers::pi;
        p.originX = scale * (c * line.originX - s * line.originY);
        p.originY = scale * (s * line.originX + c * line.originY);
        // The steps are only scaled, since they are measured in the lines' own directions and turn
        // with the angle. Rotating them here would apply the turn twice once `lineOffset` is
        // called.
        p.deltaX = scale * line.deltaX;
        p.deltaY = scale * line.deltaY;
        for (double& dash : p.dashes)
            dash *= scale;
        placed.push_back(std::move(p));
    }
    return placed;
}

std::pair<double, double> lineOffset(const PatternLine& line)
{
    // Rotates the step by the line's own angle: at 45 degrees a step of (0, 3.175) becomes about
    // (-2.245, 2.245). For the offsets of a scaled or turned hatch, pass a line that
    // `placePatternLines` has already placed.
    const double a = line.angle * std::numbers::pi / 180;
    return {line.deltaX * std::cos(a) - line.deltaY * std::sin(a),
            line.deltaX * std::sin(a) + line.deltaY * std::cos(a)};
}

} // namespace kv
