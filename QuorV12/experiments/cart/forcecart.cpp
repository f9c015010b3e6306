/*
 * Keeps the position, velocity and force sensors of a cart window and supplies the small
 * calculations and widget looks its runs use. An arriving sensor fills its slot, and the answer
 * tells the caller whether the cart can now be prepared; prepareCart() then takes the channels
 * from those slots. During a run, trackAt() sorts a position into a stage, runClock turns sample
 * keys into times and appendRunPoint() draws the point, until keepPreviousRun() moves the curves
 * to their grey graphs. The design sizes set here as properties are what the window's rescaling
 * reads on each resize.
 */
#include "forcecart.h"

#include "cartpicture.h"
#include "experimentwidget.h"

#include "charts/customplotex.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace forceCart {

namespace {

constexpr qulonglong kPositionId = 117;
constexpr qulonglong kVelocityId = 256;
constexpr qulonglong kForceId = 147;
constexpr int kForceRange = 10; // N either way

// An empty slot matches no name, so callers need no null check of their own.
bool named(const std::unique_ptr<connectedSensorInfo> &sensor, const QString &vName)
{
    return sensor && sensor->vName == vName;
}

QFont fontOf(int pointSize)
{
    return QFont(uiFontFamily, pointSize);
}

} // namespace

// With the velocity kept, a first sensor of id 117 fills m_position and gives PrepareCart. Without
// the velocity it fills the slot too, but the answer then comes from the last line: Ready if the
// force is kept, otherwise Nothing.
sensorSet::Arrival sensorSet::arrive(const QString &deviceMac, qulonglong sID, int channel, int vChannel,
                                     const QString &vName, const QString &unit)
{
    auto keep = [&](std::unique_ptr<connectedSensorInfo> &slot) {
        slot = std::make_unique<connectedSensorInfo>(deviceMac, sID, channel, vChannel, vName, unit);
    };
    // A position or velocity sensor completing the pair prepares the cart
    // and asks nothing more; a second sensor of a kept id changes nothing.
    if (sID == kPositionId || sID == kVelocityId) {
        std::unique_ptr<connectedSensorInfo> &slot = sID == kPositionId ? m_position : m_velocity;
        const std::unique_ptr<connectedSensorInfo> &partner = sID == kPositionId ? m_velocity : m_position;
        if (slot)
            return Arrival::Nothing;
        keep(slot);
        if (partner)
            return Arrival::PrepareCart;
    } else if (sID == kForceId) {
        if (m_force)
            return Arrival::Nothing;
        keep(m_force);
    }
    // Reached also by ids that fill no slot; the answer depends on the force alone.
    return m_force ? Arrival::Ready : Arrival::Nothing;
}

// Empties at most one slot, and an unknown name changes nothing. The emptied slot can be filled
// again, so a position sensor that returns while the velocity is kept gives PrepareCart once more.
void sensorSet::leave(const QString &vName)
{
    for (std::unique_ptr<connectedSensorInfo> *slot : {&m_velocity, &m_position, &m_force}) {
        if (named(*slot, vName)) {
            slot->reset();
            return;
        }
    }
}

sensorSet::Kind sensorSet::kindOf(const QString &vName) const
{
    if (named(m_position, vName))
        return Kind::Position;
    if (named(m_velocity, vName))
        return Kind::Velocity;
    if (named(m_force, vName))
        return Kind::Force;
    return Kind::Other;
}

// The order is velocity, position, force with empty slots skipped, so an index into the result
// does not tell which sensor it is.
std::vector<int> sensorSet::channels() const
{
    std::vector<int> keys;
    for (const connectedSensorInfo *sensor : {velocity(), position(), force()})
        if (sensor)
            keys.push_back(sensor->vChannel);
    return keys;
}

// Does nothing while the window is hidden or the pair is incomplete. The force sensor may be
// missing; its null pointer is passed on. The leading :: in the call below picks the global
// function, as the plain name would find this one.
void prepareCart(experimentWidget *window, const sensorSet &sensors, const std::array<int32_t, 8> &words)
{
    if (!window->isVisible() || !sensors.position() || !sensors.velocity())
        return;
    ::prepareCart(window, cartSetup{0, words, kForceRange, true},
                  {sensors.position()->vChannel, sensors.velocity()->vChannel}, sensors.force());
}

// Once moving, a cart that falls back below kMotionStart still counts as Moving. Beyond kTrackEnd
// the answer is Past whatever the flag says, while a position exactly at kTrackEnd is still
// Moving.
Track trackAt(double position, bool moving)
{
    if ((position >= kMotionStart || moving) && position <= kTrackEnd)
        return Track::Moving;
    return position > kTrackEnd ? Track::Past : Track::Waiting;
}

// The first key becomes time zero: keys 40, 41 and 45 give 0, 1 and 5 times kSampleInterval. A
// negative startKey means not started, so keys must not be negative.
double runClock::timeOf(double key)
{
    if (startKey < 0)
        startKey = key;
    return (key - startKey) * kSampleInterval;
}

// Each value weighs the same, however far apart the keys lie: 1, 2 and 6 give 3. An empty curve
// gives 0 instead of dividing by zero.
double meanValue(const QMap<double, double> &curve)
{
    double sum = 0;
    for (double value : curve)
        sum += value;
    return curve.isEmpty() ? 0 : sum / double(curve.size());
}

QToolButton *toolButton(QWidget *parent, const char *objectName, const QString &text, const QString &picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(60, 60));
    button->setProperty("InitIconSize", QSize(60, 60));
    button->setFont(fontOf(11));
    // scaleToolButton() leaves the font of a button without this property alone.
    button->setProperty("InitFontPointSize", 11);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setStyleSheet(QStringLiteral("QToolButton{                  border:none;                  color: "
                                         "rgb(255,255,255);                  "
                                         "background-color:rgba(255,255,255,0);                  }"));
    setPicture(button, picture);
    return button;
}

void lookOfRecordTable(QTableWidget *table)
{
    QHeaderView *header = table->horizontalHeader();
    header->setMinimumHeight(50);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section{border-style: solid; border-width: 1px;border-color:#ffffff;"
        "background-color:#146698;color: white;gridline-color:rgb(255, 255, 255);};"));
    header->setFont(fontOf(13));
    header->setProperty("InitFontPointSize", 13);
    header->setSectionResizeMode(QHeaderView::Stretch);
    // Stretch shares the table's height among the rows, although the header itself is hidden.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setFont(fontOf(12));
    table->setProperty("InitFontPointSize", 12);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setStyleSheet(QStringLiteral(
        "QTableView::item{border:1px solid rgb(255,255, 255); }"
        "QTableView::item:selected { background-color:#75B6E0; color:#000000; }"
        "QTableWidget{alternate-background-color:#E5EAF5;background:#C8D5E8;}"
        "QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;padding-top:9px;"
        "padding-bottom:9px;}"
        "QScrollBar::handle:vertical{width:8px;background:rgba(0,0,0,25%); border-radius:4px;min-height:20;}"
        "QScrollBar::handle:vertical:hover{width:8px;background:rgba(0,0,0,50%); border-radius:4px;min-height:20;}"
        "QScrollBar::add-line:vertical{height:9px;width:8px;border-image:url(:/images/a/3.png);"
        "subcontrol-position:bottom;}"
        "QScrollBar::sub-line:vertical{height:9px;width:8px;border-image:url(:/images/a/1.png);"
        "subcontrol-position:top;}"
        "QScrollBar::add-line:vertical:hover{height:9px;width:8px;border-image:url(:/images/a/4.png);"
        "subcontrol-position:bottom;}"
        "QScrollBar::sub-line:vertical:hover{height:9px;width:8px;border-image:url(:/images/a/2.png);"
        "subcontrol-position:top;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgba(0,0,0,10%);border-radius:4px;}"));
}

void setUpPlot(CustomPlotEx *plot, const QString &keyLabel, const QString &valueLabel)
{
    plot->legend->setVisible(true);
    // Inset 0 is the plot's own legend.
    plot->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
    plot->xAxis->setLabel(keyLabel);
    plot->yAxis->setLabel(valueLabel);
    for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
        axis->setLabelFont(fontOf(18));
        // Kept on the axis itself, where scalePlot() looks for it; without it the size at the
        // first resize would become the design size.
        axis->setProperty("InitLabelFontPointSize", 18);
        axis->setTickLabelFont(fontOf(12));
        axis->setProperty("InitTickLabelFontPointSize", 12);
    }
    plot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The smallest view of a run, since appendRunPoint() widens these ranges and does not narrow
    // them.
    plot->xAxis->setRange(0, 2);
    plot->yAxis->setRange(0, 2.5);
}

// The plot owns the graph. An empty name keeps it out of the legend, to which addGraph() adds it
// by default.
QCPGraph *addRunGraph(CustomPlotEx *plot, const QColor &colour, const QString &name)
{
    QCPGraph *graph = plot->addGraph();
    graph->setPen(QPen(colour, 1));
    graph->setLineStyle(QCPGraph::lsLine);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    graph->setName(name);
    if (name.isEmpty())
        graph->removeFromLegend();
    return graph;
}

void appendRunPoint(CustomPlotEx *plot, int graph, double key, double value)
{
    plot->addData(graph, key, value);
    // range() is widened as a copy and must be set back. From 0 to 2.5, a value of 3 gives 0 to 3,
    // and a value of 1 changes nothing.
    QCPRange values = plot->yAxis->range();
    values.expand(value);
    plot->yAxis->setRange(values);
    QCPRange keys = plot->xAxis->range();
    keys.expand(key);
    plot->xAxis->setRange(keys);
}

void keepPreviousRun(CustomPlotEx *plot, const std::vector<std::pair<int, int>> &currentToGrey)
{
    for (const auto &[current, grey] : currentToGrey) {
        // The points are copied, not the container shared, because the next line clears the
        // current graph. An empty current run therefore empties the grey one too.
        plot->graph(grey)->data()->set(*plot->graph(current)->data());
        plot->graph(current)->data()->clear();
    }
}

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                 const char *objectName)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QLatin1String(objectName));
    // Blocks until the box is closed, yet events are still handled, so timers and slots may run
    // before this returns.
    box.exec();
}

} // namespace forceCart
