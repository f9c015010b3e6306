/*
 * Collects an experiment's pages from disk and shows them in tabs filling a window of fixed,
 * configured size.
 */
#include "qwebexperiment.h"

#include "dialogs/screenfit.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "tabwidget.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

QWebExperiment::QWebExperiment(const QString &path, QWidget *parent)
    : QWidget(parent), m_pageFolder(pageFolderOf(path))
{
    const QFileInfoList items = QDir(m_pageFolder).entryInfoList(
        {QStringLiteral("*.html")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &item : items)
        m_pageFiles << item.absoluteFilePath();

    const QSize size = windowSize();
    setFixedSize(size);
    placeOverWindow(this, QApplication::activeWindow());
    setAttribute(Qt::WA_DeleteOnClose);

    m_tabs = new tabwidget(this);
    m_tabs->setGeometry(0, 0, size.width(), size.height());
    m_tabs->setPages(m_pageFiles);
}

QString QWebExperiment::pageFolderOf(const QString &path)
{
    // cleanPath() drops a trailing slash: "a/html/" is taken as the page folder, where fileName()
    // alone would be empty and "/html" would be added twice. The comparison heeds letter case.
    if (QFileInfo(QDir::cleanPath(path)).fileName() == QLatin1String("html"))
        return path;
    return path + QStringLiteral("/html");
}

QSize QWebExperiment::windowSize()
{
    const int width = configValue(QStringLiteral("ExperimentalSize"), QStringLiteral("width")).toInt();
    const int height = configValue(QStringLiteral("ExperimentalSize"), QStringLiteral("height")).toInt();
    // toInt() gives 0 for missing or non-numeric text, so this catches both. One bad value
    // discards the pair: 800 and 0 give 1024 × 768.
    if (width <= 0 || height <= 0)
        return QSize(1024, 768);
    return QSize(width, height);
}
