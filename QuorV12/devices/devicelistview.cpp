/*
 * Puts a tree of loggers and their sensors above a retractable variable list and keeps both in
 * step with the facade's reports. Sensor, variable and live-value reports of another connection
 * type are dropped at the entrance. Sensor reports land in m_currentSensors and variable reports
 * in m_variables, and numbered delayed calls turn them into tree rows and the sorted map. The map
 * is built from m_currentSensors and the logger rows' colours, so it depends on what the sensor
 * side has stored. Live values wait in m_liveValues for the display refresh, and both rebuilds
 * flush them first.
 */
#include "devicelistview.h"

#include "acquisition/customvariablebox.h"
#include "devicelooks.h"
#include "devices/variablesnmeview/headerviewex.h"
#include "devices/variablesnmeview/variablesnmelistview.h"
#include "deviceslog.h"
#include "web/gdmconfigwidget.h"

#include "acquisition/sensorsetbox.h"
#include "charts/displayrefresh.h"

#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "shell/base/delaycall.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include "Telvane.h"

#include <QApplication>
#include <QFrame>
#include <QListView>
#include <QMetaObject>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QToolTip>
#include <QVBoxLayout>

using namespace TreeWidgetEx;

namespace {

constexpr int rebuildDelayMs = 500;
constexpr int sortedMapDelayMs = 500;
// Stretch shares against the tree's 110: retracted, the list weighs 6 of 116, about 5 percent;
// spread, it weighs 50 of 160, about 31 percent.
constexpr int listStretch = 6;
constexpr int spreadListStretch = 50;
constexpr int cmSensorId = 117;
// The channelState that rebuildSensorRows() watches: a sensor going from 1 to anything else
// between two rebuilds brings up the notice of showExclusiveModeEnded().
constexpr int exclusiveMode = 1;

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

deviceListView::deviceListView(const QString &objectName, const Traits &traits, QWidget *parent)
    : QWidget(parent),
      m_facade(Telvane::getDataLoggerCommunication()),
      m_traits(traits),
      m_tree(new QTreeWidgetEx),
      m_line(new QFrame),
      m_variableList(new variablesNmeView::variablesNmeListView)
{
    setObjectName(objectName);

    m_tree->setHeaderText(tr("已连接设备(%1)").arg(0));
    // White text (theme colour 11) on the logger and sensor rows; theme
    // colour 4 is the logger rows' own background.
    m_tree->setTextColor(themeColor(11));
    m_tree->setLineColor(QColor(255, 255, 255));
    m_tree->setDeviceBackground(themeColor(4));
    m_tree->setSensorBackground(themeColor(5));
    m_tree->setRowHeight(80);
    m_tree->setProperty("BackGroundColor", 4);
    m_tree->setObjectName(QStringLiteral("devTree"));
    m_tree->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Base, themeColor(0));
    m_tree->setPalette(palette);
    m_tree->setAutoFillBackground(true);

    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Plain);
    m_line->setMinimumHeight(10);
    // loadSkin() reads BackGroundColor from every child frame and looks it up as a theme colour. A
    // frame without the property reads as 0 and gets theme colour 0, so the line needs its 3 set
    // here.
    for (const char *property : {"BackGroundColor", "Foreground", "SelectionBackGroundColor"})
        m_line->setProperty(property, 3);

    m_variableList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The three widgets were created without a parent; adding them to this layout makes them
    // children of the view, which then deletes them. Their order matters too, because the stretch
    // of index 2 is changed later to spread and retract the list.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 110);
    layout->addWidget(m_line, 1);
    layout->addWidget(m_variableList, listStretch);
    m_variableList->listView()->hide();

    // The animations move the widgets directly, past the layout, so they hold only until the
    // layout next places its items. That is why the stretch factors are changed along with them.
    const auto animation = [this](QWidget *target, const char *property) {
        auto *a = new QPropertyAnimation(target, property, this);
        a->setDuration(m_traits.animationMs);
        a->setEasingCurve(QEasingCurve::InOutQuad);
        return a;
    };
    m_listAnimation = animation(m_variableList, "pos");
    m_treeAnimation = animation(m_tree, "size");
    m_lineAnimation = animation(m_line, "pos");

    // A queued slot runs from this object's event loop after the emitting call has returned. Its
    // arguments are copied into the event, so their types must be known to Qt's meta-type system.
    // The signatures are matched as text at run time, so a changed parameter type shows up only as
    // a failed connect, which connectOrWarn() logs.
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    connectOrWarn(connect(m_variableList, SIGNAL(spreadButtonSignal(bool)), this, SLOT(spreadButtonClicked(bool)), queued),
                  "spreadButtonSignal");
    connectOrWarn(connect(m_variableList, SIGNAL(setButtonSignal()), this, SLOT(varSetClick()), queued),
                  "setButtonSignal");
    connectOrWarn(connect(m_listAnimation, SIGNAL(finished()), this, SLOT(finished()),
                          traits.directVariableReports ? Qt::AutoConnection : queued),
                  "finished");
    connectOrWarn(connect(m_tree, SIGNAL(click(QModelIndex)), this, SLOT(nodeClick(QModelIndex)), queued), "click");
    connectOrWarn(connect(m_facade, SIGNAL(updateDataLoggerStatus_SIGNAL(dInfo)), this,
                          SLOT(updateDataLoggerStatus(dInfo)), queued),
                  "updateDataLoggerStatus_SIGNAL");
    connectOrWarn(connect(m_facade, SIGNAL(updateDataLoggerSensorInfo_SIGNAL(std::map<int32,RealSensorInfo>)), this,
                          SLOT(updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>)), queued),
                  "updateDataLoggerSensorInfo_SIGNAL");
    connectOrWarn(connect(m_facade, SIGNAL(updateDataLoggerVarNameInfo_SIGNAL(std::map<std::string,varNameInfo>)),
                          this, SLOT(updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo>)),
                          traits.directVariableReports ? Qt::DirectConnection : queued),
                  "updateDataLoggerVarNameInfo_SIGNAL");
    connectOrWarn(connect(m_facade, SIGNAL(updateDataLoggerData_SIGNAL(std::map<int32,std::vector<dataLoggerDataInfo>>)),
                          this, SLOT(updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>)), queued),
                  "updateDataLoggerData_SIGNAL");
    connectOrWarn(connect(m_facade, SIGNAL(scanFinished_SIGNAL()), this, SLOT(scanFinished()), queued),
                  "scanFinished_SIGNAL");
}

deviceListView::~deviceListView()
{
    // The dialog is created without a parent, so no widget deletes it. The pointer is still null
    // if the dialog was never asked for, and delete then does nothing.
    delete m_customVariables;
}

customVariableBox *deviceListView::customVariableDialog()
{
    if (m_customVariables)
        return m_customVariables;
    m_customVariables = new customVariableBox;
    m_customVariables->hide();
    // The signal for this map went out before the dialog existed, so the stored copy is handed
    // over directly. Later maps arrive through the connection made below.
    if (!m_sortedMap.isEmpty())
        m_customVariables->sensorSortMap(m_sortedMap);
    connectOrWarn(connect(this, SIGNAL(sensorSortMap(QMap<int,QMap<int,sensorView>>)), m_customVariables,
                          SLOT(sensorSortMap(QMap<int,QMap<int,sensorView>>)), Qt::QueuedConnection),
                  "sensorSortMap");
    return m_customVariables;
}

void deviceListView::connectOrWarn(bool connected, const char *what)
{
    if (!connected)
        qCWarning(lcDevices) << objectName() << "could not connect" << what;
}

bool deviceListView::ownsCurrentType() const
{
    return ownsConnectType(m_facade->getCommType());
}

QStandardItem *deviceListView::loggerRow(const QString &address) const
{
    QStandardItem *row = m_tree->findItemByName(address);
    // Names are looked up among sensor rows as well, which are found by variable name. Only a row
    // without a parent is a logger.
    return row && !row->parent() ? row : nullptr;
}

void deviceListView::setListFont(const QFont &font)
{
    m_tree->setFont(font);
    m_tree->setHeaderFont(font);
    m_variableList->setFont(font);
    m_variableList->listView()->setFont(font);
    m_variableList->setHeaderFont(font);
}

void deviceListView::showConnectedCount(const QString &count)
{
    m_tree->setHeaderText(tr("已连接设备 (%1)").arg(count));
}

// The old colour goes back before a new one is taken, so calling this again for the same row never
// holds two colours at once.
void deviceListView::colourLogger(QStandardItem *row, int modelId)
{
    releaseColour(row);
    row->setData(m_palettes.take(loggerFamily(modelId)), AccentColorRole);
}

void deviceListView::releaseColour(QStandardItem *row)
{
    // An invalid value means that the row holds no colour. Clearing the role after the release
    // makes a second call harmless: each colour taken is returned once.
    const QVariant colour = row->data(AccentColorRole);
    if (!colour.isValid())
        return;
    m_palettes.release(colour.value<QColor>());
    row->setData(QVariant(), AccentColorRole);
}

void deviceListView::refurbishSoon()
{
    delayCall(this, 1, [this] { QMetaObject::invokeMethod(this, "refurbish"); });
}

void deviceListView::runStartupSequence(const QString &address, const QList<StartupStep> &steps)
{
    const std::string mac = address.toStdString();
    for (const StartupStep &step : steps) {
        // The row is looked up again when the step is due, as it may have been removed since; a
        // stored pointer could dangle. With steps at 100 and 500 ms and a logger lost at 300 ms,
        // the first runs and the second does nothing. The call is captured by copy because the
        // list of steps need not outlive this method.
        delayCall(this, step.atMs, [this, address, mac, call = step.call] {
            QStandardItem *row = loggerRow(address);
            if (row && row->data(ConnectedRole).toBool())
                call(m_facade, mac);
        });
    }
}

void deviceListView::loggerRowClicked(QStandardItem *) {}

void deviceListView::loadSkin()
{
    QPalette own = palette();
    own.setColor(QPalette::Window, themeColor(4));
    setPalette(own);
    setAutoFillBackground(true);
    for (QFrame *frame : findChildren<QFrame *>()) {
        const int colour = frame->property("BackGroundColor").toInt();
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, themeColor(colour));
        palette.setColor(QPalette::WindowText, themeColor(colour));
        frame->setPalette(palette);
        frame->setAutoFillBackground(true);
    }
}

void deviceListView::loadText() {}

// True retracts the list, false spreads it. Retracting moves list and line down by the list view's
// height and lets the tree grow by as much; spreading moves them up by five header heights, so a
// 60 pixel header gives 300 pixels. The start values are the present geometry, so a click during a
// running animation carries on from where the widgets are.
void deviceListView::spreadButtonClicked(bool status)
{
    m_collapsed = status;
    const int b = m_variableList->listView()->height();
    const int h = m_variableList->header()->height();
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    const QPoint listAt = m_variableList->pos();
    const QSize treeSize = m_tree->size();
    const QPoint lineAt = m_line->pos();
    m_listAnimation->setStartValue(listAt);
    m_treeAnimation->setStartValue(treeSize);
    m_lineAnimation->setStartValue(lineAt);
    if (status) {
        m_listAnimation->setEndValue(listAt + QPoint(0, b));
        m_treeAnimation->setEndValue(treeSize + QSize(0, b));
        m_lineAnimation->setEndValue(lineAt + QPoint(0, b));
    } else {
        // When spreading, the list gets its larger share and is shown before the animation starts.
        // When retracting, both changes wait for finished(), so the rows stay visible while they
        // slide away.
        layout->setStretch(2, spreadListStretch);
        m_listAnimation->setEndValue(listAt - QPoint(0, 5 * h));
        m_treeAnimation->setEndValue(treeSize - QSize(0, 5 * h));
        m_lineAnimation->setEndValue(lineAt - QPoint(0, 5 * h));
        m_variableList->listView()->show();
    }
    m_listAnimation->start();
    m_treeAnimation->start();
    m_lineAnimation->start();
}

// Connected to the list's animation alone; the other two start with it and have the same duration.
// After a spread only the icon changes.
void deviceListView::finished()
{
    m_variableList->updateSpreadIcon();
    if (!m_collapsed)
        return;
    // The ignored size policy lets the layout shrink the widget below its size hint, and the
    // minimum height keeps the header from being squeezed away with the rows.
    m_variableList->setMinimumHeight(m_variableList->header()->height());
    m_variableList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_variableList->listView()->hide();
    static_cast<QVBoxLayout *>(layout())->setStretch(2, listStretch);
}

void deviceListView::nodeClick(QModelIndex index)
{
    if (!index.isValid())
        return;
    QStandardItem *item = m_tree->itemModel()->itemFromIndex(index);
    if (!item)
        return;
    // Only loggers sit at the top level, so an index without a parent is a logger and the rest are
    // sensors carrying their RealSensorInfo in SensorRole.
    if (!index.parent().isValid()) {
        loggerRowClicked(item);
        return;
    }
    const RealSensorInfo sensor = item->data(SensorRole).value<RealSensorInfo>();
    if (sensor.sensorID == 97 || sensor.sensorID == 150) {
        runPhotogateSetup(sensor);
        return;
    }
    // Set only while the settings box runs, so that generalSetInfo() knows which row to write to.
    // A rebuild in the meantime deletes the row and points this at its replacement, or leaves it
    // null.
    m_configuredRow = m_tree->findItemByName(text(sensor.varName));
    bool isInt = false;
    int decimals = m_configuredRow ? m_configuredRow->data(DecimalsRole).toInt(&isInt) : 0;
    // Tells a missing number of decimals from a real 0: a row with 2 passes 2, a row with 0 passes
    // 0, and a row without the value, or no row at all, passes -1.
    if (!isInt)
        decimals = -1;
    sensorSetBox::exec(this, sensor, decimals);
    m_configuredRow = nullptr;
}

void deviceListView::runPhotogateSetup(const RealSensorInfo &sensor)
{
    setGDM record;
    // Results 1 and 2 send the record to the logger; any other result sends nothing. Only result 1
    // may have its ASocket replaced by the clicked sensor's virtual channel.
    const int result = GDMConfigWidget::execGDMConfig(this, &record);
    if (result == 1 && m_traits.photogateTakesSensorChannel)
        record.ASocket = int(sensor.virtualChannel);
    if (result == 1 || result == 2)
        m_facade->setGDM(record);
}

void deviceListView::generalSetInfo(QString unit, int decimal)
{
    if (!m_configuredRow)
        return;
    m_configuredRow->setData(decimal, DecimalsRole);
    m_configuredRow->setData(unit, UnitRole);
}

void deviceListView::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!ownsCurrentType())
        return;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples)
            m_liveValues.insert(text(sample.vName), sample.value);
    }
    if (!m_liveValues.isEmpty())
        DisplayRefresh::instance().markDirty(this, [this] { showLiveValues(); });
}

void deviceListView::showLiveValues()
{
    for (auto value = m_liveValues.cbegin(); value != m_liveValues.cend(); ++value) {
        // A variable without a row in the tree still goes to the variable list.
        if (QStandardItem *row = m_tree->findItemByName(value.key()))
            row->setData(value.value(), ValueRole);
        m_variableList->setVariableValue(value.key(), value.value());
    }
    m_liveValues.clear();
}

void deviceListView::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    if (!ownsCurrentType()) {
        // With the previous sensors forgotten, the next rebuild for this tree finds every sensor
        // new and asks for the collection to be restarted.
        m_previousSensors.clear();
        return;
    }
    onSensorReport();
    for (const auto &[key, sensor] : rsInfoMap) {
        const QString unit = unitOf(int(sensor.deviceID), int(sensor.sensorID));
        const QString name = text(sensor.varName);
        // The remembered unit is requested at most once per variable name. Without
        // m_restoredUnits, each report arriving before the switch took effect would send the
        // request again.
        if (unit.isEmpty() || unit == text(sensor.unit) || m_restoredUnits.contains(name))
            continue;
        m_restoredUnits.insert(name);
        m_facade->switchUnit(int(sensor.virtualChannel), unit);
    }
    // Stored before the early return below, so a rebuild that is already pending works on the
    // newest report.
    m_currentSensors = std::move(rsInfoMap);
    if (m_rebuildPending && !m_traits.restartRebuildPerReport)
        return;
    m_rebuildPending = true;
    // Earlier delayed calls are not cancelled; they find that their number is out of date and do
    // nothing. With reports at 0, 200 and 400 ms, restarting per report rebuilds at 900 ms.
    // Otherwise the first call stands and rebuilds at 500 ms, with the sensors of the 400 ms
    // report.
    const int shot = ++m_rebuildShot;
    delayCall(this, rebuildDelayMs, [this, shot] {
        if (shot != m_rebuildShot || !m_rebuildPending)
            return;
        m_rebuildPending = false;
        rebuildSensorRows();
    });
}

// Deletes all sensor rows and adds them again from m_currentSensors, comparing with
// m_previousSensors on the way to find new sensors and an ended exclusive mode.
void deviceListView::rebuildSensorRows()
{
    showLiveValues(); // on the rows they came for
    onRebuild();
    QString configuredKey;
    // clearSensorItems() deletes the row that an open settings box refers to. Its key is kept so
    // that the new row of the same variable can take its place.
    if (m_configuredRow) {
        configuredKey = m_configuredRow->data(KeyRole).toString();
        m_configuredRow = nullptr;
    }
    m_tree->clearSensorItems();

    // Sensors are compared by logger address and channel. If a logger had channels 1 and 2, a
    // sensor on channel 3 asks for a restart, while another sensor on channel 2, or one fewer,
    // does not.
    QMap<QString, QSet<int>> previousChannels;
    for (const auto &[key, sensor] : m_previousSensors)
        previousChannels[text(sensor.deviceMac)].insert(sensor.channel);

    bool exclusiveEnded = false;
    bool restart = false;
    for (const auto &[key, sensor] : m_currentSensors) {
        if (!exclusiveEnded) {
            const auto previous = m_previousSensors.find(key);
            exclusiveEnded = previous != m_previousSensors.end() && previous->second.channelState == exclusiveMode
                             && sensor.channelState != exclusiveMode;
        }
        const QString name = text(sensor.varName);
        // The unit is checked once per variable name, when the sensor is first seen, so a unit
        // chosen later is not switched back here. Russian and Ukrainian use the Cyrillic spelling,
        // so a sensor reporting the Latin "cm" is switched under those languages.
        if (sensor.sensorID == cmSensorId && !m_cmSet.contains(name)) {
            m_cmSet.insert(name);
            const int decimals = sensor.sensorParamList.empty() ? 0 : sensor.sensorParamList.front().decimal;
            qCDebug(lcDevices) << "sensor unit:" << text(sensor.unit);
            qCDebug(lcDevices) << "sensor decimal" << decimals;
            const QString language = currentLanguage();
            const QString wanted = language == QLatin1String("ru") || language == QLatin1String("uk")
                                       ? QStringLiteral("см")
                                       : QStringLiteral("cm");
            if (text(sensor.unit) != wanted) {
                qCDebug(lcDevices) << "sensor set cm:";
                m_facade->switchUnit(int(sensor.virtualChannel), wanted);
            }
        }
        const QString mac = text(sensor.deviceMac);
        if (!previousChannels.value(mac).contains(sensor.channel))
            restart = true;

        // A variable name gets one row. If a second sensor carries the same name, only the stored
        // sensor data is replaced, so the last one in key order is what a click opens.
        if (QStandardItem *listed = m_tree->findItemByName(name); listed && listed->parent()) {
            listed->setData(QVariant::fromValue(sensor), SensorRole);
            continue;
        }
        QStandardItem *logger = loggerRow(mac);
        if (!logger)
            continue;
        // A sensor without ranges has no decimals of its own.
        const int decimals = sensor.sensorParamList.empty() ? 0 : sensor.sensorParamList.front().decimal;
        QStandardItem *row = m_tree->addSensorItem(logger, sensor.channel, text(sensor.name), decimals, text(sensor.unit),
                                                   name, QVariant::fromValue(sensor));
        row->setData(QPixmap(sensorIcon(int(sensor.sensorID))), IconRole);
        if (!configuredKey.isEmpty() && name == configuredKey)
            m_configuredRow = row;
    }
    m_tree->expandAll();
    if (restart && !globalControl::instance()->isCollecting() && !globalControl::instance()->isMainWindowHidden())
        restartCollection();
    // Must come after all comparisons above. It is a copy, not a move, because buildSortedMap()
    // still reads m_currentSensors.
    m_previousSensors = m_currentSensors;
    if (exclusiveEnded)
        showExclusiveModeEnded();
}

void deviceListView::showExclusiveModeEnded()
{
    QFont font(uiFontFamily);
    font.setPointSize(20);
    // This sets the tooltip font for the whole application, not just for this message.
    QToolTip::setFont(font);
    // Without an active window the view itself serves as the anchor. In a window of 1200 by 800
    // the text appears at 600, 200 from its top left corner.
    QWidget *window = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    QToolTip::showText(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 4)), tr("独占模式退出"), this,
                       QRect());
}

void deviceListView::updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo> variableInfoMap)
{
    if (!ownsCurrentType())
        return;
    m_variables = std::move(variableInfoMap);
    m_sortedMapPending = true;
    // Here each report restarts the wait: reports at 0 and 300 ms give one map at 800 ms. A report
    // replaces the variables of the one before, so that map holds the second report's variables
    // only.
    const int shot = ++m_sortedMapShot;
    delayCall(this, sortedMapDelayMs, [this, shot] {
        if (shot != m_sortedMapShot || !m_sortedMapPending)
            return;
        m_sortedMapPending = false;
        buildSortedMap();
    });
}

void deviceListView::buildSortedMap()
{
    showLiveValues(); // on the rows they came for
    m_variableList->clearVariables();
    for (const auto &[name, variable] : m_variables) {
        // Variables of type 1 are left out of the visible list but stay in m_variables, and so
        // still go into the sorted map.
        if (variable.type != 1)
            m_variableList->addVariable(variable);
    }
    QList<loggerRowLook> rows;
    for (int row = 0; row < m_tree->itemModel()->rowCount(); ++row) {
        const QStandardItem *logger = m_tree->itemModel()->item(row);
        // A logger that holds no colour yields an invalid QColor here.
        rows.append({logger->data(KeyRole).toString(), logger->data(AccentColorRole).value<QColor>()});
    }
    // Kept before it is sent, since customVariableDialog() hands this copy to a dialog opened
    // later.
    m_sortedMap = buildSortedSensorMap(m_variables, m_currentSensors, rows, themeColor(8));
    qCDebug(lcDevices) << "unit Test emit sensorSortMap";
    emit sensorSortMap(m_sortedMap);
    m_variables.clear();
}

void deviceListView::scanFinished()
{
    m_tree->setRefreshing(false);
}

void deviceListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The sizes are meant for a height of 900, where rows are 80 and headers 60. At 450 they are
    // 40 and 30; at 700 the fractions are cut off, giving 62 and 46.
    const double h = height() / 900.0;
    m_tree->setRowHeight(int(h * 80));
    m_tree->setHeaderHeight(int(h * 60));
    m_variableList->setHeaderHeight(int(h * 60));
    m_variableList->setRowHeight(int(h * 80));
}

void deviceListView::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw a style sheet background by itself; drawing PE_Widget
    // through the style does it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
