/*
 * Pins which rows of the profile table have a prompt, and the wording of three of the prompts.
 */
#include "constants/profile_picks.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

TEST(ProfilePicks, OnlyRowsThatWaitForAPickHaveAPrompt)
{
    std::vector<int> keys;
    for (const auto& entry : kProfilePickPrompts)
        keys.push_back(entry.first);
    // Rows 10, 13, 14, 16 and 17 have no prompt, so at() would throw for them.
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 15, 18}));
}

TEST(ProfilePicks, PromptsOfTheClearButtonAndOfTheBoreholePick)
{
    EXPECT_EQ(kProfilePickPrompts.at(1), L"Очистить выбранные данные");
    EXPECT_EQ(kProfilePickPrompts.at(9),
              L"Выберите координату на вертикальной шкале профиля, соответствующей минимальной отметке");
    EXPECT_EQ(kProfilePickPrompts.at(18), L"Выберите скважины слева направо для формирования разреза");
}

} // namespace
} // namespace kv
