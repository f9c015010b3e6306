#include "filesendwidget.h"

#include "heartbeat.h"
#include "dialogs/screenfit.h"
#include "settings/fileviews/sharenames.h"

#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A bar's percentage sits beside it on the table's white: in a darker shade
// of the bar's own colour, which reads there (#3ADBB1 and #FF0000 read at
// 1.8:1 and 4.0:1).
const QString kSendingBarStyle = QStringLiteral(
    "QProgressBar{color:#147A5F;border-radius:11px;background: #E0E3EA;margin-right:60px;}"
    "QProgressBar::chunk:enabled{background:#3ADBB1;border-radius:11px;}");
const QString kFailedBarStyle = QStringLiteral(
    "QProgressBar{color:#D00000;border-radius:11px;background: #E0E3EA;margin-right:60px;}"
    "QProgressBar::chunk:enabled{background:#FF0000;border-radius:11px;}");
const QString kPushButtonStyle = QStringLiteral(
    "QPushButton{background:#7682C4;color:#ffffff;border:none;border-radius:5px;}"
    "QPushButton::hover{background:#3F4D9B;}QPushButton::pressed{padding-top:5px;padding-left:5px;}");
const QString kTableStyle = QStringLiteral(
    "QTableWidget{background:#ffffff;border:none;color:#3F4D9B;}"
    "QTableWidget::item{padding-left:5px;padding-right:5px;padding-top:0px;padding-bottom:0px;border:none;"
    "border-bottom:2px solid #D8D8D8;}"
    "QScrollBar:vertical{width:8px;background:rgba(211,226,226,100);margin:0px 0px 20px 0px;border-radius:4px;}"
    "QScrollBar::handle:vertical{background:rgb(183,195,195);min-height:60px;border-radius:4px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}");
const QString kCheckBoxStyle = QStringLiteral(
    "QCheckBox::indicator{width:25px;height:25px;}"
    "QCheckBox::indicator:unchecked{image:url(:/new/prefix1/Unchecked6);}"
    "QCheckBox::indicator:checked{image:url(:/new/prefix1/Checked6);}");

constexpr int kRowHeight = 50;
constexpr int kTransferIdRole = Qt::UserRole;
constexpr int kStatusRole = Qt::UserRole + 2;

struct StatusLook
{
    FileTransferStatus status;
    const char *text;
    QColor colour;
};

// Each status in a colour that reads on the table's white, the bars' shades.
const StatusLook kStatusLooks[] = {
    {TransferFailed, QT_TRANSLATE_NOOP("FileSendWidget", "发送失败"), QColor(0xD0, 0x00, 0x00)},
    {TransferSent, QT_TRANSLATE_NOOP("FileSendWidget", "发送成功"), QColor(0x14, 0x7A, 0x5F)},
    {TransferWaiting, QT_TRANSLATE_NOOP("FileSendWidget", "待发送"), QColor(0, 0, 0)},
    {TransferSending, QT_TRANSLATE_NOOP("FileSendWidget", "发送中"), QColor(0x00, 0x6E, 0xA8)},
};

// What the sending user is told of a failed transfer's fault.
QString faultText(TransferFault fault)
{
    return fault == TransferFault::ReceiverSilent ? FileSendWidget::tr("接收端无响应") : QString();
}

QFont interfaceFont()
{
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(12)));
    return font;
}

QTableWidgetItem *tableItem(const QString &text, Qt::Alignment horizontal = Qt::AlignHCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(horizontal | Qt::AlignVCenter);
    item->setFont(interfaceFont());
    return item;
}

// "%1(%2)": the base name (up to the first dot) and the size text.
QString fileInformationText(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1(%2)").arg(info.baseName(), shareSizeText(quint64(qMax<qint64>(info.size(), 0))));
}

QWidget *buttonCell(QPushButton *button, int before, int stretch, int after)
{
    auto *cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addStretch(before);
    layout->addWidget(button, stretch);
    layout->addStretch(after);
    return cell;
}

QCheckBox *checkBoxOf(QTableWidget *table, int row)
{
    QWidget *cell = table->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox *>() : nullptr;
}

} // namespace

FileSendWidget *FileSendWidget::getInstance()
{
    static FileSendWidget *instance = new FileSendWidget(nullptr);
    return instance;
}

FileSendWidget::FileSendWidget(QWidget *parent) : BaseWindow(parent)
{
    setObjectName(QStringLiteral("FileSendWidget"));
    qRegisterMetaType<FileTransferStatus>("FileTransferStatus");
    qRegisterMetaType<FileTransferInfo>("FileTransferInfo");
    const QFont font = interfaceFont();

    // Client panel.
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("searchBox"));
    m_search->setAccessibleName(tr("按机器名搜索"));
    m_search->setFont(font);
    m_search->setStyleSheet(QStringLiteral(
        "background:transparent;border:1px solid #5268BC;border-radius:5px;color:#3F4D9B;"));
    m_search->setFixedHeight(QFontMetrics(font).boundingRect(QStringLiteral("123")).height() + 20);
    QAction *searchIcon = m_search->addAction(QIcon(QStringLiteral(":/new/prefix1/search")), QLineEdit::LeadingPosition);
    searchIcon->setText(tr("搜索"));
    // The icon's button in the field, named for a screen reader.
    for (QObject *shown : searchIcon->associatedObjects())
        if (auto *button = qobject_cast<QAbstractButton *>(shown))
            button->setAccessibleName(searchIcon->text());
    connect(m_search, &QLineEdit::textChanged, this, &FileSendWidget::iPSearch);
    auto *clientTop = new QWidget;
    auto *clientTopLayout = new QHBoxLayout(clientTop);
    clientTopLayout->setSpacing(0);
    clientTopLayout->setContentsMargins(0, 0, 0, 0);
    clientTopLayout->addStretch(851);
    clientTopLayout->addWidget(m_search, 389);

    QTableWidget *clientHeader = makeTable(2);
    clientHeader->setRowCount(1);
    clientHeader->setItem(0, 0, tableItem(tr("机器名")));
    clientHeader->setItem(0, 1, tableItem(tr("操作")));
    m_clientSelectAll = makeIconButton(QStringLiteral(":/new/prefix1/SelectNone"), tr("全选"));
    m_clientSelectAll->setObjectName(QStringLiteral("clientSelectAll"));
    m_clientSelectAll->setProperty("State", false);
    QToolButton *clientInvert = makeIconButton(QStringLiteral(":/new/prefix1/InvertSelection"), tr("反选"));
    QToolButton *batchSend = makeIconButton(QStringLiteral(":/new/prefix1/Send2"), tr("批量发送"));
    batchSend->setObjectName(QStringLiteral("batchSend"));
    {
        auto *cell = new QWidget;
        cell->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
        auto *layout = new QHBoxLayout(cell);
        layout->setSpacing(10);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_clientSelectAll, 1);
        layout->addWidget(clientInvert, 1);
        layout->addStretch(10);
        clientHeader->setCellWidget(0, 0, cell);
        auto *sendCell = new QWidget;
        sendCell->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
        auto *sendLayout = new QHBoxLayout(sendCell);
        sendLayout->setContentsMargins(0, 0, 0, 0);
        sendLayout->addStretch(5);
        sendLayout->addWidget(batchSend, 4, Qt::AlignRight);
        sendLayout->addStretch(1);
        clientHeader->setCellWidget(0, 1, sendCell);
    }
    m_clientTable = makeTable(2);
    m_clientTable->setObjectName(QStringLiteral("clientTable"));
    QWidget *clientPanel = buildPanel(clientTop, clientHeader, m_clientTable);

    // Send panel.
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("sendSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(font);
    m_summary->setStyleSheet(QStringLiteral("background:transparent;border:none;color:#3F4D9B;"));
    m_filter = new QComboBox;
    m_filter->setObjectName(QStringLiteral("sendFilter"));
    m_filter->setAccessibleName(tr("按发送状态筛选"));
    m_filter->setFont(font);
    m_filter->setFixedHeight(m_search->height());
    m_filter->setStyleSheet(QStringLiteral(
        "QComboBox{border:1px solid #7682C4;color:#3C467E;background:transparent;}"
        "QComboBox QAbstractItemView{color:#3C467E;background:#ffffff;selection-background-color:#ffffff;}"
        "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;border:none;}"
        "QComboBox::down-arrow{image:url(:/new/prefix1/down);}QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"));
    for (const auto &[text, value] : {std::pair{QT_TR_NOOP("发送状态"), -1}, {QT_TR_NOOP("发送成功"), 1},
                                      {QT_TR_NOOP("发送失败"), 0}, {QT_TR_NOOP("待发送"), 2},
                                      {QT_TR_NOOP("发送中"), 3}})
        m_filter->addItem(tr(text), value);
    connect(m_filter, &QComboBox::currentIndexChanged, this, &FileSendWidget::transferStatusFiltering);
    auto *sendTop = new QWidget;
    auto *sendTopLayout = new QHBoxLayout(sendTop);
    sendTopLayout->setSpacing(0);
    sendTopLayout->setContentsMargins(0, 0, 0, 0);
    sendTopLayout->addWidget(m_summary, 851);
    sendTopLayout->addWidget(m_filter, 389);

    QTableWidget *sendHeader = makeTable(5);
    sendHeader->setRowCount(1);
    sendHeader->setItem(0, 0, tableItem(tr("机器名"), Qt::AlignRight));
    sendHeader->setItem(0, 1, tableItem(tr("文件信息")));
    sendHeader->setItem(0, 2, tableItem(tr("状态")));
    sendHeader->setItem(0, 3, tableItem(tr("发送进度")));
    sendHeader->setItem(0, 4, tableItem(tr("操作")));
    m_sendSelectAll = makeIconButton(QStringLiteral(":/new/prefix1/SelectNone"), tr("全选"));
    m_sendSelectAll->setObjectName(QStringLiteral("sendSelectAll"));
    m_sendSelectAll->setProperty("State", false);
    QToolButton *sendInvert = makeIconButton(QStringLiteral(":/new/prefix1/InvertSelection"), tr("反选"));
    QToolButton *batchResend = makeIconButton(QStringLiteral(":/new/prefix1/repeat2"), tr("批量重发"));
    batchResend->setObjectName(QStringLiteral("batchResend"));
    {
        auto *cell = new QWidget;
        cell->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
        auto *layout = new QHBoxLayout(cell);
        layout->setSpacing(2);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_sendSelectAll, 1);
        layout->addWidget(sendInvert, 1);
        layout->addStretch(10);
        sendHeader->setCellWidget(0, 0, cell);
        auto *resendCell = new QWidget;
        resendCell->setStyleSheet(QStringLiteral("QWidget{background:transparent;border:none;}"));
        auto *resendLayout = new QHBoxLayout(resendCell);
        resendLayout->setContentsMargins(0, 0, 0, 0);
        resendLayout->addStretch(1);
        resendLayout->addWidget(batchResend, 0, Qt::AlignRight);
        sendHeader->setCellWidget(0, 4, resendCell);
    }
    m_transferTable = makeTable(5);
    m_transferTable->setObjectName(QStringLiteral("transferTable"));
    m_sendPanel = buildPanel(sendTop, sendHeader, m_transferTable);
    m_sendPanel->setObjectName(QStringLiteral("FileSendWidget"));
    m_sendPanel->setStyleSheet(
        QStringLiteral("#FileSendWidget{background:transparent;border:none;border-bottom:1px solid #334276;}"));

    auto *cancel = new QToolButton;
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setText(tr("取消"));
    cancel->setFont(font);
    cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cancel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cancel->setStyleSheet(QStringLiteral("background:#7682C4;border:none;border-radius:5px;color:#ffffff;"));
    connect(cancel, &QToolButton::clicked, this, &FileSendWidget::onButtonCloseClicked);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->setContentsMargins(0, 0, 40, 0);
    buttonRow->addStretch(822);
    buttonRow->addWidget(cancel, 100);
    buttonRow->addStretch(0);

    auto *body = new QVBoxLayout(bodyWidget());
    body->setSpacing(20);
    body->setContentsMargins(0, 0, 0, 20);
    body->addWidget(m_sendPanel, 8);
    body->addWidget(clientPanel, 8);
    body->addLayout(buttonRow, 1);

    connect(m_clientSelectAll, &QToolButton::clicked, this, &FileSendWidget::clientSelectAllClicked);
    connect(m_sendSelectAll, &QToolButton::clicked, this, &FileSendWidget::sendSelectAllClicked);
    connect(batchSend, &QToolButton::clicked, this, &FileSendWidget::fileBatchSendClicked);
    connect(batchResend, &QToolButton::clicked, this, &FileSendWidget::fileBatchSendOperate);
    const auto invert = [this](QTableWidget *table) {
        for (QCheckBox *box : checkBoxes(table, false))
            box->setChecked(!box->isChecked());
    };
    connect(clientInvert, &QToolButton::clicked, this, [this, invert] { invert(m_clientTable); });
    connect(sendInvert, &QToolButton::clicked, this, [this, invert] { invert(m_transferTable); });

    titleLabel()->setText(tr("接收端选择"));
    QPalette titlePalette = titleLabel()->palette();
    titlePalette.setColor(QPalette::Window, themeColor(2));
    titlePalette.setColor(QPalette::WindowText, themeColor(11));
    titleLabel()->setPalette(titlePalette);
    titleLabel()->setAutoFillBackground(true);
    titleLabel()->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(themeColorHex(2), themeColorHex(11)));
    QPalette bodyPalette = bodyWidget()->palette();
    bodyPalette.setColor(QPalette::Window, QColor(234, 234, 237));
    bodyWidget()->setPalette(bodyPalette);
    bodyWidget()->setAutoFillBackground(true);

    heartBeat *discovery = heartBeat::getInstance();
    discovery->startHeartBeat();
    connect(discovery, &heartBeat::heartBeatStatus, this, &FileSendWidget::heartBeatStatus, Qt::QueuedConnection);
    QTimer::singleShot(500, this, &FileSendWidget::updateSelfIp);

    setWindowModality(Qt::ApplicationModal);
    m_sendPanel->hide();
    fitToItsWindow();

    m_manager = new fileSendManage(this);
    connect(m_manager, &fileSendManage::fileStatus, this, &FileSendWidget::setSendItemStatus, Qt::QueuedConnection);
    connect(m_manager, &fileSendManage::TransferProgress, this, &FileSendWidget::TransferProgress,
            Qt::QueuedConnection);
}

QTableWidget *FileSendWidget::makeTable(int columns)
{
    auto *table = new QTableWidget(0, columns);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // A row taller than the panel (a status with its fault at a large font
    // step) scrolls into sight, not by whole rows.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setShowGrid(false);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setStyleSheet(kTableStyle);
    table->setFont(interfaceFont());
    return table;
}

QToolButton *FileSendWidget::makeIconButton(const QString &icon, const QString &tip)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(30, 30));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}"));
    return button;
}

QCheckBox *FileSendWidget::makeCheckBox()
{
    auto *box = new QCheckBox;
    box->setTristate(false);
    box->setStyleSheet(kCheckBoxStyle);
    return box;
}

QWidget *FileSendWidget::buildPanel(QWidget *topRow, QTableWidget *header, QTableWidget *list)
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(20);
    layout->setContentsMargins(20, 10, 20, 20);
    layout->addWidget(topRow, 1);
    auto *group = new QVBoxLayout;
    group->setSpacing(0);
    group->setContentsMargins(0, 0, 0, 0);
    group->addWidget(header, 1);
    group->addWidget(list, 10);
    layout->addLayout(group, 6);
    list->setSizePolicy(QSizePolicy::Expanding, list->sizePolicy().verticalPolicy());
    return panel;
}

void FileSendWidget::centre()
{
    placeOverItsWindow();
}

void FileSendWidget::fitToItsWindow()
{
    const QRect area = ownerWorkArea(parentWidget());
    m_smallSize = QSize(int(area.width() / 2048.0 * 1200), int(area.height() / 1536.0 * 650));
    m_largeSize = QSize(int(area.width() / 2048.0 * 1200), int(area.height() / 1536.0 * 1100));
    titleLabel()->setFixedHeight(int(area.height() / 1536.0 * 80));
    resize(m_sendPanel->isHidden() ? m_smallSize : m_largeSize);
    centre();
}

void FileSendWidget::setVisible(bool visible)
{
    // Made once at start-up, shown for each file sent.
    setVisibleRefitted(visible, [this] { fitToItsWindow(); });
}

void FileSendWidget::setFiles(QStringList files)
{
    m_files = std::move(files);
}

void FileSendWidget::updateSelfIp()
{
    const QString ip = heartBeat::getInstance()->selfIp;
    setProperty("send_ip", ip);
    if (ip.isEmpty())
        QTimer::singleShot(500, this, &FileSendWidget::updateSelfIp);
}

QString FileSendWidget::sentPath() const
{
    const QFileInfo info(m_files.constFirst());
    return info.absolutePath() + QLatin1Char('/') + info.fileName();
}

void FileSendWidget::iPSearch(QString text)
{
    for (int row = 0; row < m_clientTable->rowCount(); ++row)
        m_clientTable->setRowHidden(row, !m_clientTable->item(row, 0)->text().contains(text, Qt::CaseInsensitive));
}

void FileSendWidget::heartBeatStatus(int status, QString ip, QString hostName)
{
    int row = -1;
    for (int r = 0; r < m_clientTable->rowCount() && row < 0; ++r) {
        if (m_clientTable->item(r, 0)->data(Qt::UserRole).toString() == ip)
            row = r;
    }
    if (status == 0) {
        if (row >= 0)
            m_clientTable->removeRow(row);
        return;
    }
    const QString text = QStringLiteral("%1(%2)").arg(hostName, ip);
    if (row >= 0) {
        QTableWidgetItem *item = m_clientTable->item(row, 0);
        if (item->text() != text) {
            item->setText(text);
            item->setData(Qt::UserRole + 1, hostName);
            if (auto *button = m_clientTable->cellWidget(row, 1)->findChild<QPushButton *>())
                button->setProperty("hostName", hostName);
        }
        return;
    }
    row = m_clientTable->rowCount();
    m_clientTable->insertRow(row);
    QTableWidgetItem *item = tableItem(text);
    item->setData(Qt::UserRole, ip);
    item->setData(Qt::UserRole + 1, hostName);
    m_clientTable->setItem(row, 0, item);
    auto *boxCell = new QWidget;
    auto *boxLayout = new QHBoxLayout(boxCell);
    boxLayout->setContentsMargins(10, 0, 0, 0);
    QCheckBox *box = makeCheckBox();
    boxLayout->addWidget(box);
    boxLayout->addStretch();
    m_clientTable->setCellWidget(row, 0, boxCell);
    connect(box, &QCheckBox::stateChanged, this, &FileSendWidget::clientWidgetCellChanged);
    // The cell's button says it: no text under the button.
    m_clientTable->setItem(row, 1, tableItem(QString()));
    auto *send = new QPushButton(tr("发送"));
    send->setFont(interfaceFont());
    send->setStyleSheet(kPushButtonStyle);
    send->setProperty("ip", ip);
    send->setProperty("hostName", hostName);
    connect(send, &QPushButton::clicked, this, &FileSendWidget::fileSendClicked);
    m_clientTable->setCellWidget(row, 1, buttonCell(send, 2, 3, 2));
}

QList<QCheckBox *> FileSendWidget::checkBoxes(QTableWidget *table, bool shownOnly) const
{
    QList<QCheckBox *> boxes;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (shownOnly && table->isRowHidden(row))
            continue;
        if (QCheckBox *box = checkBoxOf(table, row))
            boxes.append(box);
    }
    return boxes;
}

void FileSendWidget::setSelectAllState(QToolButton *button, bool allSelected)
{
    button->setProperty("State", allSelected);
    button->setIcon(QIcon(allSelected ? QStringLiteral(":/new/prefix1/SelectAll") : QStringLiteral(":/new/prefix1/SelectNone")));
}

void FileSendWidget::flipSelectAll(QToolButton *button, QTableWidget *table, bool shownOnly)
{
    const bool wasAll = button->property("State").toBool();
    // The state follows the boxes once they are set, not while they change.
    const QList<QCheckBox *> boxes = checkBoxes(table, shownOnly);
    for (QCheckBox *box : boxes) {
        const QSignalBlocker quiet(box);
        box->setChecked(!wasAll);
    }
    setSelectAllState(button, !wasAll);
}

void FileSendWidget::selectionChanged(QToolButton *button, QTableWidget *table, bool shownOnly, int state)
{
    bool all = state == Qt::Checked;
    for (QCheckBox *box : checkBoxes(table, shownOnly))
        all = all && box->isChecked();
    setSelectAllState(button, all);
}

void FileSendWidget::clientSelectAllClicked()
{
    flipSelectAll(m_clientSelectAll, m_clientTable, false);
}

void FileSendWidget::clientWidgetCellChanged(int state)
{
    selectionChanged(m_clientSelectAll, m_clientTable, false, state);
}

void FileSendWidget::sendSelectAllClicked()
{
    flipSelectAll(m_sendSelectAll, m_transferTable, true);
}

void FileSendWidget::sendWidgetCellChanged(int state)
{
    selectionChanged(m_sendSelectAll, m_transferTable, true, state);
}

void FileSendWidget::fileSendClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const QString ip = button->property("ip").toString();
    const QString hostName = button->property("hostName").toString();
    if (ip.isEmpty() || m_files.isEmpty())
        return;
    m_manager->addTransfer(sentPath(), ip, hostName);
    for (int row = 0; row < m_clientTable->rowCount(); ++row) {
        if (m_clientTable->item(row, 0)->data(Qt::UserRole).toString() == ip)
            m_clientTable->setRowHidden(row, true);
    }
}

void FileSendWidget::fileBatchSendClicked()
{
    qCDebug(lcQuorShare) << "batch";
    for (int row = 0; row < m_clientTable->rowCount(); ++row) {
        QCheckBox *box = checkBoxOf(m_clientTable, row);
        if (!box || !box->isChecked())
            continue;
        const QString ip = m_clientTable->item(row, 0)->data(Qt::UserRole).toString();
        const QString name = m_clientTable->item(row, 0)->data(Qt::UserRole + 1).toString();
        qCDebug(lcQuorShare) << "batch:" << ip << "," << name;
        if (ip.isEmpty() || m_files.isEmpty())
            return;
        m_manager->addTransfer(sentPath(), ip, name);
        m_clientTable->setRowHidden(row, true);
        box->setChecked(false);
    }
    m_clientSelectAll->setProperty("State", true);
    emit m_clientSelectAll->clicked();
}

int FileSendWidget::transferRow(int transferID) const
{
    for (int row = 0; row < m_transferTable->rowCount(); ++row) {
        if (m_transferTable->item(row, 0)->data(kTransferIdRole).toInt() == transferID)
            return row;
    }
    return -1;
}

QProgressBar *FileSendWidget::sendProgressItem(int row)
{
    qCDebug(lcQuorShare) << "sendProgressItem1";
    QWidget *cell = m_transferTable->cellWidget(row, 3);
    if (cell) {
        qCDebug(lcQuorShare) << "sendProgressItem2";
        if (auto *bar = cell->findChild<QProgressBar *>(QStringLiteral("pBar")))
            return bar;
    }
    cell = new QWidget;
    auto *layout = new QHBoxLayout(cell);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("pBar"));
    bar->setFont(interfaceFont());
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bar->setFixedHeight(22);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->setStyleSheet(kSendingBarStyle);
    bar->hide();
    layout->addWidget(bar);
    m_transferTable->setCellWidget(row, 3, cell);
    return bar;
}

void FileSendWidget::setSendItemStatus(int transferID, FileTransferStatus status, TransferFault fault)
{
    if (m_sendPanel->isHidden()) {
        m_sendPanel->show();
        resize(m_largeSize);
        centre();
    }
    int row = transferRow(transferID);
    qCDebug(lcQuorShare) << "transferID:" << transferID << ",currentRow:" << row;
    if (row < 0) {
        const FileTransferInfo info = m_manager->waitingTransfers().value(transferID);
        row = m_transferTable->rowCount();
        m_transferTable->insertRow(row);
        QTableWidgetItem *receiver = tableItem(QStringLiteral("%1(%2)").arg(info.hostName, info.ip), Qt::AlignRight);
        receiver->setData(kTransferIdRole, transferID);
        m_transferTable->setItem(row, 0, receiver);
        m_transferTable->setItem(row, 1, tableItem(fileInformationText(info.filePath)));
        m_transferTable->setItem(row, 2, tableItem(tr("待发送")));
        m_transferTable->setItem(row, 3, tableItem(QString()));
        m_transferTable->setItem(row, 4, tableItem(QString()));
        auto *action = new QPushButton(tr("发送"));
        action->setObjectName(QStringLiteral("transferAction"));
        action->setFont(interfaceFont());
        action->setStyleSheet(kPushButtonStyle);
        action->setProperty("TransferID", transferID);
        action->hide();
        connect(action, &QPushButton::clicked, this, &FileSendWidget::fileSendOperate);
        m_transferTable->setCellWidget(row, 4, buttonCell(action, 1, 2, 1));
    }
    QProgressBar *bar = sendProgressItem(row);
    auto *action = m_transferTable->cellWidget(row, 4)->findChild<QPushButton *>(QStringLiteral("transferAction"));
    action->setProperty("FileTransferStatus", int(status));
    QTableWidgetItem *statusItem = m_transferTable->item(row, 2);
    statusItem->setData(kStatusRole, int(status));
    const QString reason = status == TransferFailed ? faultText(fault) : QString();
    for (const StatusLook &look : kStatusLooks) {
        if (look.status == status) {
            statusItem->setText(reason.isEmpty() ? tr(look.text)
                                                 : tr("%1(%2)", "a failed transfer's status and its fault")
                                                       .arg(tr(look.text), reason));
            statusItem->setForeground(look.colour);
        }
    }
    statusItem->setToolTip(reason);
    // A status with its fault may wrap: the row as tall as its texts.
    m_transferTable->resizeRowToContents(row);
    m_transferTable->setRowHeight(row, std::max(kRowHeight, m_transferTable->rowHeight(row)));
    QWidget *boxCell = m_transferTable->cellWidget(row, 0);
    if (status == TransferFailed) {
        bar->setStyleSheet(kFailedBarStyle);
        action->setText(tr("重新发送"));
        action->show();
        if (!boxCell) {
            boxCell = new QWidget;
            auto *layout = new QHBoxLayout(boxCell);
            layout->setContentsMargins(10, 0, 0, 0);
            QCheckBox *box = makeCheckBox();
            layout->addWidget(box);
            layout->addStretch();
            connect(box, &QCheckBox::stateChanged, this, &FileSendWidget::sendWidgetCellChanged);
            m_transferTable->setCellWidget(row, 0, boxCell);
        }
        checkBoxOf(m_transferTable, row)->setChecked(false);
    } else {
        if (boxCell)
            m_transferTable->removeCellWidget(row, 0);
        if (status == TransferSent) {
            action->hide();
        } else if (status == TransferWaiting) {
            bar->hide();
            action->setText(tr("取消"));
            action->show();
        } else if (status == TransferSending) {
            bar->setStyleSheet(kSendingBarStyle);
            bar->show();
            action->hide();
        }
    }
    const int filter = m_filter->currentData().toInt();
    m_transferTable->setRowHidden(row, filter != -1 && filter != int(status));
    updateSummary();
}

void FileSendWidget::TransferProgress(int transferID, int progress)
{
    const int row = transferRow(transferID);
    if (row < 0)
        return;
    qCDebug(lcQuorShare) << "TransferProgress:" << row;
    sendProgressItem(row)->setValue(progress);
}

void FileSendWidget::fileSendOperate()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const int id = button->property("TransferID").toInt();
    const int status = button->property("FileTransferStatus").toInt();
    qCDebug(lcQuorShare) << "transferID:" << id;
    if (status == TransferFailed)
        m_manager->resendTransfer(id);
    else if (status == TransferWaiting)
        m_manager->cancelWaitingTransfer(id);
}

void FileSendWidget::fileBatchSendOperate()
{
    qCDebug(lcQuorShare) << "batch";
    for (int row = 0; row < m_transferTable->rowCount(); ++row) {
        QCheckBox *box = checkBoxOf(m_transferTable, row);
        if (m_transferTable->isRowHidden(row) || !box || !box->isChecked())
            continue;
        qCDebug(lcQuorShare) << "batch:" << m_transferTable->item(row, 0)->text();
        auto *action = m_transferTable->cellWidget(row, 4)->findChild<QPushButton *>(QStringLiteral("transferAction"));
        emit action->clicked();
    }
    m_sendSelectAll->setProperty("State", true);
    emit m_sendSelectAll->clicked();
}

void FileSendWidget::transferStatusFiltering(int index)
{
    const int filter = m_filter->currentData().toInt();
    for (int row = 0; row < m_transferTable->rowCount(); ++row)
        m_transferTable->setRowHidden(row, index != 0 && m_transferTable->item(row, 2)->data(kStatusRole).toInt() != filter);
}

void FileSendWidget::updateSummary()
{
    int counts[4] = {0, 0, 0, 0};
    for (int row = 0; row < m_transferTable->rowCount(); ++row) {
        const int status = m_transferTable->item(row, 2)->data(kStatusRole).toInt();
        if (status >= 0 && status < 4)
            ++counts[status];
    }
    m_summary->setText(QStringLiteral("%6:%1 %7:%2 %8:%3 %9:%4 %10:%5")
                           .arg(m_transferTable->rowCount())
                           .arg(counts[TransferSent])
                           .arg(counts[TransferFailed])
                           .arg(counts[TransferWaiting])
                           .arg(counts[TransferSending])
                           .arg(tr("当前总数"), tr("发送成功"), tr("发送失败"), tr("待发送"), tr("发送中")));
}

void FileSendWidget::showEvent(QShowEvent *event)
{
    BaseWindow::showEvent(event);
    for (int row = 0; row < m_clientTable->rowCount(); ++row)
        m_clientTable->setRowHidden(row, false);
    m_clientSelectAll->setProperty("State", true);
    emit m_clientSelectAll->clicked();
}

void FileSendWidget::hideEvent(QHideEvent *event)
{
    BaseWindow::hideEvent(event);
    m_files.clear();
}

void FileSendWidget::onButtonCloseClicked()
{
    const int waiting = int(m_manager->waitingTransfers().size());
    if (waiting <= 1) {
        hide();
        return;
    }
    QMessageBox question(QMessageBox::Question, tr("取消"), tr("当前还有%1个文件未发送,是否取消").arg(waiting - 1),
                         QMessageBox::Yes | QMessageBox::No);
    question.setObjectName(QStringLiteral("FileSendCloseQuestion"));
    question.setDefaultButton(QMessageBox::NoButton);
    if (question.exec() != QMessageBox::Yes)
        return;
    hide();
    m_manager->cancelTransfer();
}
