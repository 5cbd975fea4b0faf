#pragma once

#include "converters/migrator/drawing_storages.h"
#include "platform/workbook/package.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv::fuzz {

/// A small valid file of a reader's kind, made by our own writers or the tests' builders.
struct Seed
{
    std::string name;
    std::string bytes;
};

/// The seeds of the reader `reader` (a name of `readers()`).
std::vector<Seed> seedsOf(std::string_view reader);

/// Copies of a seed of a compound-file reader, each with one directory entry damaged in one of
/// the ways that must read as damage, never as a missing storage (a changed name among them): the
/// reader refuses them, and the fuzz runs start from them too.
std::vector<Seed> damagedSeedsOf(std::string_view reader);

/// The parts of the skeleton workbook the coordinate-sheet templates are made from, the content
/// types first, as the templates have them.
const std::vector<PackagePart>& skeletonWorkbookParts();

/// The parts whose XML the workbook entry takes as its bytes when they start with a control byte:
/// that byte chooses the part by its place here, the rest is put in its place in the skeleton.
inline constexpr const char* kWorkbookXmlParts[] = {"xl/worksheets/sheet1.xml", "xl/styles.xml",
                                                    "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                                    "[Content_Types].xml"};

/// A drawing model of the older project files, with the versions of its file and its project.
struct OldModelLayout
{
    OldDrawingModel model;
    int version;
    int projectVersion;
};

/// The layouts the drawing-model entry chooses from, by its first byte.
inline constexpr OldModelLayout kOldModelLayouts[] = {
    {OldDrawingModel::Terrain, 100, 102},      {OldDrawingModel::Terrain, 101, 102},
    {OldDrawingModel::Terrain, 102, 102},      {OldDrawingModel::Terrain, 103, 103},
    {OldDrawingModel::Terrain, 104, 103},      {OldDrawingModel::Terrain, 105, 102},
    {OldDrawingModel::Longitudinal, 200, 103}, {OldDrawingModel::Longitudinal, 202, 103},
    {OldDrawingModel::Cross, 100, 103},        {OldDrawingModel::Cross, 102, 103},
};

} // namespace kv::fuzz
