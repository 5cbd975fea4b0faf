#include "base/id.h"

#include "base/mexception.h"

#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <random>

namespace kv {

namespace {

Id fromQUuid(const QUuid& uuid)
{
    Id id;
    id.data1 = uuid.data1;
    id.data2 = uuid.data2;
    id.data3 = uuid.data3;
    std::copy(std::begin(uuid.data4), std::end(uuid.data4), id.data4.begin());
    return id;
}

QUuid toQUuid(const Id& id)
{
    const auto& b = id.data4;
    return QUuid(id.data1, id.data2, id.data3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
}

} // namespace

Id& createUuid(Id& id)
{
    // A random (version 4) id from a generator seeded once a thread by the system: a reader makes
    // one id an entity, and asking the system for each of them costs more than the reading.
    thread_local std::mt19937_64 generator = [] {
        std::random_device seed;
        std::seed_seq sequence{seed(), seed(), seed(), seed(), seed(), seed(), seed(), seed()};
        return std::mt19937_64(sequence);
    }();
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    id.data1 = static_cast<std::uint32_t>(high >> 32);
    id.data2 = static_cast<std::uint16_t>(high >> 16);
    id.data3 = static_cast<std::uint16_t>((high & 0x0FFFu) | 0x4000u);
    for (int i = 0; i < 8; ++i)
        id.data4[std::size_t(i)] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    id.data4[0] = static_cast<std::uint8_t>((id.data4[0] & 0x3Fu) | 0x80u);
    if (id.isNull())
        throw MException(L"Can't create UUID", 0);
    return id;
}

Id newId()
{
    Id id;
    return createUuid(id);
}

std::wstring idToText(const Id& id)
{
    return toQUuid(id).toString(QUuid::WithoutBraces).toStdWString();
}

Id idFromText(const std::wstring& text)
{
    return fromQUuid(QUuid(QString::fromStdWString(text)));
}

} // namespace kv
