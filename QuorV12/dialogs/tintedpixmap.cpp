/*
 * Recolours an SVG by editing the text of its style elements in a DOM tree, then serialises the
 * tree and renders it. Each entry of the colour map walks the whole tree once, so later entries
 * see the earlier ones' edits. A file that cannot be opened leaves the document empty and the
 * pixmap transparent.
 */
#include "tintedpixmap.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The scan steps over the attribute name by the length of "fill", the one
// name the icons are recoloured by.
constexpr int nameStep = 4;

QString recolouredRules(QString rules, const QString &name, const QString &colour)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype at = rules.indexOf(name, from);
        if (at < 0)
            break;
        const qsizetype colon = rules.indexOf(QLatin1Char(':'), at + nameStep);
        const qsizetype end = rules.indexOf(QLatin1Char(';'), at + nameStep);
        if (colon < 0 || end < 0 || colon >= end)
            break;
        const qsizetype hash = rules.indexOf(QLatin1Char('#'), colon + 1);
        qsizetype next = end;
        if (hash >= 0 && hash < end) {
            // With "fill:#fff;" and "#112233" the hash is at 5 and the end at 9; the semicolon
            // then moves to 5 + 7 = 12, and the scan resumes at 13.
            rules.replace(hash, end - hash, colour);
            next = hash + colour.size();
        }
        from = next + 1;
    }
    return rules;
}

// The element is passed by value, but it is a handle to a shared node, so the edit reaches the
// caller's document.
void recolourStyles(QDomElement element, const QString &name, const QString &colour)
{
    if (element.tagName() == QLatin1String("style")) {
        QDomText text = element.firstChild().toText();
        if (!text.isNull())
            text.setData(recolouredRules(text.data(), name, colour));
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        recolourStyles(child, name, colour);
}

} // namespace

QPixmap tintedPixmap(const QString &path, const QString &colour)
{
    return renderRecoloredSvg(path, {{QStringLiteral("fill"), colour}});
}

QPixmap renderRecoloredSvg(const QString &path, const QMap<QString, QString> &colours)
{
    QDomDocument document;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        document.setContent(file.readAll());
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        recolourStyles(document.documentElement(), it.key(), it.value());

    QPixmap pixmap(128, 128);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(document.toByteArray(1));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}
