/*
 * Shows the special-experiments page and opens what the user picks there. After a load, the system
 * information and the experiment list go to the page through jsSignals, the queued jsSlots and the
 * bridge. A picked id comes back to SelectExperimentInfo, which tries the experiment managers in a
 * fixed order and then the experiment's own web page. Main window visibility is requested by
 * signal: hidden for an experiment, shown again when its close signal arrives.
 */
#include "specialusewidget.h"

#include "launcherbridge.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/screenfit.h"
#include "shell/base/delaycall.h"
#include "shell/base/logcategories.h"
#include "web/bridge/localwebpage.h"
#include "web/messages/pagemessages.h"
#include "web/messages/specialexperimentlist.h"
#include "web/qwebexperimentview.h"

#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"

#include "Telvane.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

SpecialUseWidget::SpecialUseWidget(QWidget *parent) : QWidget(parent)
{
    m_view = new QWebEngineView(this);
    connect(m_view, &QWebEngineView::loadFinished, this, &SpecialUseWidget::webLoadFinished, Qt::QueuedConnection);
    // Queued, so a message is handed to the bridge from the event loop and not inside the function
    // that emitted it.
    connect(this, &SpecialUseWidget::jsSignals, this, &SpecialUseWidget::jsSlots, Qt::QueuedConnection);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(palette);
    setAutoFillBackground(true);

    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("html/high_physics"));
    auto *page = new LocalWebPage(folder, QWebEngineProfile::defaultProfile(), this);
    m_bridge = new LauncherBridge(this);
    // If the bridge cannot be attached, the view keeps its default page: the file still loads, but
    // picks do not reach the launcher.
    if (attachPageBridge(page, m_bridge))
        m_view->setPage(page);
    else
        delete page;

    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    // Kept because SelectExperimentInfo() compares an experiment's path with it to recognise this
    // very page.
    m_pageFile = folder + QStringLiteral("/index.html");
    qCDebug(lcQuorWeb) << m_pageFile;
    m_view->load(QUrl::fromLocalFile(m_pageFile));
    m_view->settings()->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    // Set on the page and not the view, so it must follow setPage(), or it would colour a page
    // about to be replaced.
    m_view->page()->setBackgroundColor(QColor(255, 255, 255));
}

QObject *SpecialUseWidget::bridge() const
{
    return m_bridge;
}

void SpecialUseWidget::jsSlots(const QString &function, const QString &json)
{
    m_bridge->send(function, json);
}

void SpecialUseWidget::webLoadFinished(bool ok)
{
    if (!ok)
        return;
    loadUpSystemInfo();
    loadProprietaryExperimentList();
}

void SpecialUseWidget::getSystemInfo()
{
    // The answer to the page's request is put off by 100 ms, while webLoadFinished() sends the
    // same message at once.
    delayCall(this, 100, [this] { loadUpSystemInfo(); });
}

void SpecialUseWidget::loadUpSystemInfo()
{
    const int connectType = Telvane::getDataLoggerCommunication()->getCommType();
    const QJsonObject info = systemInformation(SystemInfoOwner::Launcher, currentSystemInfoSource(connectType));
    emit jsSignals(QStringLiteral("loadUpSystemInfo"), indentedJson(info));
}

void SpecialUseWidget::loadProprietaryExperimentList()
{
    const QString path = specialExperimentListPath();
    const std::optional<QJsonArray> rows = readSpecialExperimentList(path);
    // The program ships its list: one that gives no experiment is damaged,
    // and the page would show none without a word. Told once, without
    // holding up the page.
    if ((!rows || rows->isEmpty()) && !m_listUnreadTold) {
        m_listUnreadTold = true;
        qCWarning(lcQuorWeb) << "the special experiments list gives no experiment:" << path;
        MyMessageBox::exec(this, tr("提示"),
                           tr("无法读取专用实验列表 %1（文件缺失、为空或已损坏），专用页面将不显示实验。请重新安装本软件。")
                               .arg(QDir::toNativeSeparators(path)),
                           0, 0, QSize(600, 300), false);
    }
    // An unreadable list sends nothing to the page; a readable list without rows goes on and sends
    // an empty array.
    if (!rows)
        return;
    // The rows are kept as listed, while the page gets the converted ones from
    // shownExperimentRows(). webExperimentPath() works from the listed texts, so the two must not
    // be swapped.
    for (const QJsonValue &row : *rows)
        m_experiments.insert(row.toObject().value("experimentID").toString().toInt(), row.toObject());
    emit jsSignals(QStringLiteral("uploadTheProprietaryExperimentDirectory"), indentedJson(shownExperimentRows(*rows)));
}

QString SpecialUseWidget::webExperimentPath(int id) const
{
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide. An id not in the list passes an empty row.
    const QString path = ::webExperimentPath(m_experiments.value(id), id, QDir::current().absolutePath());
    qCDebug(lcQuorWeb) << "expID:" << id << "getExpPath:" << path;
    return path;
}

void SpecialUseWidget::followManager(QObject *manager, bool relayScreenshots)
{
    // Connected by name because the managers arrive here as plain QObject pointers; a misspelt
    // signal shows up only at run time. Without the unique flag, a manager used for three launches
    // would report one close three times.
    connect(manager, SIGNAL(closeSignals()), this, SLOT(experimentClosed()), Qt::UniqueConnection);
    if (relayScreenshots) {
        connect(manager, SIGNAL(screenCaptureFinish()), this, SIGNAL(screenCaptureFinish()),
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

// The first manager that knows the id wins, so the order of the checks decides if two of them
// accept the same one.
void SpecialUseWidget::SelectExperimentInfo(const QJsonValue &idValue)
{
    // The page has to send the id as text: "42" gives 42, but the JSON number 42 gives 0.
    const int id = idValue.toString().toInt(); // not a string, or not a number: 0

    // The main window hides only when a window opened.
    if (auto *senior = seniorSecondaryExpManagement::getInstance(); senior->checkExperimentID(id)) {
        senior->setexperimentID(id);
        // Connected before the experiment is entered, so that a close during the entry is heard
        // too.
        followManager(senior, true);
        senior->enterExperiment();
        if (senior->experimentWindow())
            emit setMainWindowsShow(false);
        return;
    }
    if (juniorMiddleExpManagement::checkExperimentID(id)) {
        showThrough(juniorMiddleExpManagement::getInstance(), id);
        return;
    }
    if (primarySchoolExpManagement::checkExperimentID(id)) {
        showThrough(primarySchoolExpManagement::getInstance(), id);
        return;
    }
    if (auto *cart = moviraExpManagement::getInstance(); cart->isExperimentRegistered(id)) {
        followManager(cart, false); // the registry has no screenshot signal to relay
        // The cart registry reports success through its return value, where the other managers are
        // asked for their window.
        if (cart->enterExperiment(id))
            emit setMainWindowsShow(false);
        return;
    }

    // The experiment's page: none, or this page itself (the folder of its
    // subject and stage holds only the special-experiments page), means it
    // is not installed.
    const QString path = webExperimentPath(id);
    // The part from '#' on is cut off before the files are compared, so "index.html#/a" counts as
    // "index.html". Without a '#', indexOf() gives -1 and left(-1) keeps the whole path.
    if (path.isEmpty() || QFileInfo(path.left(path.indexOf(QLatin1Char('#')))) == QFileInfo(m_pageFile)) {
        MyMessageBox::exec(this, tr("提示"), tr("该实验的页面未安装"), 0, 0, QSize(600, 300), false);
        return;
    }
    qCDebug(lcQuorWeb) << path;
    auto *view = new QWebExperimentView(path);
    view->setWindowModality(Qt::ApplicationModal);
    emit setMainWindowsShow(false);
    connect(view, &QWebExperimentView::screenCaptureFinish, this, &SpecialUseWidget::screenCaptureFinish,
            Qt::QueuedConnection);
    // A web experiment has its own close handler, since it must also switch the default smoothing
    // of sensor data back on.
    connect(view, &QWebExperimentView::closeSignals, this, &SpecialUseWidget::webExperimentClosed);
    showExperimentWindow(this, view, 200);
}

void SpecialUseWidget::experimentClosed()
{
    emit setMainWindowsShow(true);
}

void SpecialUseWidget::webExperimentClosed()
{
    Telvane::getDataLoggerCommunication()->setSensorDefaultDataSmooth(true);
    emit setMainWindowsShow(true);
}
