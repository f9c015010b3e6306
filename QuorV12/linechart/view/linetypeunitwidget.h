#pragma once

// One page (one binder) of the line-chart view: one or two charts in a
// splitter, the menu bar over them (the sliding curve-operation panel, the
// trigger, split and play-back buttons, the curve list popup), and the
// sample store that turns the view's batches into curve points.
//
// The view (lineTypeWidget) builds the pages, copies its collection state
// into them with setCollectParameter and hands each accepted batch to
// upDateData. Every curve plots one variable against another; either axis
// may be "time" (the sample's time in seconds) or "index" (its sample
// index). A sample's time is its index times the sample interval, except for
// the timing sensors (kinds 96, 97, 150) and trigger collection, which use
// the sample's own time stamp.
//
// The play-back page is built on this page (a subclass): it passes a
// variant to the protected constructor and creates its own charts through
// createChart:
// - keepsEveryVariable: a continuous sample of a variable that no curve uses
//   still gets a series (this page drops such samples);
// - triggerButton, playBackButton, exportOperations: the page has the
//   trigger button (and so trigger mode and the dropTriggerClicked signal),
//   the play-back button and curve operations 7 and 8 (range zoom, CSV);
// - copiesViewState: setCollectParameter copies the single-point state, the
//   shared name set and the smoothing window from a lineTypeWidget parent.
//   Without it the subclass sets the protected state itself (the members
//   from collectMode to smoothingOn) before calling setCollectParameter's
//   work, or overrides copyCollectParameters.
// A subclass feeds its own batches through takeSample / finishBatch, which
// are what upDateData runs. The page document (documentPage) is simply not
// written by a page that has none.

#include "charts/criteriamanage.h"
#include "charts/curverecords.h"
#include "collection/document/experimentdocument.h"
#include "collection/widgets/drawstruct.h"
#include "linechart/chartfamily.h"
#include "shell/base/sensorview.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <list>
#include <memory>
#include <vector>

class QPropertyAnimation;
class QSplitter;
class QToolButton;
class graphEditBox;
class lT_chartSetWidget;
class lineTypeChartWidget;
class HistoryCurvePoints;
class PlaybackPageBase;
class SampledCurve;

// The samples of one variable by time: (time, raw value) in ascending time.
// Appending at a later time is the common case and costs no search; a sample
// at a time already held replaces that value.
class sampleSeries
{
public:
    void store(double time, double value);
    // The value at exactly `time`; false when none is held.
    bool valueAt(double time, double *value) const;
    void clear() { points.clear(); }
    void reserve(std::size_t count) { points.reserve(count); }
    bool isEmpty() const { return points.empty(); }
    int size() const { return int(points.size()); }
    const std::vector<std::pair<double, double>> &samples() const { return points; }

private:
    std::vector<std::pair<double, double>> points;
};

class lineTypeUnitWidget : public QWidget
{
    Q_OBJECT

public:
    explicit lineTypeUnitWidget(QWidget *parent = nullptr);
    ~lineTypeUnitWidget() override;

    // Called by the view.
    void setTriggerArmed(bool armed);
    void setCollecting(bool on);
    void setPointRequest(bool on);
    bool hasRealTimeCurve() const;
    void replotAll();
    // New points: the charts redraw on the next display refresh.
    void markChartsDirty();
    void clearAnalysisCurves();
    void resetCurveOperationIcons();
    // Hands the point to every chart; the chart that has the key keeps it.
    // A point of a curve against time made from the kept record at that
    // position of the view's history (-1: none) is read from the history
    // where the curve can, instead of being copied.
    void addPoint(const QString &key, double x, double y, qint64 kept = -1);

    // The page in the experiment document: its charts' plots and curves, and
    // the collection's times and interval.
    DocumentPage documentPage() const;
    // Writes the charts' CSV lines, side by side, to `fileName` as UTF-8; an
    // existing file is replaced only once the new one is written whole.
    // False (with a message) when it cannot be written.
    bool exportCsv(const QString &fileName);
    // The lines of the charts side by side: a chart shorter than the first
    // is padded with empty cells ("separator" times the first line's count).
    static QStringList combineCsvLines(const QList<QStringList> &charts, const QString &separator);

    QList<lineTypeChartWidget *> charts() const;
    QSplitter *splitter() const { return chartSplitter; }
    lT_chartSetWidget *curveList() const { return chartSetWidget; }
    graphEditBox *graphEditor() const { return graphEditDialog; }
    QToolButton *button(const char *objectName) const;
    QList<QToolButton *> operationButtons() const { return curveOperationButtons; }
    QWidget *operationPanel() const { return curveOperationPanel; }

    int id = -1;      // written into every chart
    QString name;     // the binder's title

    // The stored samples of a variable (empty when it has none or they are
    // not kept).
    QMap<double, double> storedSeries(const QString &variable) const;
    bool hasSeries(const QString &variable) const { return seriesByName.contains(variable); }
    const QMap<QString, QPair<QString, QString>> &axesOfCurves() const { return curveAxes; }
    bool isTriggerArmed() const { return triggerArmed; }

signals:
    void dropTriggerClicked();

public slots:
    void newlyIncreasedGraph(drawInfo info);
    void removeGraph(QString graphID);
    void updataGraphInfo(lT_curveProerty curveProerty);
    void addGraph();
    void fastAddGraph();
    void graphEditClicked();
    void menu1Clicked();
    void menu2Clicked();
    void chartSubfield();
    void chartPlayBack();
    void drawPlot(int chartID, drawStruct plot);
    void readCurveData(QString key);
    void deleteCurve(QString key);
    void curveOperate1();
    void curveOperate2();
    void curveOperate3();
    void curveOperate4();
    void curveOperate5();
    void curveOperate6();
    void curveOperate7();
    void curveOperate8();
    void setCollectParameter();
    void chartClose();
    void sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap);
    void filteredData(QList<dataLoggerDataInfo> dVector);
    void upDateData(std::list<CriteriaData> &dataList);
    void loadData(QString curveID);
    void setGCS(GETCriteriaSrouce g);

protected:
    struct variantOptions
    {
        bool keepsEveryVariable = false;
        bool triggerButton = true;
        bool playBackButton = true;
        bool exportOperations = true;
        bool copiesViewState = true;
        // The play-back page: its own curve list panel, and no chart until
        // it builds its layout.
        chartFamily family = chartFamily::LineChart;
    };
    lineTypeUnitWidget(QWidget *parent, const variantOptions &options);

    // A new chart for the splitter; the play-back page makes its own kind.
    virtual lineTypeChartWidget *createChart();
    virtual void copyCollectParameters();

    // One sample of a batch, its time already given by the time rule; then
    // the end of the batch (single-point bookkeeping and the paced replot).
    // `kept`: the record's position in the view's history, or -1.
    void takeSample(const QString &name, double value, int kind, bool flag, qint64 index, double time,
                    qint64 kept = -1);
    void finishBatch();
    // Stores the sample in the variable's series when its samples are kept.
    void storeInSeries(sampleSeries &series, const QString &name, double time, double value);
    // The time of a criteria record of that kind, index and time stamp in
    // milliseconds (continuous or single-point rule).
    double criteriaTime(int kind, qint64 index, double ms) const;
    // The same rule for a kept record, as it stands now.
    std::function<double(const CriteriaSample &)> timeRule() const;

    // A new chart, wired, at the end of the splitter, numbered.
    lineTypeChartWidget *addChart();
    void styleSplitButton(bool split);
    // Section titles and split icon by the splitter's orientation; one
    // chart or none: "曲线:" and the grid icon.
    void setSectionTitles();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Collection state, copied from the view.
    int collectMode = -1; // 0 continuous, 1 single point; other: samples ignored
    bool isCollecting = false;
    bool pointRequested = false;
    quint64 pointBatchCount = 0;
    double sampleInterval = 1.0; // seconds per sample index
    int replotEvery = 0; // samples between marks (the play-back page's pacing)
    int samplesSinceReplot = 0;
    bool smoothingOn = false;
    bool pageFlag = false; // copied only
    // Five-sample windows, one per variable: sample index -> value.
    QMap<QString, QMap<qint64, double>> smoothingWindow;
    qint64 sampleCounter = 0;
    bool highSpeedMode = false;

    bool triggerArmed = false;
    // A series per variable that a curve uses; its samples are kept only for
    // the variables plotted against another variable (the others' curves hold
    // their points, the view's history the run) and on a page that keeps every
    // variable.
    QMap<QString, sampleSeries> seriesByName;
    QSet<QString> pairedVariables;
    QMap<QString, QPair<QString, QString>> curveAxes; // curve key -> (x, y)
    QMap<QString, bool> curvePointRequest;
    QMap<QString, sensorView> sensorByName;
    QSet<QString> containerNameSet; // the view's set, names leave when their variable goes
    GETCriteriaSrouce criteriaSource;
    // The history points a curve reads, by curve key (this run's curves).
    QHash<QString, std::shared_ptr<HistoryCurvePoints>> historyPoints;
    QWidget *container = nullptr;
    QPointer<PlaybackPageBase> playback;
    const variantOptions variant;

private:
    void build();
    void applyStyles();
    void wireChart(lineTypeChartWidget *chart);
    void renumberCharts();
    void refillGraphEditor(int chartIndex);
    lineTypeChartWidget *chartAt(int index) const;
    lineTypeChartWidget *senderChart() const;
    void panelGeometryOpen();
    void setOperationIconSize();
    bool pointFor(const QString &key, const QPair<QString, QString> &axes, const QString &name, double value,
                  qint64 index, double time, bool withIndex, qint64 kept = -1);
    // Reads the point at history position `kept` of the curve's y variable into the
    // curve's history points; false where the curve keeps points of its own.
    bool takeFromHistory(const QString &key, SampledCurve *curve, qint64 kept, double x, double y);
    drawStruct requestFor(const QString &xName, const QString &yName) const;
    bool smooth(const QString &name, qint64 index, double &value, double &time);

    enum class Tool { None, Cursor, Area, Manual };
    void switchTool(Tool tool);

    QWidget *menuWidget = nullptr;
    QToolButton *menuButton1 = nullptr;
    QToolButton *menuButton2 = nullptr;
    QToolButton *dropTriggerButton = nullptr;
    QToolButton *subfieldButton = nullptr;
    QToolButton *playBackButton = nullptr;
    QSplitter *chartSplitter = nullptr;
    QWidget *curveOperationPanel = nullptr;
    QList<QToolButton *> curveOperationButtons;
    QPropertyAnimation *panelAnimation = nullptr;
    bool panelShown = false;
    lT_chartSetWidget *chartSetWidget = nullptr;
    graphEditBox *graphEditDialog = nullptr;
    Tool tool = Tool::None;
    QColor lastColor;
    QRandomGenerator colorRandom;
};
