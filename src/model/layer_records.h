#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

/// The geological index of a layer or of a stratigraphic unit: eleven parts of the index notation,
/// placed on a grid of five columns and three rows, and the rendered picture of the index. Files
/// store the texts in declaration order.
struct ColumnLayerRecord
{
    std::wstring outerLeftMiddle;
    std::wstring innerLeftTop;
    std::wstring innerLeftBottom;
    std::wstring outerLeftTop;
    std::wstring outerLeftBottom;
    std::wstring center; // the main symbol
    std::wstring innerRightMiddle;
    std::wstring outerRightTop;
    std::wstring outerRightBottom;
    std::wstring innerRightTop;
    std::wstring innerRightBottom;
    int pictureIsSvg = 0; // 1: `picture` is an SVG document, 0: a Windows metafile; one byte in files
    std::vector<std::uint8_t> picture; // empty while the index has not been composed

    /// The same index: all eleven texts are equal; the picture takes no part.
    bool equals(const ColumnLayerRecord& other) const;

    /// Every field equal, the picture included.
    friend bool operator==(const ColumnLayerRecord&, const ColumnLayerRecord&) = default;
};

/// The eleven index texts in declaration order, for the readers and writers that walk them.
inline constexpr std::array<std::wstring ColumnLayerRecord::*, 11> kColumnLayerIndexTexts = {
    &ColumnLayerRecord::outerLeftMiddle,  &ColumnLayerRecord::innerLeftTop,
    &ColumnLayerRecord::innerLeftBottom,  &ColumnLayerRecord::outerLeftTop,
    &ColumnLayerRecord::outerLeftBottom,  &ColumnLayerRecord::center,
    &ColumnLayerRecord::innerRightMiddle, &ColumnLayerRecord::outerRightTop,
    &ColumnLayerRecord::outerRightBottom, &ColumnLayerRecord::innerRightTop,
    &ColumnLayerRecord::innerRightBottom,
};

/// True when the two records are not the same index.
bool compareTextRecords(const ColumnLayerRecord& a, const ColumnLayerRecord& b);

/// The ground, feature and background codes that mean "none chosen".
inline constexpr int kNoGroundCode = 999;
inline constexpr int kNoFeatureCode = 999;
inline constexpr int kNoBackgroundCode = 777;

/// The project's record of one engineering-geological element in the stratigraphic assignment.
struct StratigraphicParam
{
    int order1 = 0;
    int order2 = 0; // the element's place in the stratigraphic column
    int order3 = 0;
    ColumnLayerRecord index;
    int groundCode = kNoGroundCode;
    int featureCode = kNoFeatureCode;
    int backgroundCode = kNoBackgroundCode;
    int hatchIsSvg = 0; // 1: `hatchPicture` is an SVG document, 0: a Windows metafile; one byte in files
    std::vector<std::uint8_t> hatchPicture;

    friend bool operator==(const StratigraphicParam&, const StratigraphicParam&) = default;
};

/// An entry of the project's stratigraphic map: the element's name and its unit.
struct NamedLayerRecord
{
    std::wstring name;
    StratigraphicParam param;

    friend bool operator==(const NamedLayerRecord&, const NamedLayerRecord&) = default;
};

} // namespace kv
