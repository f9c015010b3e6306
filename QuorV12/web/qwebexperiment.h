#pragma once

#include <QStringList>
#include <QWidget>

class tabwidget;

// The window of one downloaded experiment: the ".html" pages of its "html"
// folder, by name ignoring letter case, in a tab container. It deletes
// itself when closed.
class QWebExperiment : public QWidget
{
    Q_OBJECT

public:
    explicit QWebExperiment(const QString &path, QWidget *parent = nullptr);

    // The experiment folder's page folder: "/html" appended unless the
    // path's last component is "html".
    static QString pageFolderOf(const QString &path);
    // config.ini ExperimentalSize width and height; 1024 × 768 when either
    // is missing or not above 0.
    static QSize windowSize();

    QString pageFolder() const { return m_pageFolder; }
    QStringList pageFiles() const { return m_pageFiles; }
    tabwidget *tabs() const { return m_tabs; }

private:
    QString m_pageFolder;
    QStringList m_pageFiles;
    tabwidget *m_tabs = nullptr;
};
