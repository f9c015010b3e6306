#include "filereceivewidget.h"

#include "dialogs/screenfit.h"
#include "settings/fileviews/sharenames.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int kTickMs = 100;
constexpr int kProgressBarHeight = 20;
constexpr quint64 kBytesPerTick = 312000;
constexpr int kAddressRole = Qt::UserRole + 2;
constexpr int kTransferRole = Qt::UserRole + 3;
constexpr int kCompletedRole = Qt::UserRole;
constexpr int kStatusRole = Qt::UserRole;

struct StatusLook
{
    int status;
    const char *text;
    QColor colour;
};

// In colours that read on the table's white (#26C76A and #FF0000 read at
// 2.2:1 and 4.0:1).
StatusLook lookOf(bool received)
{
    return received ? StatusLook{FileReceiveWidget::StatusReceived, QT_TRANSLATE_NOOP("FileReceiveWidget", "成功"), QColor(0x17, 0x7A, 0x43)}
                    : StatusLook{FileReceiveWidget::StatusFailed, QT_TRANSLATE_NOOP("FileReceiveWidget", "失败"), QColor(0xD0, 0x00, 0x00)};
}

// The row at least its table's row height, taller where its texts wrap.
void fitRowHeight(QTableWidget *table, int row)
{
    table->resizeRowToContents(row);
    table->setRowHeight(row, std::max(table->verticalHeader()->defaultSectionSize(), table->rowHeight(row)));
}

// What the receiving user is told of a failed transfer's fault.
QString faultText(ShareUploadFault fault)
{
    struct Reason
    {
        ShareUploadFault fault;
        const char *text;
    };
    static constexpr Reason reasons[] = {
        {ShareUploadFault::Incomplete, QT_TRANSLATE_NOOP("FileReceiveWidget", "数据不完整")},
        {ShareUploadFault::Cancelled, QT_TRANSLATE_NOOP("FileReceiveWidget", "已取消")},
        {ShareUploadFault::BadName, QT_TRANSLATE_NOOP("FileReceiveWidget", "文件名无效")},
        {ShareUploadFault::BadData, QT_TRANSLATE_NOOP("FileReceiveWidget", "数据已损坏")},
        {ShareUploadFault::WrongSize, QT_TRANSLATE_NOOP("FileReceiveWidget", "大小不符")},
        {ShareUploadFault::NotWritten, QT_TRANSLATE_NOOP("FileReceiveWidget", "无法保存")},
        {ShareUploadFault::TooLarge, QT_TRANSLATE_NOOP("FileReceiveWidget", "文件过大")},
        {ShareUploadFault::Busy, QT_TRANSLATE_NOOP("FileReceiveWidget", "接收繁忙")},
        {ShareUploadFault::NoFile, QT_TRANSLATE_NOOP("FileReceiveWidget", "未收到文件")},
    };
    for (const Reason &reason : reasons) {
        if (reason.fault == fault)
            return FileReceiveWidget::tr(reason.text);
    }
    return {};
}

QProgressBar *progressBarOf(QWidget *cell)
{
    return cell ? cell->findChild<QProgressBar *>(QStringLiteral("progress")) : nullptr;
}

} // namespace

FileReceiveWidget *FileReceiveWidget::getInstance()
{
    static FileReceiveWidget *instance = new FileReceiveWidget(nullptr);
    return instance;
}

FileReceiveWidget::FileReceiveWidget(QWidget *parent) : BaseWindow(parent)
{
    setObjectName(QStringLiteral("FileReceiveWidget"));
    setWindowModality(Qt::ApplicationModal);
    qRegisterMetaType<reviceStatus>("reviceStatus");
    buildContents();

    titleLabel()->setText(tr("当前接收信息"));
    QPalette titlePalette = titleLabel()->palette();
    titlePalette.setColor(QPalette::Window, themeColor(2));
    titlePalette.setColor(QPalette::WindowText, themeColor(11));
    titleLabel()->setPalette(titlePalette);
    titleLabel()->setAutoFillBackground(true);
    QPalette bodyPalette = bodyWidget()->palette();
    bodyPalette.setColor(QPalette::Window, QColor(234, 234, 237));
    bodyWidget()->setPalette(bodyPalette);
    bodyWidget()->setAutoFillBackground(true);
    moveWidget();
    titleLabel()->setFixedHeight(2 * QFontMetrics(titleLabel()->font()).boundingRect(titleLabel()->text()).height());
}

void FileReceiveWidget::buildContents()
{
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(12)));

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("statusLabel"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(font);
    m_summary->setStyleSheet(QStringLiteral("background:transparent;border:none;color:#3F4D9B"));

    m_filter = new QComboBox;
    m_filter->setObjectName(QStringLiteral("statusFilter"));
    m_filter->setAccessibleName(tr("按接收状态筛选"));
    m_filter->setFont(font);
    m_filter->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid #7682C4;color:#3C467E;background:transparent;}"
        "QComboBox QAbstractItemView{color:#3C467E;background:#ffffff;selection-background-color:#ffffff;}"
        "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;border:none;}"
        "QComboBox::down-arrow{image:url(:/new/prefix1/down);}QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"));
    for (const auto &[text, value] : {std::pair{QT_TR_NOOP("全部"), int(StatusAll)}, {QT_TR_NOOP("接收成功"), int(StatusReceived)},
                                      {QT_TR_NOOP("接收失败"), int(StatusFailed)}, {QT_TR_NOOP("接收中"), int(StatusReceiving)}})
        m_filter->addItem(tr(text), value);
    QSizePolicy keep = m_filter->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_filter->setSizePolicy(keep);
    connect(m_filter, &QComboBox::currentIndexChanged, this, &FileReceiveWidget::statusFiltering);

    m_table = new QTableWidget(0, 4);
    m_table->setObjectName(QStringLiteral("fileTable"));
    m_table->setFont(font);
    m_table->setHorizontalHeaderLabels({tr("机器名"), tr("文件信息"), tr("状态"), tr("进度")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Rows of one fixed height: a row added never measures the rows before it.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(qMax(QFontMetrics(font).height() + 14, kProgressBarHeight + 12));
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setStyleSheet(QStringLiteral("QTableWidget {gridline-color: transparent;color:#3F4D9B;}"
                                          "QHeaderView::section{background:#ffffff;color:#3F4D9B;border:none;}"));

    m_completeButton = new QToolButton;
    m_completeButton->setObjectName(QStringLiteral("completeButton"));
    m_completeButton->setText(tr("完成"));
    m_completeButton->setFont(font);
    m_completeButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_completeButton->setStyleSheet(
        QStringLiteral("background:#7682C4;border:none;border-radius:3px;color:#ffffff"));
    connect(m_completeButton, &QToolButton::clicked, this, &FileReceiveWidget::onButtonCompleteClicked);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("m_ReceiveWidget"));
    content->setStyleSheet(QStringLiteral("#m_ReceiveWidget{background:transparent;border:none;}"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(20, 0, 20, 0);
    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addWidget(m_summary, 851);
    topRow->addWidget(m_filter, 389);
    contentLayout->addStretch(32);
    contentLayout->addLayout(topRow, 50);
    contentLayout->addStretch(36);
    contentLayout->addWidget(m_table, 273);
    contentLayout->addStretch(43);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 40, 20);
    buttonRow->addStretch(822);
    buttonRow->addWidget(m_completeButton, 100);

    auto *bodyLayout = new QVBoxLayout(bodyWidget());
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(content, 434);
    bodyLayout->addLayout(buttonRow, 70);
}

void FileReceiveWidget::moveWidget()
{
    const QRect area = ownerWorkArea(parentWidget());
    resize(int(area.width() / 2048.0 * 1000), int(area.height() / 1536.0 * 650));
    placeOverItsWindow();
}

void FileReceiveWidget::setVisible(bool visible)
{
    // Made once at start-up, shown as files are announced.
    setVisibleRefitted(visible, [this] { moveWidget(); });
}

bool FileReceiveWidget::isTransferCancelled(const QString &tID) const
{
    QMutexLocker lock(&m_cancelLock);
    return cancelledTransferIds.contains(tID);
}

void FileReceiveWidget::showUnlessBusy()
{
    if (!isVisible() && !globalControl::instance()->isCollecting() && !globalControl::instance()->isMainWindowHidden())
        show();
}

bool FileReceiveWidget::rowShownFor(int status) const
{
    const int filter = m_filter->currentData().toInt();
    return filter == StatusAll || filter == status;
}

void FileReceiveWidget::fileSendRequest(FileRequestInfo requestInfo)
{
    // Announcements that arrive together become rows together: the table
    // lays out its rows once for all of them.
    m_arriving.append(std::move(requestInfo));
    if (m_arriving.size() == 1)
        QMetaObject::invokeMethod(this, &FileReceiveWidget::addArrivedRows, Qt::QueuedConnection);
}

void FileReceiveWidget::addArrivedRows()
{
    if (m_arriving.isEmpty())
        return;
    showUnlessBusy();
    const QList<FileRequestInfo> arrived = std::exchange(m_arriving, {});
    // One insertion for all of them: a visible table lays out every row at
    // each insertion.
    int row = m_table->rowCount();
    m_table->setRowCount(row + int(arrived.size()));
    for (const FileRequestInfo &info : arrived)
        fillRow(row++, info.hostName, info.ip, info.file_name, quint64(qMax<qint64>(info.file_size, 0)),
                info.Transmission_ID);
    updateStatusLabel();
}

void FileReceiveWidget::addReviceInfo(QString hostName, QString ip, QString file_name, quint64 file_size, QString tID)
{
    qCDebug(lcQuorShare) << "addReviceInfo:" << ip;
    qCDebug(lcQuorShare) << "tID:" << tID;
    qCDebug(lcQuorShare) << "addReviceInfo-file_size:" << file_size;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    fillRow(row, hostName, ip, file_name, file_size, tID);
}

void FileReceiveWidget::fillRow(int row, const QString &hostName, const QString &ip, const QString &file_name,
                                quint64 file_size, const QString &tID)
{
    const auto centred = [](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        return item;
    };
    QTableWidgetItem *sender = centred(QStringLiteral("%1(%2)").arg(hostName, ip));
    sender->setData(kAddressRole, ip);
    sender->setData(kTransferRole, tID);
    m_table->setItem(row, 0, sender);
    m_table->setItem(row, 1, centred(QStringLiteral("%1(%2)").arg(file_name, shareSizeText(file_size))));
    QTableWidgetItem *status = centred(tr("接收中"));
    status->setData(kStatusRole, int(StatusReceiving));
    m_table->setItem(row, 2, status);
    m_table->setItem(row, 3, centred(QString()));

    auto *cell = new QWidget;
    cell->setProperty("isProgress", true);
    auto *cellLayout = new QHBoxLayout(cell);
    cellLayout->setSpacing(10);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->setFixedHeight(kProgressBarHeight);
    bar->setObjectName(QStringLiteral("progress"));
    bar->setProperty("file_size", file_size);
    bar->setStyleSheet(QStringLiteral(
        "QProgressBar{border:1px solid #3F4D9B;height:20px;background: #ffffff;color:#3F4D9B;border-radius:10px;"
        "margin-right:60px;}QProgressBar::chunk:enabled{background:#3F4D9B;border-radius:9px;}"));
    cellLayout->addWidget(bar);
    m_table->setCellWidget(row, 3, cell);
    // A long name may wrap: the row as tall as its texts.
    fitRowHeight(m_table, row);
    m_table->setRowHidden(row, !rowShownFor(StatusReceiving));
    if (m_timerId <= 0)
        m_timerId = startTimer(kTickMs, Qt::CoarseTimer);
}

void FileReceiveWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        BaseWindow::timerEvent(event);
        return;
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QWidget *cell = m_table->cellWidget(row, 3);
        QProgressBar *bar = progressBarOf(cell);
        if (!bar || !cell->property("isProgress").toBool())
            continue;
        const quint64 fileSize = bar->property("file_size").toULongLong();
        // Nothing to simulate for an empty announcement: the bar waits at 0.
        if (fileSize == 0)
            continue;
        const QVariant current = bar->property("currentSize");
        const quint64 currentSize = (current.isValid() ? current.toULongLong() : 1) + kBytesPerTick;
        bar->setProperty("currentSize", currentSize);
        int value = int(double(currentSize) / double(fileSize) * 100);
        if (value >= bar->maximum()) {
            value = bar->maximum() - 1;
            cell->setProperty("isProgress", false);
        }
        qCDebug(lcQuorShare) << "file_size:" << fileSize;
        qCDebug(lcQuorShare) << "currentSize:" << currentSize;
        qCDebug(lcQuorShare) << "value:" << value;
        bar->setValue(value);
    }
}

void FileReceiveWidget::fileReviceComplete(quint32 ip, QString tID, bool b, ShareUploadFault fault)
{
    addArrivedRows();
    const QString ipText = QHostAddress(ip).toString();
    const StatusLook look = lookOf(b);
    const QString reason = b ? QString() : faultText(fault);
    const QString statusText = reason.isEmpty()
                                   ? tr(look.text)
                                   : tr("%1(%2)", "a failed transfer's status and its fault").arg(tr(look.text), reason);
    bool matched = false;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *sender = m_table->item(row, 0);
        if (sender->data(kAddressRole).toString() != ipText || sender->data(kTransferRole).toString() != tID)
            continue;
        matched = true;
        sender->setData(kCompletedRole, b);
        QTableWidgetItem *status = m_table->item(row, 2);
        status->setText(statusText);
        status->setToolTip(reason);
        status->setData(kStatusRole, look.status);
        status->setForeground(look.colour);
        fitRowHeight(m_table, row);
        m_table->setRowHidden(row, !rowShownFor(look.status));
        QWidget *cell = m_table->cellWidget(row, 3);
        cell->setProperty("isProgress", false);
        if (b)
            progressBarOf(cell)->setValue(progressBarOf(cell)->maximum());
    }
    // A transfer the user cancelled by closing the window leaves it closed.
    if (matched && fault != ShareUploadFault::Cancelled)
        showUnlessBusy();
    updateStatusLabel();
}

void FileReceiveWidget::statusFiltering(int index)
{
    const int filter = m_filter->currentData().toInt();
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setRowHidden(row, index != 0 && m_table->item(row, 2)->data(kStatusRole).toInt() != filter);
}

void FileReceiveWidget::updateStatusLabel()
{
    int received = 0;
    int failed = 0;
    int receiving = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QVariant completed = m_table->item(row, 0)->data(kCompletedRole);
        if (!completed.isValid())
            ++receiving;
        else if (completed.toBool())
            ++received;
        else
            ++failed;
    }
    m_summary->setText(QStringLiteral("%5:%1 %6:%2 %7:%3 %8:%4")
                           .arg(m_table->rowCount())
                           .arg(received)
                           .arg(failed)
                           .arg(receiving)
                           .arg(tr("当前总数"), tr("成功"), tr("失败"), tr("接收中")));
}

void FileReceiveWidget::onButtonCloseClicked()
{
    onButtonCompleteClicked();
}

void FileReceiveWidget::onButtonCompleteClicked()
{
    qCDebug(lcQuorShare) << "onButtonCompleteClicked1";
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        qCDebug(lcQuorShare) << "onButtonCompleteClicked i:" << row;
        const QVariant completed = m_table->item(row, 0)->data(kCompletedRole);
        if (completed.isValid() && completed.toBool())
            continue;
        QMessageBox question(QMessageBox::Question, tr("确定关闭"), tr("当前接收未完成,是否中断接收"),
                             QMessageBox::Yes | QMessageBox::No);
        question.setObjectName(QStringLiteral("FileReceiveCloseQuestion"));
        if (question.exec() != QMessageBox::Yes)
            return;
        break;
    }
    hide();
    QTimer::singleShot(300, this, [this] {
        QStringList added;
        for (int row = m_table->rowCount() - 1; row >= 0; --row) {
            const QVariant tID = m_table->item(row, 0)->data(kTransferRole);
            if (tID.toBool()) {
                added.append(tID.toString());
                qCDebug(lcQuorShare) << "取消:" << tID.toString();
            }
        }
        {
            QMutexLocker lock(&m_cancelLock);
            cancelledTransferIds.append(added);
        }
        updateStatusLabel();
    });
}
