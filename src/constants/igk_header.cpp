#include "constants/igk_header.h"

namespace kv {

const std::map<Language, IgkHeaderTexts> kIgkHeaderTexts = {
    {Language::Russian,
     {L"Скважина №: ", L"Масштаб верт.: 1:", L"Отметка устья: ", L"Общая глубина: ", L" м"}},
    {Language::Ukrainian,
     {L"Свердловина №: ", L"Масштаб верт.: 1:", L"Відмітка устя: ", L"Повна глибина: ", L" м"}},
};

} // namespace kv
