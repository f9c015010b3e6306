/*
 * Reduces a name sent by another PC to one path component in a fixed order: path cut, characters
 * replaced, length trimmed. The reserved-name check is separate and not applied by the cleaner, so
 * "CON" comes out of it unchanged and a caller has to ask both.
 */
#include "sharenames.h"

#include <QRegularExpression>

QString cleanSharedName(const QString &name, int maxBytes)
{
    QString cleaned = name;
    const qsizetype separator = qMax(cleaned.lastIndexOf(QLatin1Char('/')), cleaned.lastIndexOf(QLatin1Char('\\')));
    if (separator >= 0)
        cleaned = cleaned.mid(separator + 1);
    for (QChar &c : cleaned) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u":<>\"|?*").contains(c))
            c = QLatin1Char('-');
    }
    // No more characters than bytes can fit: the cut below then measures a
    // short text, however long the name sent.
    if (cleaned.size() > maxBytes) {
        cleaned.truncate(qMax(maxBytes, 0));
        if (!cleaned.isEmpty() && cleaned.back().isHighSurrogate())
            cleaned.chop(1);
    }
    while (cleaned.endsWith(QLatin1Char('.')) || cleaned.endsWith(QLatin1Char(' ')))
        cleaned.chop(1);
    // Cut at a character boundary: never half of a surrogate pair.
    while (cleaned.toUtf8().size() > maxBytes) {
        // With maxBytes 4, "a.实" takes 5 bytes: the chop leaves "a.", and the inner loop then
        // drops the dot the cut has exposed, giving "a".
        cleaned.chop(cleaned.size() >= 2 && cleaned.at(cleaned.size() - 1).isLowSurrogate() ? 2 : 1);
        while (cleaned.endsWith(QLatin1Char('.')) || cleaned.endsWith(QLatin1Char(' ')))
            cleaned.chop(1);
    }
    return cleaned;
}

bool isReservedDeviceName(const QString &baseName)
{
    // The optional group takes a suffix, so "con.txt" matches while "COM10" does not.
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(baseName.trimmed()).hasMatch();
}

QString shareSizeText(quint64 bytes)
{
    if (bytes >= 1048576)
        return QString::number(double(bytes) / 1048576.0, 'f', 2) + QLatin1Char('M');
    // Integer division rounds down: 2047 gives "1KB".
    if (bytes >= 1024)
        return QString::number(bytes / 1024) + QStringLiteral("KB");
    return QString::number(bytes) + QStringLiteral("Byte");
}
