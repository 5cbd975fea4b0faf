/*
 * Checks that an extension starts after the last dot anywhere in the path, even in a folder's
 * name, and that generated ids are neither null nor repeated.
 */
#include "converters/common/old_paths.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(OldPaths, TheExtensionFollowsTheLastDotOfTheWholePath)
{
    // The search does not stop at separators.
    const std::vector<std::pair<std::wstring, std::wstring>> cases = {
        {L"C:\\Data.old\\obj", L"old\\obj"},
        {L"obj", L"obj"}, // no dot: the whole path
        {L"/home/geo/obj.kvr", L"kvr"},
        {L"/home/geo/obj.KVR.bak", L"bak"},
        {L"obj.", L""},
    };
    for (const auto& [path, extension] : cases)
        EXPECT_EQ(oldExtensionOf(path), extension);
}

TEST(OldPaths, EveryRebuiltObjectGetsAFreshId)
{
    const Id first = createGuid();
    const Id second = createGuid();
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(first, second);
}

} // namespace
} // namespace kv
