/*
 * Keeps the theme in one map from id to colour, shared by the whole program, and answers lookups
 * from it as a QColor, hex text or rgba text. Loading a skin first puts the built-in colours into
 * the map and then lays the skin file over them, entry by entry. Nothing clears the map, so an id
 * that neither file names keeps the colour of an earlier load. The contrast functions at the end
 * work from their arguments alone and do not touch the map.
 */
#include "themecolors.h"

#include "logcategories.h"
#include "xmltable.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

const QColor kMissingColor(255, 255, 255, 0);

QMap<int, QColor> g_themeColorMap;

// The alpha is written on the 0 to 255 scale, like the other channels, and not as a fraction.
QString rgbaText(const QColor &color, int alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha);
}

// An element gives the text inside it, another node its own value; a null node gives an empty
// string, which colourEntry then refuses as an id.
QString childText(const QDomNode &node)
{
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

// The skin the program ships, built in.
const QString kShippedSkin = QStringLiteral(":/new/xml/color_0.xml");

QString skinFileName(int skinCode)
{
    return QStringLiteral("color_%1.xml").arg(skinCode);
}

} // namespace

bool loadColorTheme(int skinCode)
{
    // The shipped skin underneath: an id the skin file does not name, or
    // gives no colour, keeps the shipped colour, as every id does when the
    // file gives none.
    loadColorThemeFile(kShippedSkin);
    // Has to come second: insertion replaces what is there, so the other order would let the
    // shipped colours overwrite the skin's.
    if (loadColorThemeFile(skinFileName(skinCode)))
        return true;
    qCWarning(lcQuorConfig).noquote() << "[Config]" << skinFileName(skinCode)
                                      << "is damaged: the shipped colours stand in";
    return false;
}

namespace {

// The id and the colour of one `array` of a colour file: an integer id, then
// red, green and blue, integers 0 to 255, and the opacity, a number 0 to 1
// stored as its integer part times 255 (a fractional one reads as
// transparent). Nothing for anything else.
std::optional<std::pair<int, QColor>> colourEntry(const QDomElement &array)
{
    const QDomNodeList children = array.childNodes();
    bool ok = false;
    const int id = childText(children.item(0)).trimmed().toInt(&ok);
    // Empty parts are kept: "1,2,3," splits into four and fails later at the opacity, while
    // "1,2,3" has three parts and fails here.
    const QStringList parts = childText(children.item(1)).split(QLatin1Char(','));
    if (!ok || parts.size() != 4)
        return std::nullopt;
    int rgb[3];
    for (int n = 0; n < 3; ++n) {
        rgb[n] = parts[n].trimmed().toInt(&ok);
        if (!ok || rgb[n] < 0 || rgb[n] > 255)
            return std::nullopt;
    }
    const double opacity = parts[3].trimmed().toDouble(&ok);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!ok || !(opacity >= 0 && opacity <= 1))
        return std::nullopt;
    // The cast comes before the multiplication: 0.5 becomes 0 * 255 = 0 and 1.0 becomes 255.
    return std::pair{id, QColor(rgb[0], rgb[1], rgb[2], int(opacity) * 255)};
}

} // namespace

bool loadColorThemeFile(const QString &fileName)
{
    const QDomElement root = readXmlTable(fileName, "Error: Cannot read file color.xml:");
    if (root.isNull())
        return false;
    if (root.tagName() != QLatin1String("color")) {
        qCWarning(lcQuorConfig) << "Error: Not a color file";
        return false;
    }
    QDomElement array = root.firstChildElement(QStringLiteral("array"));
    // Up to this point the map has not been touched, so a file refused so far leaves the theme as
    // it was.
    if (array.isNull()) {
        qCWarning(lcQuorConfig) << "Error: The color file names no color";
        return false;
    }
    int damaged = 0;
    for (; !array.isNull(); array = array.nextSiblingElement(QStringLiteral("array"))) {
        // Entries go in by file order, so the last valid one of a repeated id wins. A damaged one
        // is only counted, and the good ones stay even though the result is then false.
        if (const auto entry = colourEntry(array))
            g_themeColorMap.insert(entry->first, entry->second);
        else
            ++damaged;
    }
    if (damaged > 0)
        qCWarning(lcQuorConfig).noquote() << "Error:" << fileName << "gives" << damaged << "colours that are none";
    return damaged == 0;
}

QString skinReplacedText(int skinCode)
{
    return QCoreApplication::translate("ThemeColors", "主题文件 %1 缺失或已损坏，已改用软件自带的主题。")
        .arg(skinFileName(skinCode));
}

QColor themeColor(int id)
{
    return g_themeColorMap.value(id, kMissingColor);
}

QColor colorThemeRecord(int id, int alpha)
{
    const auto it = g_themeColorMap.constFind(id);
    // Returns before setAlpha, which would otherwise turn the missing colour into visible white.
    if (it == g_themeColorMap.constEnd())
        return kMissingColor;
    QColor color = *it;
    color.setAlpha(alpha);
    return color;
}

QString themeColorHex(int id)
{
    // HexRgb leaves the alpha out, so a missing id gives "#ffffff", the same as an opaque white.
    return themeColor(id).name(QColor::HexRgb);
}

QString themeColorRgba(int id)
{
    const QColor color = themeColor(id);
    return rgbaText(color, color.alpha());
}

QString themeColorRgbaAlpha(int id, int alpha)
{
    const auto it = g_themeColorMap.constFind(id);
    return it == g_themeColorMap.constEnd() ? rgbaText(kMissingColor, 0) : rgbaText(*it, alpha);
}

namespace {

// Relative luminance (WCAG 2).
double luminance(const QColor &colour)
{
    // Undoes the sRGB gamma of a channel between 0 and 1, with a straight line for the darkest
    // values.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double colourContrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger over smaller makes the order of arguments irrelevant. White on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor &ground)
{
    // A tie goes to white. Grey 128 has a luminance of about 0.216, so white reaches 3.95 and
    // black 5.32, and black is taken.
    return colourContrast(Qt::white, ground) >= colourContrast(Qt::black, ground) ? QColor(Qt::white)
                                                                                   : QColor(Qt::black);
}
