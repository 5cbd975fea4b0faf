/*
 * Supplies the tables for judging a series of values: outlier criteria by count, Student's
 * coefficients by degrees of freedom, and captions. outlierCriterion wraps its table and answers
 * for counts outside it too, whereas the Student tables hold only the listed degrees of freedom.
 * Those five tables are cut at start-up from one constexpr grid, a column for each confidence
 * level.
 */
#include "constants/statistics.h"

#include "constants/table_builders.h"

#include <array>

namespace kv {

const std::map<int, float> kOutlierCriterionByCount = {
    {3, 1.41f},  {4, 1.71f},  {5, 1.92f},  {6, 2.07f},  {7, 2.18f},  {8, 2.27f},  {9, 2.35f},  {10, 2.41f},
    {11, 2.47f}, {12, 2.52f}, {13, 2.56f}, {14, 2.60f}, {15, 2.64f}, {16, 2.67f}, {17, 2.70f}, {18, 2.73f},
    {19, 2.75f}, {20, 2.78f}, {21, 2.80f}, {22, 2.82f}, {23, 2.84f}, {24, 2.86f}, {25, 2.88f}, {26, 2.90f},
    {27, 2.91f}, {28, 2.93f}, {29, 2.94f}, {30, 2.96f}, {31, 2.97f}, {32, 2.98f}, {33, 3.00f}, {34, 3.01f},
    {35, 3.02f}, {36, 3.03f}, {37, 3.04f}, {38, 3.05f}, {39, 3.06f}, {40, 3.07f}, {41, 3.08f}, {42, 3.09f},
    {43, 3.10f}, {44, 3.11f}, {45, 3.12f}, {46, 3.13f}, {47, 3.14f}, {48, 3.14f}, {49, 3.15f}, {50, 3.16f},
};

// Clamps the count to the ends of the table: 2 gives 1.41, 10 gives 2.41 and 60 gives 3.16.
float outlierCriterion(int count)
{
    // Equals the table's entry for 3 values; change both together, or the criterion jumps between
    // 2 and 3.
    constexpr float kFewValues = 1.41f;
    // A std::map is sorted by key, so its last entry has the largest count; this needs a table
    // that is not empty.
    const int largestCount = kOutlierCriterionByCount.rbegin()->first;
    if (count > largestCount)
        return kOutlierCriterionByCount.rbegin()->second;
    // The table has no gaps from 3 to 50, so a miss here means a count below 3, zero and negative
    // ones included.
    const auto found = kOutlierCriterionByCount.find(count);
    return found == kOutlierCriterionByCount.end() ? kFewValues : found->second;
}

namespace {

// Each enumerator is the index of its level in a row's coefficients, so their order must match the
// order of the numbers in kStudentGrid. kStudentLevels stays last because it gives the array its
// size.
enum StudentLevel {
    At085,
    At090,
    At0975,
    At098,
    At099,
    kStudentLevels
};

// A row listed with too few coefficients still compiles and has zeros for the rest.
struct StudentRow
{
    int degreesOfFreedom = 0;
    std::array<float, kStudentLevels> coefficients{};
};

// In the row for 10 degrees of freedom, 1.10 belongs to level 0.85 and 2.76 to 0.99. After 20 the
// rows are sparse: 25, 30, 40, 60.
constexpr StudentRow kStudentGrid[] = {
    {3, {1.25f, 1.64f, 3.18f, 3.45f, 4.54f}},  {4, {1.19f, 1.53f, 2.78f, 3.02f, 3.75f}},
    {5, {1.16f, 1.48f, 2.57f, 2.74f, 3.36f}},  {6, {1.13f, 1.44f, 2.45f, 2.63f, 3.14f}},
    {7, {1.12f, 1.41f, 2.37f, 2.54f, 3.00f}},  {8, {1.11f, 1.40f, 2.31f, 2.49f, 2.90f}},
    {9, {1.10f, 1.38f, 2.26f, 2.44f, 2.82f}},  {10, {1.10f, 1.37f, 2.23f, 2.40f, 2.76f}},
    {11, {1.09f, 1.36f, 2.20f, 2.36f, 2.72f}}, {12, {1.08f, 1.36f, 2.18f, 2.33f, 2.68f}},
    {13, {1.08f, 1.35f, 2.16f, 2.30f, 2.65f}}, {14, {1.08f, 1.34f, 2.15f, 2.28f, 2.62f}},
    {15, {1.07f, 1.34f, 2.13f, 2.27f, 2.60f}}, {16, {1.07f, 1.34f, 2.12f, 2.26f, 2.58f}},
    {17, {1.07f, 1.33f, 2.11f, 2.25f, 2.57f}}, {18, {1.07f, 1.33f, 2.10f, 2.24f, 2.55f}},
    {19, {1.07f, 1.33f, 2.09f, 2.23f, 2.54f}}, {20, {1.06f, 1.32f, 2.09f, 2.22f, 2.53f}},
    {25, {1.06f, 1.32f, 2.06f, 2.19f, 2.49f}}, {30, {1.05f, 1.31f, 2.04f, 2.17f, 2.46f}},
    {40, {1.05f, 1.30f, 2.02f, 2.14f, 2.42f}}, {60, {1.05f, 1.30f, 2.00f, 2.12f, 2.39f}},
};

// Takes one coefficient from each row: for At0975 the entry for 10 is 2.23. If a degree of freedom
// were listed twice, emplace would keep the first row.
std::map<int, float> studentColumn(StudentLevel level)
{
    std::map<int, float> column;
    for (const auto& row : kStudentGrid)
        column.emplace(row.degreesOfFreedom, row.coefficients[level]);
    return column;
}

std::map<int, std::wstring> confidenceLevelsByColumn()
{
    const std::wstring levels[] = {L"0.85", L"0.90", L"0.95", L"0.975", L"0.98", L"0.99"};
    constexpr int kFirstColumn = 4;
    constexpr int kRuns = 2;
    constexpr int kColumnsPerLevel = 2;
    std::map<int, std::wstring> byColumn;
    // Runs on through all three loops without a reset: columns 4 and 5 get 0.85, 14 and 15 get
    // 0.99, and the second run starts again with 0.85 at 16 and ends at 27.
    int column = kFirstColumn;
    for (int run = 0; run < kRuns; ++run)
        for (const auto& level : levels)
            for (int i = 0; i < kColumnsPerLevel; ++i)
                byColumn.emplace(column++, level);
    return byColumn;
}

} // namespace

const std::map<int, float> kStudentCoefficientsAt085 = studentColumn(At085);
const std::map<int, float> kStudentCoefficientsAt090 = studentColumn(At090);
const std::map<int, float> kStudentCoefficientsAt0975 = studentColumn(At0975);
const std::map<int, float> kStudentCoefficientsAt098 = studentColumn(At098);
const std::map<int, float> kStudentCoefficientsAt099 = studentColumn(At099);

const std::map<int, std::wstring> kConfidenceLevelByColumn = confidenceLevelsByColumn();

// The letter after "при" is Cyrillic in the captions of code 0 and Latin in those of code 2.
const TermTable kBoundCaptions = termTable({
    {0, L"* Нижняя граница при а = ", L"* Нижня межа при а = "},
    {1, L"* Верхняя граница,", L"* Верхня межа,"},
});

// The codes go on from those of kBoundCaptions, so a code of one table is not found in the other.
const TermTable kUnitWeightBoundCaptions = termTable({
    {2, L"* Нижняя граница удельного веса (кН/м3) при a = ", L"* Нижня межа питомої ваги (кН/м3) при a = "},
    {3, L"* Верхняя граница удельного веса (кН/м3),", L"* Верхня межа питомої ваги (кН/м3),"},
});

} // namespace kv
