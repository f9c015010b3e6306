/*
 * Runs the photogate page in a dialog and turns its answer into a record and a result code. Data
 * for the page leaves through jsSignals, returns queued to jsSlots and goes on through the bridge.
 * The page answers by calling SetGDMConfig or closeWindows, which set the result and close the
 * window. The close event ends the event loop in which execGDMConfig waits, and only then are
 * m_config and m_result read.
 */
#include "gdmconfigwidget.h"

#include "pagebridges.h"
#include "dialogs/screenfit.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "web/bridge/localwebpage.h"
#include "web/messages/pagemessages.h"

#include "Telvane.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

GDMConfigWidget::GDMConfigWidget(QWidget *parent) : QDialog(parent), m_config(initialPhotogateConfig())
{
    setObjectName(QStringLiteral("GDMConfigWidget"));
    // The page is local: the program's proxy setting stays as it is.
    m_view = new QWebEngineView(this);
    connect(this, &GDMConfigWidget::jsSignals, this, &GDMConfigWidget::jsSlots, Qt::QueuedConnection);
    connect(m_view, &QWebEngineView::loadFinished, this, &GDMConfigWidget::webLoadFinished, Qt::QueuedConnection);

    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("html/high_physics"));
    auto *page = new LocalWebPage(folder, QWebEngineProfile::defaultProfile(), this);
    m_bridge = new PhotogateBridge(this);
    // Without a bridge the new page is dropped and the view goes on with its own default page, so
    // the address still loads but the page cannot call the dialog.
    if (attachPageBridge(page, m_bridge))
        m_view->setPage(page);
    else
        delete page;

    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    QUrl address = QUrl::fromLocalFile(folder + QStringLiteral("/index.html"));
    address.setFragment(QStringLiteral("/SetGDM"));
    m_view->load(address);
    // The settings belong to the view's current page, so this has to come after setPage().
    m_view->settings()->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

GDMConfigWidget::~GDMConfigWidget() = default;

QObject *GDMConfigWidget::bridge() const
{
    return m_bridge;
}

int GDMConfigWidget::execGDMConfig(QWidget *parent, setGDM *result)
{
    auto *dialog = new GDMConfigWidget(parent);
    // Modality takes effect when a window is shown, so it is set before showWithinWorkArea().
    dialog->setWindowModality(Qt::WindowModal);
    // 1024 × 768, smaller where the work area cannot hold that with the
    // title bar (a 1366 × 768 laptop): the title bar and its close button on
    // the screen.
    showWithinWorkArea(dialog, QSize(1024, 768), parent);
    auto *loop = new QEventLoop(dialog);
    // closeEvent() finds the loop through this pointer; without it exec() would not return on
    // close.
    dialog->m_loop = loop;
    loop->exec();

    *result = dialog->m_config;
    for (const GDMLabelInfo &label : result->configInfos) {
        qCDebug(lcQuorWeb) << label.className.c_str() << label.className.c_str() << label.caption.c_str()
                           << label.varname.c_str() << label.unitname.c_str();
    }
    const int code = dialog->m_result;
    dialog->deleteLater();
    return code;
}

void GDMConfigWidget::closeEvent(QCloseEvent *event)
{
    // The pointer is null when the dialog is shown without execGDMConfig(); closing then has no
    // loop to end.
    if (m_loop)
        m_loop->exit(0);
    event->accept();
}

void GDMConfigWidget::closeWindows()
{
    m_result = 0;
    close();
}

void GDMConfigWidget::getSystemInfo()
{
    loadUpSystemInfo();
}

void GDMConfigWidget::webLoadFinished(bool ok)
{
    if (!ok)
        return;
    // Both messages wait 500 ms after a successful load, system information first; a request
    // through getSystemInfo() is answered without that wait.
    delayCall(this, 500, [this] {
        loadUpSystemInfo();
        updateGDMInfo();
    });
}

void GDMConfigWidget::jsSlots(const QString &function, const QString &json)
{
    m_bridge->send(function, json);
}

void GDMConfigWidget::loadUpSystemInfo()
{
    const int connectType = Telvane::getDataLoggerCommunication()->getCommType();
    const QJsonObject info = systemInformation(SystemInfoOwner::PhotogateDialog, currentSystemInfoSource(connectType));
    emit jsSignals(QStringLiteral("loadUpSystemInfo"), indentedJson(info));
}

void GDMConfigWidget::updateGDMInfo()
{
    Telvane *facade = Telvane::getDataLoggerCommunication();
    const std::map<int, RealSensorInfo> sensors = facade->getCurrentAllSensorInfo();
    // A logger named "A" with a photogate on channel 2 is listed as "A:通道2".
    const QJsonArray list = photogateList(sensors, facade->getCurrentConnectDevice(), tr("%1:通道%2"));
    emit jsSignals(QStringLiteral("updateGDMInfo"), indentedJson(list));
}

void GDMConfigWidget::SetGDMConfig(const QJsonObject &gdmInfo)
{
    m_config = photogateConfigFromPage(gdmInfo);
    for (const GDMLabelInfo &label : m_config.configInfos) {
        for (const GDMParamInfo &param : label.paramList)
            qCDebug(lcQuorWeb) << "SetGDMConfigvalue:" << param.value;
    }
    // Both codes differ from 0, which stays the sign of a dialog closed without an answer.
    m_result = m_config.isAtoB ? 2 : 1;
    close();
}
