#include "fileselectdialog.h"

#include "dialogslog.h"
#include "dialogstyle.h"
#include "maskwidget.h"
#include "ptforpx.h"

#include "settings/fileviews/filebrosweritemdelegate.h"
#include "settings/fileviews/filesystemmodel.h"
#include "shell/base/themecolors.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>

#include <memory>

fileSelectDialog::fileSelectDialog(QWidget *parent) : BaseWindow(parent)
{
    setFixedSize(PtForPx::ptToPxX(600), PtForPx::ptToPxY(500));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowFlags(windowFlags() | Qt::Window);
    const QFont font = dialogStyle::uiFont(12);

    setObjectName(QStringLiteral("fileSelectDialog"));
    MaskWidget::instance()->addDialogName(objectName());
    titleLabel()->setText(tr("选择保存路径"));
    titleLabel()->setFont(font);
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), QColor(233, 234, 236));

    m_tree = new QTreeView;
    m_newFolderButton = new QToolButton;
    m_cancelButton = new QToolButton;
    m_okButton = new QToolButton;
    m_okButton->setText(tr("确定"));
    m_cancelButton->setText(tr("取消"));
    m_newFolderButton->setText(tr("新建文件夹"));
    m_okButton->setStyleSheet(dialogStyle::flatOkSheet());
    m_cancelButton->setStyleSheet(dialogStyle::flatCancelSheet());
    m_newFolderButton->setStyleSheet(dialogStyle::flatCancelSheet());
    m_tree->setStyleSheet(QStringLiteral("background:transparent;border:1px solid %1;border-radius:5px;color:%2;")
                              .arg(themeColorHex(12), themeColorHex(2)));
    for (QWidget *widget : std::initializer_list<QWidget *>{m_tree, m_newFolderButton, m_cancelButton, m_okButton}) {
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widget->setFont(font);
    }

    using dialogStyle::stretchRow;
    bodyWidget()->setLayout(dialogStyle::stretchColumn({
        41,
        {stretchRow({65, {m_tree, 600}, 65}), 340},
        30,
        {stretchRow({65, {m_newFolderButton, 160}, 89, {m_cancelButton, 160}, 31, {m_okButton, 160}, 65}), 60},
        31,
    }));

    m_model = new FileSystemModel(this);
    m_model->iconSize = QSize(15, 15);
    m_tree->setModel(m_model);
    m_tree->setIconSize(m_model->iconSize);
    m_tree->setSortingEnabled(true);
    m_tree->sortByColumn(0, Qt::AscendingOrder);
    m_tree->setExpandsOnDoubleClick(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->header()->hide();
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setItemDelegate(new fileBroswerItemDelegate(m_tree));
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);

    setAcceptButton(m_okButton);
    connect(m_okButton, &QToolButton::clicked, this, &fileSelectDialog::onOkClicked, Qt::QueuedConnection);
    connect(m_cancelButton, &QToolButton::clicked, this, &fileSelectDialog::onCancelClicked, Qt::QueuedConnection);
    connect(m_newFolderButton, &QToolButton::clicked, this, &fileSelectDialog::onNewBuiltClicked,
            Qt::QueuedConnection);
}

QString fileSelectDialog::exec(QWidget *, const QString &title, const QString &rootPath)
{
    auto dialog = std::make_unique<fileSelectDialog>();
    dialog->setRootPath(rootPath);
    if (!title.isEmpty())
        dialog->titleLabel()->setText(title);
    dialog->m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    dialog->runModal();
    qCDebug(lcDialogs) << "result:" << dialog->m_result;
    return dialog->m_result;
}

void fileSelectDialog::setRootPath(const QString &rootPath)
{
    if (rootPath == m_rootPath)
        return;
    m_rootPath = rootPath;
    m_tree->setRootIndex(m_model->setRootPath(rootPath));
    emit RootPathChanged(rootPath);
}

void fileSelectDialog::onOkClicked()
{
    const QModelIndex current = m_tree->currentIndex();
    if (current.isValid())
        m_result = m_model->filePath(current);
    close();
}

void fileSelectDialog::onCancelClicked()
{
    m_result.clear();
    close();
}

void fileSelectDialog::onNewBuiltClicked()
{
    // With no folder chosen the new folder goes straight under the root.
    QModelIndex parentIndex = m_tree->currentIndex();
    if (!parentIndex.isValid())
        parentIndex = m_tree->rootIndex();
    if (!parentIndex.isValid())
        return;
    const QDir folder(m_model->filePath(parentIndex));
    qCDebug(lcDialogs) << "dirList:" << folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    // A file of that name takes it as well as a folder does.
    const QString base = tr("新建文件夹");
    QString name = base;
    for (int number = 1; folder.exists(name); ++number)
        name = QStringLiteral("%1(%2)").arg(base).arg(number);

    const QModelIndex created = m_model->mkdir(parentIndex, name);
    if (!created.isValid())
        return;
    if (parentIndex != m_tree->rootIndex() && !m_tree->isExpanded(parentIndex))
        m_tree->expand(parentIndex);
    m_tree->setCurrentIndex(created);
    m_tree->edit(created);
}
