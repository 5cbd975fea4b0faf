#include "base/id.h"

#include "base/mexception.h"

#include <QUuid>

#include <algorithm>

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
    const QUuid uuid = QUuid::createUuid();
    if (uuid.isNull())
        throw MException(L"Can't create UUID", 0);
    id = fromQUuid(uuid);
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
