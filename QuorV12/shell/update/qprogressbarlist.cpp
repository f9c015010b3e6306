/*
 * Shows each download as two rows of a list, its name and below it a progress bar set in as an
 * index widget. addItem builds both rows and returns the id under which m_bars keeps the bar; the
 * other calls find the bar by that id and ignore an unknown one. m_lock guards m_bars and
 * m_nextId. rowOf and tellReaders do not take it, so they can be called while it is held.
 */
#include "qprogressbarlist.h"

#include "shell/base/sharedtables.h" // uiPointSize

#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QStandardItemModel>

QProgressBarList::QProgressBarList(QWidget *parent) : QWidget(parent)
{
    m_model = new QStandardItemModel(this);

    m_icon = new QLabel(this);
    m_icon->setGeometry(23, 36, 21, 23);
    m_icon->setPixmap(QPixmap(QStringLiteral(":/new/prefix1/download")).scaled(21, 23, Qt::KeepAspectRatio,
                                                                              Qt::SmoothTransformation));
    m_icon->adjustSize();

    m_listView = new QListView(this);
    // The list starts right of the icon and ends at 68 + 380 = 448, the panel's width set below.
    m_listView->setGeometry(68, 0, 380, 90);
    m_listView->setFrameShape(QFrame::NoFrame);
    m_listView->setSpacing(5);
    m_listView->setModel(m_model);
    m_listView->setStyleSheet(QStringLiteral(
        "QScrollBar::vertical {                            background:rgb(63,70,87);"
        "                            border:0px solid grey;                            width: 5px;"
        "                            margin:0px 0px 0px 0px;                         }"));

    resize(448, 90);
    setStyleSheet(QStringLiteral(
        "background:#DBE5F5;border-top-left-radius:8px;border-top-right-radius:8px;"
        "border-bottom-left-radius:8px;border-bottom-right-radius:8px;"));
}

int QProgressBarList::addItem(QString name)
{
    auto *bar = new QProgressBar(m_listView);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setFormat(tr("等待下载") + QStringLiteral(". . ."));
    QFont barFont = bar->font();
    barFont.setPointSize(int(uiPointSize(12)));
    bar->setFont(barFont);
    // The text is dark enough to read on the empty part and on the fill
    // alike, wherever the value has brought the fill.
    bar->setStyleSheet(QStringLiteral(
        "QProgressBar{border-top-left-radius:2px;border-top-right-radius:2px;border-bottom-left-radius:2px;"
        "border-bottom-right-radius:2px;color: #0B1A33;text-align: right;background: transparent;}"
        "QProgressBar::slider{background: #ff0000;border: #ff0000;}"
        "QProgressBar::chunk {border: #ff0000;border-radius:4px;background: #438BFF;}"));

    // The name reads in the text colour; it is no row to choose.
    auto *nameItem = new QStandardItem(name);
    nameItem->setFlags(Qt::ItemIsEnabled);
    QFont nameFont = nameItem->font();
    nameFont.setPointSize(int(uiPointSize(12)));
    nameItem->setFont(nameFont);
    m_model->appendRow(nameItem);
    // The bar's row is as tall as the bar's text, and a screen reader, which
    // finds the row and not the bar, reads the name and the bar's text.
    auto *barItem = new QStandardItem;
    barItem->setFlags(Qt::ItemIsEnabled);
    // The row has no text to give it a height, so the hint does: the font's height plus 4.
    barItem->setData(QSize(0, QFontMetrics(barFont).height() + 4), Qt::SizeHintRole);
    barItem->setData(name, kNameRole);
    m_model->appendRow(barItem);
    // The item must be in the model by now, as its index is invalid before. tellReaders comes
    // after, because rowOf finds the row through this widget.
    m_listView->setIndexWidget(barItem->index(), bar);
    tellReaders(bar);

    show();
    QMutexLocker locker(&m_lock);
    ++m_nextId;
    m_bars.insert(m_nextId, bar);
    return m_nextId;
}

QStandardItem *QProgressBarList::rowOf(const QProgressBar *bar) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_listView->indexWidget(m_model->index(row, 0)) == bar)
            return m_model->item(row);
    }
    return nullptr;
}

void QProgressBarList::tellReaders(const QProgressBar *bar)
{
    // Both values go into one arg() call, so a "%2" within a download's name is not taken for a
    // placeholder. A bar at 42 under "a.zip" reads "a.zip: 42%".
    if (QStandardItem *row = rowOf(bar))
        row->setData(QStringLiteral("%1: %2").arg(row->data(kNameRole).toString(), bar->text()), Qt::AccessibleTextRole);
}

void QProgressBarList::setProgress(int id, int percent)
{
    QMutexLocker locker(&m_lock);
    if (QProgressBar *bar = m_bars.value(id)) {
        // Replaces the waiting text or one from setItemText; the readers are told last, since
        // bar->text() is built from format and value.
        bar->setFormat(QStringLiteral("%p%"));
        bar->setValue(percent);
        tellReaders(bar);
    }
}

void QProgressBarList::setItemText(int id, QString text)
{
    QMutexLocker locker(&m_lock);
    if (QProgressBar *bar = m_bars.value(id)) {
        // The text serves as the bar's format, so %p, %v and %m in it are filled in with the bar's
        // numbers.
        bar->setFormat(text);
        tellReaders(bar);
    }
}

void QProgressBarList::finishItem(int id)
{
    QMutexLocker locker(&m_lock);
    QProgressBar *bar = m_bars.take(id);
    if (!bar)
        return;
    if (const QStandardItem *row = rowOf(bar))
        m_model->removeRows(row->row() - 1, 2);
    bar->deleteLater();
    if (m_bars.isEmpty()) {
        // With no bar left no id is in use, so counting can begin at 1 again.
        m_nextId = 0;
        hide();
    }
}
