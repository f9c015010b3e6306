/*
 * Fills a list with the pictures of one folder and keeps each picture's path and mark in the
 * item's data roles. A click either opens a picture or, in the edit state, flips its mark; delete
 * and export then work on the marked paths gathered by checkedPaths. The edit state is held in
 * m_editState and copied to a property of the list, where the delegate reads it. Reloading builds
 * all items anew, so it drops every mark.
 */
#include "mysavewidget.h"

#include "browse/document/browselog.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"
#include "imageitemdelegate.h"
#include "shell/base/delaycall.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "shell/base/wholecopies.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMap>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

mySaveWidget::mySaveWidget(QWidget *parent)
    : QWidget(parent),
      m_pictureList(new QListWidget),
      m_editButton(new QToolButton),
      m_exportButton(new QToolButton),
      m_deleteButton(new QToolButton),
      m_chooseFolder([](QWidget *parent, const QString &title) {
          return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
      })
{
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    // These numbers are shares of the width, not pixels: they add up to 1947, of which each button
    // has 31.
    top->addStretch(1700);
    top->addWidget(m_editButton, 31);
    top->addStretch(34);
    top->addWidget(m_exportButton, 31);
    top->addStretch(34);
    top->addWidget(m_deleteButton, 31);
    top->addStretch(86);
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch(30);
    page->addLayout(top, 29);
    page->addStretch(30);
    page->addWidget(m_pictureList, 1145);

    m_pictureList->setViewMode(QListView::IconMode);
    m_pictureList->setResizeMode(QListView::Adjust);
    // Icon mode by default lets the user drag items about; Static keeps the grid in place.
    m_pictureList->setMovement(QListView::Static);
    m_pictureList->setSelectionMode(QAbstractItemView::NoSelection);
    // The list must be the delegate's parent: the delegate looks there for "editState".
    m_pictureList->setItemDelegate(new imageItemDelegate(m_pictureList));
    m_exportButton->hide();
    m_deleteButton->hide();

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, themeColor(10));
    setPalette(palette);
    // Without this the palette's window colour would not be painted; the list is transparent and
    // shows it too.
    setAutoFillBackground(true);
    m_pictureList->setStyleSheet(QStringLiteral("QListWidget{border:none;background:transparent;}"));
    for (QToolButton *button : {m_editButton, m_exportButton, m_deleteButton})
        button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;}"));
    m_editButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/edit")));
    m_deleteButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/dalete")));
    m_exportButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/share")));

    connect(m_pictureList, &QListWidget::itemClicked, this, &mySaveWidget::itemClicked);
    connect(m_editButton, &QToolButton::clicked, this, &mySaveWidget::editClicked);
    connect(m_deleteButton, &QToolButton::clicked, this, &mySaveWidget::deleteClicked);
    connect(m_exportButton, &QToolButton::clicked, this, &mySaveWidget::exportClicked);
    loadImage();
}

// Also run after a deletion. If the folder does not exist, the list stays empty.
void mySaveWidget::loadImage()
{
    m_pictureList->clear();
    const QDir folder(storedPicturesFolder());
    if (!folder.exists())
        return;
    // The map sorts the pictures by file name, which becomes their order in the list.
    QMap<QString, QString> pictures;
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.jpg"), QStringLiteral("*.png"),
                                                      QStringLiteral("*.bmp")},
                                                     QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &file : files)
        pictures.insert(file.fileName(), file.absoluteFilePath());
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        auto *item = new QListWidgetItem(QIcon(it.value()), it.key());
        item->setData(pathRole, it.value());
        item->setData(checkedRole, false);
        m_pictureList->addItem(item);
    }
    sizeItems();
}

void mySaveWidget::sizeItems()
{
    // A list of 1200 × 800 gives cells of 290 × 200 and icons of 290 × 170. The 10 pixels taken
    // off each width leave room for four in a row.
    const int w = m_pictureList->width();
    const int h = m_pictureList->height();
    m_pictureList->setIconSize(QSize(w / 4 - 10, h / 4 - 30));
    for (int i = 0; i < m_pictureList->count(); ++i)
        m_pictureList->item(i)->setSizeHint(QSize(w / 4 - 10, h / 4));
}

void mySaveWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The items were first sized in the constructor, before the layout had given the list its real
    // size. The short delay lets that size settle first.
    delayCall(this, 50, [this] { sizeItems(); });
}

void mySaveWidget::itemClicked(QListWidgetItem *item)
{
    if (m_editState) {
        item->setData(checkedRole, !item->data(checkedRole).toBool());
        return;
    }
    // At most half the page in each direction; QIcon does not enlarge a smaller picture.
    const QPixmap picture = item->icon().pixmap(QSize(width() / 2, height() / 2));
    auto *window = new QLabel;
    window->setPixmap(picture);
    window->setFixedSize(picture.size());
    // The window has no parent, so closing it is what frees it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_ShowModal);
    window->setWindowFlags(Qt::WindowCloseButtonHint);
    window->show();
}

void mySaveWidget::editClicked()
{
    m_editState = !m_editState;
    m_exportButton->setVisible(m_editState);
    m_deleteButton->setVisible(m_editState);
    // Leaving the edit state clears the marks, so the next round does not start with marks nobody
    // saw.
    if (!m_editState)
        for (int i = 0; i < m_pictureList->count(); ++i)
            m_pictureList->item(i)->setData(checkedRole, false);
    m_pictureList->setProperty("editState", m_editState);
    // Setting a dynamic property repaints nothing by itself; this makes the check boxes appear or
    // vanish at once.
    m_pictureList->viewport()->update();
}

QStringList mySaveWidget::checkedPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_pictureList->count(); ++i)
        if (m_pictureList->item(i)->data(checkedRole).toBool())
            paths.append(m_pictureList->item(i)->data(pathRole).toString());
    return paths;
}

void mySaveWidget::deleteClicked()
{
    const QStringList paths = checkedPaths();
    if (paths.isEmpty())
        return;
    // A zero answer from the message box leaves the files alone.
    if (!MyMessageBox::exec(this, tr("提示"), tr("确定删除选中的图片吗？"), 0, 1))
        return;
    for (const QString &path : paths)
        if (!QFile::remove(path))
            qCDebug(lcBrowse) << "saved pictures: could not delete" << path;
    // Reads the folder again instead of removing items, so a picture that could not be deleted
    // shows up again, unmarked. The edit state stays on.
    loadImage();
}

QString mySaveWidget::targetPath(const QString &folder, const QString &fileName, int n)
{
    if (n == 0)
        return folder + QLatin1Char('/') + fileName;
    // Only the last suffix is split off: "a.b.jpg" with n = 2 becomes "a.b_2.jpg". A name without
    // a suffix gets the number at its end, with no dot.
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    return folder + QLatin1Char('/') + name.completeBaseName() + QLatin1Char('_') + QLocale::system().toString(n) + suffix;
}

void mySaveWidget::exportClicked()
{
    const QStringList paths = checkedPaths();
    if (paths.isEmpty()) {
        QToolTip::showText(mapToGlobal(QPoint(width() / 2, height() / 2)), tr("请选择图片"));
        return;
    }
    const QString folder = m_chooseFolder(this, tr("选择保存文件夹"));
    if (folder.isEmpty())
        return;
    // Stops at the first picture that could not be copied whole, and says why.
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        QString why;
        // The lambdas refer to locals of this loop step, so the copy must be over when this call
        // returns. An empty result means failure, with the reason in `why`.
        const QString copied = waitOffThread<QString>([&] {
            return copyToNewFile(path, [&](int n) { return targetPath(folder, name, n); }, INT_MAX, &why);
        });
        if (copied.isEmpty()) {
            MyMessageBox::exec(this, tr("导出"), tr("%1 导出失败：%2").arg(name, why));
            // Pictures copied before this one stay in the target folder, and the marks stay set.
            return;
        }
    }
}
