#include "themecolors.h"

#include "logcategories.h"
#include "xmltable.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

const QColor kMissingColor(255, 255, 255, 0);

QMap<int, QColor> g_themeColorMap;

QString rgbaText(const QColor &color, int alpha)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(alpha);
}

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
    // The shipped skin underneath: an id the skin file does not name keeps
    // the shipped colour, as every id does when the file gives none.
    loadColorThemeFile(kShippedSkin);
    if (loadColorThemeFile(skinFileName(skinCode)))
        return true;
    qCWarning(lcQuorConfig).noquote() << "[Config]" << skinFileName(skinCode)
                                      << "gives no colours: the shipped skin is used";
    return false;
}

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
    if (array.isNull()) {
        qCWarning(lcQuorConfig) << "Error: The color file names no color";
        return false;
    }
    for (; !array.isNull(); array = array.nextSiblingElement(QStringLiteral("array"))) {
        const QDomNodeList children = array.childNodes();
        const int id = childText(children.item(0)).toInt();
        const QStringList parts = childText(children.item(1)).split(QLatin1Char(','));
        g_themeColorMap.insert(id, QColor(parts.value(0).toInt(), parts.value(1).toInt(),
                                          parts.value(2).toInt(), parts.value(3).toInt() * 255));
    }
    return true;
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
    if (it == g_themeColorMap.constEnd())
        return kMissingColor;
    QColor color = *it;
    color.setAlpha(alpha);
    return color;
}

QString themeColorHex(int id)
{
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
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double colourContrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextOn(const QColor &ground)
{
    return colourContrast(Qt::white, ground) >= colourContrast(Qt::black, ground) ? QColor(Qt::white)
                                                                                   : QColor(Qt::black);
}
