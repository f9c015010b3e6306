/*
 * Builds a modal window over the receive records, in one of two layouts picked by whether a file
 * path was given. The constructor styles the title, then has one builder fill a table from the
 * shared record store and hand it to a common layout step that adds the closing button. The path
 * is set before either builder runs and decides both the content and the window size. Nothing is
 * written back to the records.
 */
#include "receiverecordwidget.h"

#include "settings/fileviews/sharenames.h"

#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "dialogs/screenfit.h"
#include "shell/base/logcategories.h"
#include "shell/base/receiverecords.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The row lines come from the border-bottom of the items here, since makeTable turns the table's
// own grid off.
const QString kTableStyle = QStringLiteral(
    "QTableWidget{background:#ffffff;border:none;color:#3F4D9B;}"
    "QTableWidget::item{padding-left:5px;padding-right:5px;border:none;border-bottom:2px solid #D8D8D8;}"
    "QHeaderView::section{background:#ffffff;color:#3F4D9B;border:none;border-bottom:2px solid #D8D8D8;}"
    "QScrollBar:vertical{width:8px;background:transparent;border-radius:4px;}"
    "QScrollBar::handle:vertical{background:rgb(183,195,195);border-radius:4px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}");

QFont textFont(int points)
{
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(points)));
    return font;
}

QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// The size is read from disk at display time, not from the record, so a file since moved or
// deleted counts as 0 bytes. The clamp keeps a negative size from wrapping to a huge unsigned
// number.
QString fileSizeText(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    qCDebug(lcQuorShare) << "fileSize:" << size;
    return shareSizeText(quint64(qMax<qint64>(size, 0)));
}

} // namespace

// The window lives on the stack: runModal blocks until it is closed, and it is destroyed on
// return.
void ReceiveRecordWidget::showRecord(QString filePath, QWidget *)
{
    ReceiveRecordWidget window(std::move(filePath));
    window.runModal();
}

ReceiveRecordWidget::ReceiveRecordWidget(QString filePath, QWidget *parent)
    : BaseWindow(parent), m_FilePath(std::move(filePath))
{
    setObjectName(QStringLiteral("AuthenticationBox"));
    MaskWidget::instance()->addDialogName(QStringLiteral("AuthenticationBox"));
    titleLabel()->setText(tr("接收记录"));
    titleLabel()->setFont(textFont(20));
    titleLabel()->setContentsMargins(0, 20, 0, 0);
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), themeColor(2));

    // Just one builder may run, because each ends in arrange(), which installs the body's layout,
    // and a widget takes only one.
    if (m_FilePath.isEmpty())
        buildList();
    else
        buildSingle();

    const QRect area = ownerWorkArea(parent);
    const bool list = m_FilePath.isEmpty();
    // Sizes are shares of a 2048 x 1536 work area: on 1920 x 1080 the list is 656 x 421, fractions
    // cut off.
    resize(int(area.width() / 2048.0 * (list ? 700 : 500)), int(area.height() / 1536.0 * (list ? 600 : 400)));
    placeOverItsWindow();
}

// The table is returned without a parent; arrange() gives it one through the layout.
QTableWidget *ReceiveRecordWidget::makeTable(int rows, int columns)
{
    auto *table = new QTableWidget(rows, columns);
    table->setObjectName(QStringLiteral("recordTable"));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->verticalHeader()->hide();
    table->setFrameShape(QFrame::NoFrame);
    table->setStyleSheet(kTableStyle);
    table->setFont(textFont(12));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

// Each pair is a widget and its stretch factor; a null widget stands for empty space of that
// weight. The widgets pass to the body once the layouts are joined to it.
void ReceiveRecordWidget::arrange(QList<QPair<QWidget *, int>> column)
{
    auto *ok = new QPushButton(tr("确定"));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setFont(textFont(18));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(ok);

    auto *inner = new QVBoxLayout;
    inner->setSpacing(10);
    for (const auto &[widget, stretch] : column) {
        if (widget)
            inner->addWidget(widget, stretch);
        else
            inner->addStretch(stretch);
    }
    inner->addLayout(buttonRow, 1);
    auto *outer = new QHBoxLayout(bodyWidget());
    outer->setContentsMargins(0, 10, 0, 10);
    outer->addStretch(33);
    outer->addLayout(inner, 676);
    outer->addStretch(33);
}

void ReceiveRecordWidget::buildList()
{
    // The map iterates in key order, not by time, hence the sort once all rows are in.
    const QMap<QString, FileRecordStruct> records = receiveRecordList();
    auto *count = new QLabel(tr("接收成功%1个文件").arg(records.size()));
    count->setObjectName(QStringLiteral("countLabel"));
    count->setFont(textFont(12));
    count->setStyleSheet(QStringLiteral("color:#ffffff;background:transparent;"));

    QTableWidget *table = makeTable(0, 3);
    table->setHorizontalHeaderLabels({tr("机器名"), tr("文件信息"), tr("接收时间")});
    for (const FileRecordStruct &record : records) {
        const int row = table->rowCount();
        table->insertRow(row);
        qCDebug(lcQuorShare) << "FileRecordStruct" << record.filePath;
        table->setItem(row, 0, centredItem(record.hostName));
        table->setItem(row, 1, centredItem(QStringLiteral("%1(%2)").arg(QFileInfo(record.filePath).baseName(),
                                                                       fileSizeText(record.filePath))));
        table->setItem(row, 2, centredItem(record.toa));
    }
    // Cells sort as text, which matches time order because times are stored as "yyyy-MM-dd hh:mm":
    // "2024-10-02 09:00" ranks above "2024-09-30 18:00".
    table->sortItems(2, Qt::DescendingOrder);
    arrange({{count, 1}, {table, 8}, {nullptr, 1}});
}

void ReceiveRecordWidget::buildSingle()
{
    QTableWidget *table = makeTable(4, 2);
    table->horizontalHeader()->hide();
    // The hidden header still sets the row heights, so the four rows share the table's height.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The order here must match the rows filled below. QT_TR_NOOP only marks the texts for
    // translation; tr() looks them up in the loop.
    const char *labels[] = {QT_TR_NOOP("机器名"), QT_TR_NOOP("文件名称"), QT_TR_NOOP("接收时间"), QT_TR_NOOP("文件大小")};
    for (int row = 0; row < 4; ++row)
        table->setItem(row, 0, centredItem(tr(labels[row])));
    qCDebug(lcQuorShare) << "m_FilePath:" << m_FilePath;
    bool found = false;
    const FileRecordStruct record = receiveRecords(m_FilePath, found);
    // Without a record for the path, the labels stay and the value column is left blank.
    if (found) {
        table->setItem(0, 1, centredItem(record.hostName));
        table->setItem(1, 1, centredItem(QFileInfo(record.filePath).completeBaseName()));
        table->setItem(2, 1, centredItem(record.toa));
        table->setItem(3, 1, centredItem(fileSizeText(record.filePath)));
    }
    arrange({{nullptr, 1}, {table, 10}, {nullptr, 1}});
}
