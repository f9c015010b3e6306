/*
 * Keeps a list of root folders, numbered in the order they were added, and lists the files of one
 * of them. Every change of folder goes through showFolder, which refills the list; activating an
 * entry emits the path stored with it.
 */
#include "filebrowserstandin.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

fileBroswerWidget::fileBroswerWidget(QWidget *parent)
    : QWidget(parent), m_title(new QLabel), m_files(new QListWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_files, 1);
    connect(m_files, &QListWidget::itemActivated, this, &fileBroswerWidget::activated);
}

void fileBroswerWidget::addRootPath(const QString &folder)
{
    m_roots.append(folder);
    if (m_folder.isEmpty())
        showFolder(folder);
}

void fileBroswerWidget::openCategory(int category)
{
    // A number without a registered folder leaves the shown folder as it is.
    if (category >= 0 && category < m_roots.size())
        showFolder(m_roots.at(category));
}

void fileBroswerWidget::setTitle(const QString &title)
{
    // The full title is kept apart because the label may hold only a shortened one.
    m_titleText = title;
    m_title->setText(m_title->fontMetrics().elidedText(title, Qt::ElideRight, std::max(1, m_title->width())));
}

void fileBroswerWidget::showFolder(const QString &folder)
{
    m_folder = folder;
    m_files->clear();
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &file : files) {
        auto *item = new QListWidgetItem(file.fileName(), m_files);
        // The entry shows the bare name, so the full path travels in UserRole for activated().
        item->setData(Qt::UserRole, file.absoluteFilePath());
    }
}

void fileBroswerWidget::activated(QListWidgetItem *item)
{
    emit openFile(item->data(Qt::UserRole).toString());
}
