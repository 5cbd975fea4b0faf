#include "constants/lab_reports.h"

#include "constants/shared_texts.h"

#include "constants/table_builders.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace kv {

const std::wstring kLegendHeadingRu = L"УСЛОВНЫЕ ОБОЗНАЧЕНИЯ";
const std::wstring kLegendHeadingUa = L"УМОВНІ ПОЗНАЧЕННЯ";
const std::wstring kExcavationNumbersUa = L"№№ виробок";

namespace {

/// One text in both languages.
struct Term
{
    std::wstring russian;
    std::wstring ukrainian;
};

const Term kNumberSignTerm{kNumberSign, kNumberSign};
const Term kTableWord{L"Таблица ", L"Таблиця "};
const Term kIndicatorName{L"Наименование показателя", L"Найменування показника"};
/// A glyph of the geological-index font.
const Term kIndexFontGlyph88{L"\x0088", L"\x0088"};

// The lines of the compression and collapsibility test headings.
const Term kNaturalMoistureTest{L"Испытание образца при природной влажности",
                                L"Випробування зразка при природній вологості"};
const Term kSaturatedTest{L"Испытание образца при водонасыщении", L"Випробування зразка при водонасиченні"};
const Term kSaturatedFirstCurve{L"Испытание образца при водонасыщении (первая кривая)",
                                L"Випробування зразка при водонасиченні (перша крива)"};
const Term kSaturatedSecondCurve{L"Испытание образца при водонасыщении (вторая кривая)",
                                 L"Випробування зразка при водонасиченні (друга крива)"};
const Term kCompressibilityValues{L"Расчетные значения коэффициента сжимаемости",
                                  L"Розрахункове визначення коефіціента стискання"};
const Term kDeformationModulusValues{L"Расчетные значения модуля деформации",
                                     L"Розрахункове визначення модуля деформації"};
const Term kRelativeCollapse{L"Относительная просадочность", L"Відносна просадковість"};
const Term kInitialCollapsePressure{L"Начальное просадочное давление", L"Початкове просадкове стискання"};
const Term kTwoCurveMethod{L"Определение просадочности методом <двух> кривых",
                           L"Визначення просадковості методом <двох> кривих"};
const Term kOneCurveMethod{L"Определение просадочности методом <одной> кривой",
                           L"Визначення просадковості методом <однієї> кривої"};
const Term kCombinedMethod{L"Определение просадочности <комбинированным> методом",
                           L"Визначення просадковості <комбінованим> методом"};

// The kinds of shear test, each followed in the report by one of the two clauses of the standard.
const Term kShearTestKinds[] = {
    {L"Неконсолидированно-недренированное испытание", L"Неконсолідоване-недреноване випробування"},
    {L"Консолидированно-недренированное испытание", L"Консолідоване-недреноване випробування"},
    {L"Консолидированно-дренированное испытание", L"Консолідоване-дреноване випробування"},
    {L"Неконсолидированно-дренированное испытание", L"Неконсолідоване-дреноване випробування"},
    {L"Плашка по плашке", L"Плашка по плашці"},
    {L"Плашка по плашке по смоченной поверхности", L"Плашка по плашці, коли змочена поверхність"},
    {L"Неконсолидированно-недренированное испытание при заданной влажности и плотности",
     L"Неконсолідоване-недреноване випробування при заданій вологості і щільності"},
    {L"Консолидированно-недренированное испытание при заданной влажности и плотности",
     L"Консолідоване-недреноване випробування при заданій вологості і щільності"},
    {L"Консолидированно-дренированное испытание при заданной влажности и плотности",
     L"Консолідоване-дреноване випробування при заданій вологості і щільності"},
    {L"Неконсолидированно-дренированное испытание при заданной влажности и плотности",
     L"Неконсолідоване-дреноване випробування при заданій вологості і щільності"},
    {L"Плашка по плашке при заданной влажности и плотности",
     L"Плашка по плашці при заданій вологості і щільності"},
    {L"Плашка по плашке по смоченной поверхности при заданной влажности и плотности",
     L"Плашка по плашці, коли змочена поверхність при заданій вологості і щільності"},
};
const Term kFirstClauseReference{L"\n(ГОСТ 20522-96 п.п.6.2-6.5)", L"\n(ДСТУ Б В.2.1-5-96 п.п.6.2-6.5)"};
const Term kSecondClauseReference{L"\n(ГОСТ 20522-96 п.п.6.6-6.12)", L"\n(ДСТУ Б В.2.1-5-96 п.п.6.6-6.12)"};

Term joined(const Term& first, const Term& second)
{
    return {first.russian + second.russian, first.ukrainian + second.ukrainian};
}

/// The lines joined by line breaks; a closing heading also ends with one.
Term heading(std::initializer_list<const Term*> lines, bool closing = false)
{
    Term text;
    std::wstring_view separator;
    for (const Term* line : lines) {
        text.russian.append(separator).append(line->russian);
        text.ukrainian.append(separator).append(line->ukrainian);
        separator = L"\n";
    }
    if (closing) {
        text.russian += L'\n';
        text.ukrainian += L'\n';
    }
    return text;
}

struct Item
{
    int item = 0;
    Term text;
};

std::vector<Item> reportItems()
{
    const Term* const t1 = &kNaturalMoistureTest;
    const Term* const t2 = &kSaturatedTest;
    const Term* const w1 = &kSaturatedFirstCurve;
    const Term* const w2 = &kSaturatedSecondCurve;
    const Term* const q1 = &kCompressibilityValues;
    const Term* const q2 = &kDeformationModulusValues;
    const Term* const rel = &kRelativeCollapse;
    const Term* const init = &kInitialCollapsePressure;
    const Term* const m1 = &kTwoCurveMethod;
    const Term* const m2 = &kOneCurveMethod;
    const Term* const m3 = &kCombinedMethod;
    constexpr bool closing = true;

    std::vector<Item> items = {
        {0, {L"ЧАСТНЫЕ ЗНАЧЕНИЯ", L"ЧАСТКОВІ ЗНАЧЕННЯ"}},
        {1, {L"НОРМАТИВНЫЕ И РАСЧЕТНЫЕ ЗНАЧЕНИЯ", L"НОРМАТИВНІ І РОЗРАХУНКОВІ ЗНАЧЕННЯ"}},
        {2, {L"Инженерно-геологический элемент:", L"Інженерно-геологічний елемент:"}},
        {3, {L"Наименование грунта:", L"Найменування ґрунту:"}},
        {4, kNumberSignTerm},
        {5, joined(kTableWord, kNumberSignTerm)},
        {6, {L"Физические свойства грунта\n", L"Фізичні властивості ґрунту\n"}},
        {7, {L"Гранулометрический состав грунта\n", L"Гранулометричний склад ґрунту\n"}},
        {8, {L"Деформационные свойства грунта", L"Деформаційні властивості ґрунту"}},
        {9, {kLegendHeadingRu, kLegendHeadingUa}},
        {10, {L"№№ выработки", kExcavationNumbersUa}},
        {11, {L"Глубина отбора, м", L"Глибина відбору, м"}},
        {12, {L"№№ по реестру проб", L"№№ у реєстрі проб"}},
        {13, {L"N", L"N"}},
        {14, {L"Xn", L"Xn"}},
        {15, {L"S", L"S"}},
        {16, {L"V", L"V"}},
        {17, kIndicatorName},
        {18, {L"Статическое зондирование\n", L"Статичне зондування\n"}},
        {19,
         {L"Определение характеристик грунтов по результатам статического зондирования (СП 11-105-97)\n",
          L"Визначення характеристик ґрунтів за результатами статичного зондування (СНиП 1.02.07-87)\n"}},
        {20, kIndicatorName},
        {21, {L"Определяемые характеристики", L"Визначенні характеристики"}},
        {22,
         {L"Гранулометрический состав:\n"
          L"содержание частиц в %, размер, мм:",
          L"Гранулометричний склад:\n"
          L"зміст часток в %, розмір, мм:"}},
        {23, {L"Размеры фракций, мм", L"Розміри фракцій, мм"}},
        {24, heading({t1})},
        {25, heading({t1, q1}, closing)},
        {26, heading({t1, q2}, closing)},
        {27, heading({t2})},
        {28, heading({t2, q1}, closing)},
        {29, heading({t2, q2}, closing)},
        {30, heading({m1, t1})},
        {31, heading({m1, t1, q1}, closing)},
        {32, heading({m1, t1, q2}, closing)},
        {33, heading({m1, t2})},
        {34, heading({m1, t2, q1}, closing)},
        {35, heading({m1, t2, q2}, closing)},
        {36, heading({m1, rel})},
        {37, heading({m1, init})},
        {38, heading({m2, t1})},
        {39, heading({m2, t1, q1}, closing)},
        {40, heading({m2, t1, q2}, closing)},
        {41, heading({m2, t2})},
        {42, heading({m2, t2, q1}, closing)},
        {43, heading({m2, t2, q2}, closing)},
        {44, heading({m2, rel})},
        {45, heading({m2, init})},
        {46, heading({m3, t1})},
        {47, heading({m3, t1, q1}, closing)},
        {48, heading({m3, t1, q2}, closing)},
        {49, heading({m3, w1})},
        {50, heading({m3, w2, q1}, closing)},
        {51, heading({m3, w2, q2}, closing)},
        {52, heading({m3, w2})},
        {53, heading({m3, rel})},
        {54, heading({m3, init})},
        {55, {L"Относительная деформация образцов грунта\n", L"Відносна деформація зразків ґрунту\n"}},
        {56, {L"Интервалы компрессонных нагрузок, МПа\n", L"Інтервали компресійних навантажень, МПа\n"}},
        {57, {L"a при P, МПа", L"a при P, МПа"}},
        {58, {L"Ek при P, МПа", L"Ek при P, МПа"}},
        {59, {L"Компрессионные нагрузки, МПа", L"Компресійні навантаження, МПа"}},
        {60, {L"dh/h при P, МПа", L"dh/h при P, МПа"}},
        {61, kIndexFontGlyph88},
        {62, kInitialCollapsePressure},
        {63, {L"Сдвиговые испытания", L"Випробування зсувом"}},
        {64, {L"t при P, МПа", L"t з P, МПа"}},
        {65, {L"Сопротивление сдвигу", L"Опір зрізу"}},
        // 66 to 89: the shear tests, added below.
        {90,
         {L"Xn - среднее значение; S - средне квадратичное отклонение; V - коэффициент вариации",
          L"Xn - середнє визначення; S - середнє квадратичне відхилення; V - коефіцієнт варіації"}},
        {91,
         {L"N - количество измерений; Xn - среднее значение; S - средне квадратичное отклонение;\n"
          L"V - коэффициент вариации",
          L"N - кількість вимірювань; Xn - середнє визначення; S - середнє квадратичне відхилення;\n"
          L"V - коефіцієнт варіації"}},
    };
    int item = 66;
    for (const Term& kind : kShearTestKinds) {
        items.push_back({item++, joined(kind, kFirstClauseReference)});
        items.push_back({item++, joined(kind, kSecondClauseReference)});
    }
    return items;
}

TermTable reportTable(const std::vector<Item>& items)
{
    TermTable table;
    for (const auto& [item, text] : items) {
        table.emplace(TermKey{Language::Russian, item}, text.russian);
        table.emplace(TermKey{Language::Ukrainian, item}, text.ukrainian);
    }
    return table;
}

} // namespace

const TermTable kLabReportTexts = reportTable(reportItems());

} // namespace kv
