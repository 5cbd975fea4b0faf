#include "constants/hatches.h"

namespace kv {

// Each entry notes the ground or feature and the picture's size in pixels.
const std::map<int, std::wstring> kGroundHatchImages = {
    {14, L":/images/ground_eps.png"},        // Ил, 16 x 9
    {15, L":/images/ground_sol.png"},        // Каменная соль, 20 x 11
    {22, L":/images/ground_opoka.png"},      // Опока, 11 x 8
    {23, L":/images/ground_pesok_grav.png"}, // Песок гравелистый, 16 x 13
    {24, L":/images/ground_pesok_krup.png"}, // Песок крупный, 16 x 13
    {25, L":/images/ground_pesok_melk.png"}, // Песок мелкий, 16 x 13
    {26, L":/images/ground_pesok_pyl.png"},  // Песок пылеватый, 16 x 13
    {27, L":/images/ground_pesok_sred.png"}, // Песок средний, 16 x 13
    {29, L":/images/ground_pochva.png"},     // Слой почвенно-растительный, 39 x 25
    {30, L":/images/ground_sapropel.png"},   // Сапропель, 39 x 25
    {35, L":/images/ground_torf.png"},       // Торф, 39 x 25
    {36, L":/images/ground_trepel.png"},     // Трепел (диатомит), 11 x 8
    {301, L":/images/ground_lava_k.png"},    // Лава кислого состава, 39 x 25
    {311, L":/images/ground_pemza.png"},     // Пемза, 39 x 25
    {312, L":/images/ground_shlak.png"},     // Шлак, 39 x 25
    {401, L":/images/ground_amfobilit.png"}, // Амфиболит, 39 x 25
    {405, L":/images/ground_milonit.png"},   // Милонит, 39 x 25
    {407, L":/images/ground_rogovik.png"},   // Роговик, яшма, 39 x 25
    {408, L":/images/ground_slanec.png"},    // Сланец глинистый, филит, 39 x 25
    {502, L":/images/ground_vyvetrel.png"},  // Выветрелость, 31 x 25
    {504, L":/images/ground_gumus.png"},     // Гумусированность, 31 x 25
    {517, L":/images/ground_gravelis.png"},  // Гравелистость, 39 x 25
    {520, L":/images/ground_treschina.png"}, // Трещиноватость, 39 x 25
};

} // namespace kv
