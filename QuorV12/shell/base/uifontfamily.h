#pragma once

#include <QString>
#include <QStringList>

// The interface font family to use: the wanted one when it is installed,
// otherwise the first installed family of the preferred list, otherwise the
// first installed family that writes Simplified Chinese; the wanted one when
// none is found (the font system then substitutes).
QString installedUiFontFamily(const QString &wanted);
QString installedUiFontFamily(const QString &wanted, const QStringList &installed,
                              const QStringList &chineseFamilies);
