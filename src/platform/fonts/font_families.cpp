#include "platform/fonts/font_families.h"

#include <QFontDatabase>
#include <QHash>

#include <mutex>

namespace kv {

namespace {

/// The stand-ins come with the packages that the program needs (fonts-dejavu-core and
/// fonts-liberation); DejaVu Sans is the face the labels in "Impact" have always shown here.
const std::vector<FontStandIn> kStandIns{
    {QStringLiteral("Impact"), QStringLiteral("DejaVu Sans"), {}, {}},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
     QStringLiteral("LiberationSerif-Regular.ttf"), QStringLiteral("LiberationSerif-Bold.ttf")},
    // Registered by the program from its installed data, so it always shows as itself.
    {QStringLiteral("KVIndex"), QStringLiteral("KVIndex"), {}, {}},
};

struct ShownFamilies
{
    std::once_flag resolved;
    QHash<QString, QString> byNamed; // keys in lower case
};

ShownFamilies& shownFamilies()
{
    static ShownFamilies families;
    return families;
}

} // namespace

const std::vector<FontStandIn>& fontStandIns()
{
    return kStandIns;
}

const FontStandIn* fontStandIn(const QString& named)
{
    for (const FontStandIn& row : kStandIns) {
        if (row.named.compare(named, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

void resolveFontFamilies()
{
    ShownFamilies& families = shownFamilies();
    std::call_once(families.resolved, [&families] {
        // The families that are really installed: asking the database whether it has one would
        // let the matcher's aliases answer.
        const QStringList installedFamilies = QFontDatabase().families();
        for (const FontStandIn& row : kStandIns) {
            const bool installed = installedFamilies.contains(row.named, Qt::CaseInsensitive);
            families.byNamed.insert(row.named.toLower(), installed ? row.named : row.standIn);
        }
    });
}

QString shownFamily(const QString& family)
{
    resolveFontFamilies();
    return shownFamilies().byNamed.value(family.toLower(), family);
}

QFont shownFont(const QString& family, int pointSize)
{
    return QFont(shownFamily(family), pointSize);
}

} // namespace kv
