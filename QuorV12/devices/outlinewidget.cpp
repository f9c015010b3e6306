/*
 * Shows the experiments stored on a logger beside the documents already exported from it, and
 * moves the former to the latter. Requests go out through the facade and the answers come back as
 * signals, which add rows or deliver the data of an export. An export runs from exportExp() to
 * endExport(), with sampling stopped in between; m_pending marks that a read-out is awaited, and
 * m_exportNumber ties each timeout to its own export. Rows carry their record or file path as item
 * data, from which the button actions work.
 */
#include "outlinewidget.h"

#include "collection/document/experimentdocumentfile.h"
#include "collection/document/offlineexperimentdocument.h"
#include "deviceslog.h"
#include "dialogs/accessiblewidgets.h"
#include "dialogs/backgroundwork.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/savedatainfomessagebox.h"
#include "infodialogwidget.h"
#include "shell/base/delaycall.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include "Telvane.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The last part of a described path, with either kind of slash as separator: "a/b\c" gives "c". An
// experiment without a description is labelled by its number instead.
QString experimentLabel(const completeOffLineExpInfo &info)
{
    const QString name = QString::fromStdString(info.description.describe);
    if (name.isEmpty())
        return outLineWidget::tr("离线实验") + QLatin1Char('_') + QString::number(info.description.expNumber);
    return name.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
}

// The button starts disabled because nothing is selected yet; getCurrentSelectedExp1() and
// getCurrentSelectedExp2() enable it later.
QToolButton *barButton(const QString &text, const QString &disabledStyle)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setEnabled(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setStyleSheet(QStringLiteral("QToolButton{background-color:#6584EC;color:white;border-radius:5px;}"
                                         "QToolButton:disabled{%1}").arg(disabledStyle));
    return button;
}

const QString deleteDisabled = QStringLiteral("background-color:#262E5E;color:#868E96;");
const QString actionDisabled = QStringLiteral("background-color:#C5C5C5;");

} // namespace

// Members are initialised in the order the class declares them, so m_exportButton must stay
// declared before m_loadingLabel, which takes it as its parent.
outLineWidget::outLineWidget(QWidget *parent)
    : QWidget(parent),
      m_facade(Telvane::getDataLoggerCommunication()),
      m_deviceList(new QListWidget),
      m_documentList(new QListWidget),
      m_deleteExperimentButton(barButton(tr("删除"), deleteDisabled)),
      m_exportButton(barButton(tr("导出"), actionDisabled)),
      m_deleteDocumentButton(barButton(tr("删除"), deleteDisabled)),
      m_openButton(barButton(tr("打开"), actionDisabled)),
      m_loadingLabel(new QLabel(m_exportButton)),
      m_loadingMovie(new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this)),
      m_infoDialog(new infoDialogWidget)
{
    m_deviceList->setObjectName(QStringLiteral("qList1"));
    m_documentList->setObjectName(QStringLiteral("list2"));
    exposeRowWidgets(m_deviceList);
    exposeRowWidgets(m_documentList);
    m_deleteExperimentButton->setObjectName(QStringLiteral("deleteExperimentButton"));
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_deleteDocumentButton->setObjectName(QStringLiteral("deleteDocumentButton"));
    m_openButton->setObjectName(QStringLiteral("openButton"));

    // A layout inside the button itself puts the loading animation at its left edge, while the
    // button goes on drawing its own text.
    auto *exportLayout = new QHBoxLayout(m_exportButton);
    exportLayout->setSpacing(0);
    exportLayout->setContentsMargins(0, 0, 0, 0);
    exportLayout->addWidget(m_loadingLabel);
    exportLayout->addStretch();
    m_loadingLabel->setStyleSheet(QStringLiteral("background:transparent;padding-left:5px;"));
    m_loadingLabel->setMovie(m_loadingMovie);
    m_loadingLabel->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 40, 0, 40);
    layout->addStretch(77);
    layout->addWidget(buildPanel(tr("设备"), m_deviceList, m_deleteExperimentButton, m_exportButton, 175), 679);
    layout->addStretch(37);
    layout->addWidget(buildPanel(tr("本地实验"), m_documentList, m_deleteDocumentButton, m_openButton, 165), 679);
    layout->addStretch(37);
    m_infoDialog->hide();

    // String-based connects are resolved at run time, so a changed signal or slot signature
    // compiles and shows up only in this result. If the first connect fails, the second is not
    // attempted.
    const bool reports =
        connect(m_facade, SIGNAL(updateCompleteOffLineExp_SIGNAL(completeOffLineExpInfo)), this,
                SLOT(updateCompleteOffLineExp(completeOffLineExpInfo)), Qt::QueuedConnection) &&
        // Not queued: a queued delivery copies the whole experiment (the
        // facade emits it from its own queued call, never inside a request).
        connect(m_facade, SIGNAL(updateDataLoggerDataOffLine_SIGNAL(OFFLINEEXPDATA)), this,
                SLOT(updateDataLoggerDataOffLine(OFFLINEEXPDATA)));
    if (!reports)
        qCWarning(lcDevices) << "outLineWidget: the facade's offline reports are not connected";
    // Queued, so the slot reads the selection from the event loop, after the code that changed it
    // has returned.
    connect(m_deviceList, &QListWidget::itemSelectionChanged, this, &outLineWidget::getCurrentSelectedExp1,
            Qt::QueuedConnection);
    connect(m_documentList, &QListWidget::itemSelectionChanged, this, &outLineWidget::getCurrentSelectedExp2,
            Qt::QueuedConnection);
    connect(m_deleteExperimentButton, &QToolButton::clicked, this, &outLineWidget::delete1);
    connect(m_exportButton, &QToolButton::clicked, this, &outLineWidget::exportExp);
    connect(m_deleteDocumentButton, &QToolButton::clicked, this, &outLineWidget::delete2);
    connect(m_openButton, &QToolButton::clicked, this, &outLineWidget::openExp);
    connect(m_infoDialog, &infoDialogWidget::closeInfoDialog, this, &outLineWidget::closeInfoDialog,
            Qt::QueuedConnection);
}

outLineWidget::~outLineWidget()
{
    // The dialog was created without a parent to be a window of its own, so Qt does not delete it
    // along with this page.
    delete m_infoDialog;
}

// Builds one half of the page: title and list in an inner area, the two buttons in a bar below.
// The widgets are created without parents and get them from the layouts; the returned panel must
// be put into a layout by the caller. barStretch is the bar's share of the height against 1070 for
// the area.
QWidget *outLineWidget::buildPanel(const QString &title, QListWidget *list, QToolButton *left, QToolButton *right,
                                   int barStretch)
{
    auto *panel = new QWidget;
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("background-color:#262E5E;border-radius:10px;"));
    auto *area = new QWidget;
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("background-color:#20264A;border-radius:10px;"));
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("panelTitle"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("color:white;background-color:#6584EC;"));
    list->setFocusPolicy(Qt::NoFocus);
    list->setStyleSheet(QStringLiteral("QListWidget{border:1px dashed #6584EC;}"
                                       "QListWidget::item{border-bottom:1px solid #343E77;}"
                                       "QListWidget::item:selected{background:#343E77;}"));
    auto *areaLayout = new QVBoxLayout(area);
    areaLayout->setSpacing(0);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(titleLabel, 60);
    areaLayout->addWidget(list, 1010);

    auto *bar = new QHBoxLayout;
    bar->addStretch(100);
    bar->addWidget(left, 200);
    bar->addStretch(100);
    bar->addWidget(right, 200);
    bar->addStretch(100);
    // Stretches of 1, 2 and 1 give the buttons the middle half of the bar's height.
    auto *barHolder = new QVBoxLayout;
    barHolder->addStretch(1);
    barHolder->addLayout(bar, 2);
    barHolder->addStretch(1);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(20, 0, 20, 0);
    panelLayout->addStretch(51);
    panelLayout->addWidget(area, 1070);
    panelLayout->addLayout(barHolder, barStretch);
    return panel;
}

// Makes the content of a list row: the text on the left and an information button on the right.
// The button is handed back through `button`, which must not be null, so that the caller can
// attach data and a slot to it.
QWidget *outLineWidget::rowWidget(const QString &objectName, const QString &text, QToolButton **button)
{
    auto *row = new QWidget;
    row->setObjectName(objectName);
    // The selector by object name keeps the transparent background from being inherited by the
    // label and the button.
    row->setStyleSheet(QStringLiteral("#%1{background:transparent;}").arg(objectName));
    auto *label = new QLabel(text);
    label->setFont(QFont(uiFontFamily, 12));
    label->setStyleSheet(QStringLiteral("color:white;"));
    auto *detail = new QToolButton;
    detail->setIcon(QIcon(QStringLiteral(":/new/prefix1/icon/tip.png")));
    detail->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
    detail->setAccessibleName(tr("详情"));
    detail->setToolTip(tr("详情"));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(39);
    layout->addWidget(label, 200);
    layout->addStretch(308);
    layout->addWidget(detail, 35);
    layout->addStretch(23);
    *button = detail;
    return row;
}

QString outLineWidget::documentFolder()
{
    // The closing slash is needed: refreshLocalDocuments() appends the file name directly to this
    // path.
    return storedDataFolder() + QStringLiteral("/OffLineExp/");
}

void outLineWidget::readDeviceExperiments()
{
    if (currentLogger.deviceMac.empty())
        return;
    // Cleared before the request, because the answers arrive one experiment at a time and
    // updateCompleteOffLineExp() only appends. Without this a second reading would list everything
    // twice.
    m_deviceList->clear();
    m_facade->readCompleteOffLineExp(currentLogger.deviceMac);
}

void outLineWidget::updateCompleteOffLineExp(completeOffLineExpInfo info)
{
    QToolButton *detail = nullptr;
    QWidget *row = rowWidget(QStringLiteral("widget1"), experimentLabel(info), &detail);
    // The record is stored twice: on the button for showExpDetail(), which knows only its sender,
    // and on the item for delete1() and exportExp(), which start from the current row.
    detail->setProperty("Data", QVariant::fromValue(info));
    connect(detail, &QToolButton::clicked, this, &outLineWidget::showExpDetail);
    auto *item = new QListWidgetItem(m_deviceList);
    item->setSizeHint(QSize(0, 40));
    item->setData(Qt::UserRole, QVariant::fromValue(info));
    setRowWidget(m_deviceList, item, row, experimentLabel(info));
}

void outLineWidget::refreshLocalDocuments()
{
    // Cleared before the folder is checked, so a missing folder leaves an empty list and not the
    // old rows.
    m_documentList->clear();
    qCDebug(lcDevices) << "本地实验刷新1";
    const QString folder = documentFolder();
    const QDir dir(folder);
    if (!dir.exists())
        return;
    qCDebug(lcDevices) << "本地实验刷新2";
    // The exports of this page are named with a year-first time stamp, so sorting by name also
    // puts them in order of time.
    const QStringList names =
        dir.entryList({QStringLiteral("*.sorv")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        QToolButton *unused = nullptr;
        QWidget *row = rowWidget(QStringLiteral("widget2"), name, &unused);
        auto *item = new QListWidgetItem(m_documentList);
        item->setSizeHint(QSize(0, 40));
        // The full path, which delete2() and openExp() use as it stands.
        item->setData(Qt::UserRole, folder + name);
        setRowWidget(m_documentList, item, row, name);
    }
}

void outLineWidget::getCurrentSelectedExp1()
{
    const bool selected = !m_deviceList->selectedItems().isEmpty();
    m_deleteExperimentButton->setEnabled(selected);
    m_exportButton->setEnabled(selected);
}

void outLineWidget::getCurrentSelectedExp2()
{
    const bool selected = !m_documentList->selectedItems().isEmpty();
    m_deleteDocumentButton->setEnabled(selected);
    m_openButton->setEnabled(selected);
}

void outLineWidget::delete1()
{
    const QListWidgetItem *item = m_deviceList->currentItem();
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    // A copy of the record, so it stays valid even if the list is refilled and the item deleted
    // while the question is open.
    const auto info = item->data(Qt::UserRole).value<completeOffLineExpInfo>();
    // The experiment is gone from the logger for good: ask first.
    if (MyMessageBox::exec(this, tr("提示"), tr("确定删除设备中的离线实验“%1”吗？").arg(experimentLabel(info)), 0,
                           1) != 1)
        return;
    readOfflineDataInfo request;
    request.expNumber = info.description.expNumber;
    // Taken from the record and not from currentLogger, so the request goes to the logger that
    // reported the experiment.
    request.deviceMac = info.dataLoggerInfo.deviceMac;
    m_facade->deleteOffLineExpData(request);
    // The row is not removed here. The list is read again after 300 ms and then shows what the
    // logger still reports.
    delayCall(this, 300, [this] { readDeviceExperiments(); });
}

void outLineWidget::delete2()
{
    const QListWidgetItem *item = m_documentList->currentItem();
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    const QString path = item->data(Qt::UserRole).toString();
    qCDebug(lcDevices) << "fileName:" << path;
    if (!QFileInfo(path).isFile())
        return;
    QFile::remove(path);
    // Read from the folder again, so a file that could not be removed stays in the list.
    refreshLocalDocuments();
}

void outLineWidget::openExp()
{
    const QListWidgetItem *item = m_documentList->currentItem();
    if (item && item->data(Qt::UserRole).isValid())
        emit openOffLineExp(item->data(Qt::UserRole).toString());
}

// Starts an export and returns at once. The read-out arrives later in
// updateDataLoggerDataOffLine(), or exportTimedOut() gives up on it; both finish through
// endExport().
void outLineWidget::exportExp()
{
    const QListWidgetItem *item = m_deviceList->currentItem();
    if (!item || !item->data(Qt::UserRole).isValid())
        return;
    // One read-out at a time: the logger answers one request after the other.
    if (m_pending)
        return;
    const auto info = item->data(Qt::UserRole).value<completeOffLineExpInfo>();
    qCDebug(lcDevices) << "exportExp::679";
    m_exportTexts = saveDataInfoMessageBox::create(this);
    // With two texts or fewer the export ends here, before the animation, the pending mark or the
    // stop of sampling, so nothing has to be undone.
    if (m_exportTexts.size() <= 2)
        return;
    qCDebug(lcDevices) << "exportExp::686";
    startLoading();
    m_exporting = info;
    m_pending = true;
    // The timers are not cancelled, so each carries the number of its export. If export 1 ends
    // after 10 s and export 2 starts at 20 s, the timer of export 1 still fires at 60 s, finds 1
    // instead of 2 and does nothing.
    const int exportNumber = ++m_exportNumber;
    // Sampling stops first and the read request follows 500 ms later; endExport() switches
    // sampling on again.
    m_facade->stopCollect(std::string());
    delayCall(this, 500, [this, info] {
        m_facade->readOffLineExpData(info);
        qCDebug(lcDevices) << "exportExp::691" << "读取离线实验数据";
    });
    // Counted from now, so it includes the 500 ms before the request: the default of 60000 ms
    // leaves 59500 ms for the read-out.
    delayCall(this, m_exportTimeoutMs, [this, exportNumber] { exportTimedOut(exportNumber); });
}

void outLineWidget::startLoading()
{
    m_loadingLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Taken at each start, because the button's height follows the layout of the page.
    const int side = m_exportButton->height() / 2;
    m_loadingMovie->setScaledSize(QSize(side, side));
    m_loadingLabel->show();
    m_loadingMovie->start();
}

bool outLineWidget::isLoading() const
{
    // isHidden() looks at the label's own state, so this holds even while the page itself is not
    // on screen; isVisible() would then be false.
    return !m_loadingLabel->isHidden();
}

void outLineWidget::endExport()
{
    m_pending = false;
    m_loadingMovie->stop();
    m_loadingLabel->hide();
    m_facade->startContinuouslyCollect({});
}

void outLineWidget::exportTimedOut(int exportNumber)
{
    // Nothing to do if the read-out has come in meanwhile or the timer belongs to an earlier
    // export.
    if (!m_pending || exportNumber != m_exportNumber)
        return;
    qCDebug(lcDevices) << "outLineWidget: no read-out of experiment" << m_exporting.description.expNumber;
    // Before the message, so that the animation stops and sampling resumes without waiting for the
    // user to close it.
    endExport();
    MyMessageBox::exec(this, tr("提示"), tr("离线实验数据读取超时，请重试"));
}

void outLineWidget::updateDataLoggerDataOffLine(const OFFLINEEXPDATA &expData)
{
    // Only the read-out that this page asked for ends its export; data of
    // other loggers or experiments (an offline record file opened elsewhere)
    // are not its business.
    if (!m_pending || expData.dataLoggerInfo.deviceMac != m_exporting.dataLoggerInfo.deviceMac ||
        expData.expNumber != m_exporting.description.expNumber)
        return;
    // Made into a document and written off the window's thread; the read-out
    // is in: it no longer times out, nor is it taken twice, meanwhile.
    m_pending = false;
    // Milliseconds keep the names of successive exports apart, and hyphens stand in the time
    // because Windows allows no colon in file names.
    const QString name = QStringLiteral("offLineExp") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz"));
    // Tells three results apart: no document could be made (`document` false), made but not
    // written (`path` empty, `error` says why), and written.
    struct Written
    {
        bool document = false;
        QString path;
        QString error;
    };
    // Everything is captured by value and `this` is not, so the work touches no widget; the guide
    // address and the folder are read before it starts.
    const Written written = waitOffThread<Written>(
        [expData, texts = m_exportTexts, guide = documentGuideAddress(), folder = documentFolder(), name] {
            Written w;
            const std::optional<ExperimentDocument> document = offlineExperimentDocument(expData, texts, guide);
            w.document = document.has_value();
            if (document)
                w.path = writeExperimentDocument(folder, name, *document, &w.error);
            return w;
        });
    // Comes before the results are looked at, so sampling resumes whichever of them it is.
    endExport();
    if (!written.document)
        return;
    refreshLocalDocuments();
    if (written.path.isEmpty())
        MyMessageBox::exec(this, tr("提示"), tr("离线实验保存失败：%1").arg(written.error));
}

QString outLineWidget::saveExperimentDocument(const QString &name, const ExperimentDocument &document, QString *error)
{
    return writeExperimentDocument(documentFolder(), name, document, error);
}

void outLineWidget::showExpDetail()
{
    qCDebug(lcDevices) << "显示窗口";
    // The clicked button is found through sender(), so this works only as a slot; called directly
    // it finds no button and returns.
    const auto *button = qobject_cast<const QToolButton *>(sender());
    if (!button || !button->property("Data").isValid())
        return;
    const auto info = button->property("Data").value<completeOffLineExpInfo>();
    const offLineExpDescription &d = info.description;
    const QString line = QStringLiteral("%1    %2");
    // A frequency above 0 is looked up in the table of interval texts; otherwise the recorded
    // value itself is shown, so 0.5 appears as "0.5".
    const QString interval = d.frequency > 0 ? samplingIntervalTexts.value(int(d.frequency))
                                             : QString::number(double(d.recordValue), 'g');
    // Both values go into one arg() call, which fills the two places together; a "%1" inside a
    // value is therefore not replaced.
    const QStringList lines = {
        line.arg(tr("编号"), QString::number(d.expNumber)),
        line.arg(tr("开始时间"), isNoRecordTime(d.startTime) ? QString() : QString::fromStdString(d.startTime)),
        line.arg(tr("持续时间"), QString::fromStdString(d.duration)),
        line.arg(tr("频率"), interval),
    };
    qCDebug(lcDevices) << "离线实验信息采集间隔" << d.recordValue;
    // One dialog serves all rows: its lines are replaced before it is shown, and a click on
    // another row while it is open changes its content.
    m_infoDialog->setLines(lines);
    m_infoDialog->show();
}

void outLineWidget::closeInfoDialog()
{
    qCDebug(lcDevices) << "关闭窗口";
    m_infoDialog->hide();
}
