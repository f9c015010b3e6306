/*
 * Picks an installed font family by passing the font database's lists to an overload that works on
 * plain lists, which can be tested without real fonts.
 */
#include "uifontfamily.h"

#include <QFontDatabase>

namespace {

// The order is the preference: the first installed entry wins.
const QStringList kPreferredFallbacks = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                                         QStringLiteral("Source Han Sans SC"), QStringLiteral("Noto Sans SC")};

} // namespace

QString installedUiFontFamily(const QString &wanted, const QStringList &installed,
                              const QStringList &chineseFamilies)
{
    if (installed.contains(wanted, Qt::CaseInsensitive))
        return wanted;
    for (const QString &family : kPreferredFallbacks) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return chineseFamilies.isEmpty() ? wanted : chineseFamilies.first();
}

QString installedUiFontFamily(const QString &wanted)
{
    // QFontDatabase needs a QGuiApplication to exist, so this overload cannot be called before one
    // is created.
    return installedUiFontFamily(wanted, QFontDatabase::families(),
                                 QFontDatabase::families(QFontDatabase::SimplifiedChinese));
}
