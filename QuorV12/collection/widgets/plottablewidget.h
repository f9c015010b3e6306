#pragma once

// The table view of free collection: the variables of the connected loggers
// in a side list, one table column per checked variable, one row per sample,
// and a statistics table (average, maximum, minimum, sum) under it. It owns
// a collection bar whose start, stop and single-point buttons drive the
// loggers through the facade in timed steps, a trigger settings dialog and
// the relay feedback control, and asks the chart for curves of two columns.

#include "charts/criteriamanage.h"
#include "charts/feedbackcontrol.h"
#include "collection/document/experimentdocument.h"
#include "dialogs/tablewidgetex/qtablewidgetex.h"
#include "drawstruct.h"
#include "shell/base/commandchain.h"
#include "shell/base/sortedsensormap.h"

#include "TelvaneTypes.h"
#include "shell/base/frequencytable.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class QGridLayout;
class QPropertyAnimation;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class ListItemDelegate;
class Telvane;
class TriggerConfigBox;
class toolBarWidget;

// Running statistics of one column.
struct columnStatistics
{
    double max = 0;
    double min = 0;
    double average = 0;
    double sum = 0;
    qint64 count = 0; // values taken in
};

struct singlePointSlot
{
    bool armed = false;
    qint64 row = 0;
};

class plotTableWidget : public QWidget
{
    Q_OBJECT

public:
    explicit plotTableWidget(QWidget *parent = nullptr);
    ~plotTableWidget() override;

    TableWidgetEx::QTableWidgetEx *table() const { return dataTable; }
    TableWidgetEx::QTableWidgetEx *statisticsView() const { return statisticsTable; }
    QStandardItemModel *variables() const { return variableModel; }
    toolBarWidget *collectionBar() const { return toolBar; }
    TriggerConfigBox *triggerSettings() const { return triggerDialog; }
    bool isCollecting() const { return collectRunning; }
    const QMap<QString, columnStatistics> &columnStatisticsMap() const { return statistics; }

    void setEditControlsEnabled(bool enabled);
    // Writes the shown columns as CSV (UTF-8, the interface's list
    // separator); false, with a message, when the file cannot be written.
    bool exportCsv(const QString &fileName);
    // The curve of two columns for a curve choice (x and y keys, style).
    drawStruct drawRequest(const drawInfo &choice) const;
    // The experiment document's table: one column per shown column from
    // column 1 on, with its variable, heading and cell texts.
    QList<DocumentColumn> documentColumns() const;
    // The mark of the rows' run when its logger was lost while it recorded.
    const std::optional<DocumentCut> &runCut() const { return cut; }

signals:
    void drawPlot(drawStruct plot);

public slots:
    void menuClicked();
    void editClicked();
    void calculateClicked();
    void drawClicked();
    void deleteClicked();
    void shareClicked();
    void dropTriggerClicked();
    void animation1Finished();
    void animation2Finished();
    void startButtonClicked();
    void stopButtonClicked();
    void signalButtonClicked();
    void triggerButtonClicked();
    void TriggerApply(bool switchStatus, QString trigger);
    void FeedbackControlTrigger(bool switchStatus, QString vName, int condition, double conditionValue);
    void listChecked(QModelIndex index, bool state);
    void tableDelete(QModelIndex index);
    void sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap);
    void filteredData(QList<dataLoggerDataInfo> dVector);
    void collectionFinished(QStringList vNameList);
    void dataTableItemChanged(const QModelIndex &item);
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateCalculateValue();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void onCriteriaData(std::list<CriteriaData> &records);
    void writeContinuous(const std::list<CriteriaData> &records);
    void writeSingle(const std::list<CriteriaData> &records);
    void addStatistic(const QString &name, double value);
    void writeStatistics();
    void clearTable();
    // Rows came into the run: the page's record of unsaved runs hears it.
    void rowsRecorded();
    void setStopCriteria();
    void stopChain();
    void finishCollection();
    bool anyVariableChecked() const;
    bool intervalRefused(const frequenceStrcut &choice);
    void connectData(bool on);
    // The cell's number read as typed (typedNumberOrNone); none for an
    // empty cell or another text.
    std::optional<double> cellValue(int row, int column) const;
    // "name [unit]", as the interface language writes a quantity and its unit.
    static QString columnHeader(const QString &name, const QString &unit);
    QString columnHeader(const varNameInfo &info) const;
    void placeGrid(bool listOpen, bool statisticsShown);

    QGridLayout *mainGrid = nullptr;
    TableWidgetEx::QTableWidgetEx *dataTable = nullptr;
    TableWidgetEx::QTableWidgetEx *statisticsTable = nullptr;
    QTreeView *variableList = nullptr;
    QStandardItemModel *variableModel = nullptr;
    ListItemDelegate *delegate = nullptr;
    QVBoxLayout *sideLayout = nullptr;
    QToolButton *menuButton = nullptr;
    QToolButton *editButton = nullptr;
    QToolButton *calculateButton = nullptr;
    QToolButton *drawButton = nullptr;
    QToolButton *deleteButton = nullptr;
    QToolButton *shareButton = nullptr;
    QToolButton *triggerButton = nullptr;
    toolBarWidget *toolBar = nullptr;
    QPropertyAnimation *listAnimation = nullptr;
    QPropertyAnimation *tableAnimation = nullptr;
    QPropertyAnimation *statisticsAnimation = nullptr;
    QPropertyAnimation *statisticsSlideAnimation = nullptr;
    QPropertyAnimation *tableSizeAnimation = nullptr;
    QPropertyAnimation *listSizeAnimation = nullptr;
    bool listOpen = true;
    bool statisticsShown = true;
    int savedListWidth = 0;
    std::unique_ptr<criteriaManage> criteria;
    Telvane *link = nullptr;
    double intervalSeconds = 0;
    int intervalCode = 0;
    int timeDecimals = 6;
    QMap<QString, RealSensorInfo> sensorInfoByName;
    QMap<QString, varNameInfo> varInfoByName;
    QStringList collectVariables;
    QMap<QString, columnStatistics> statistics;
    int collectMode = -1;
    bool collectRunning = false;
    // The Start's, the single point's or the Stop's timed steps: a later one
    // drops what is left of the one before (a Stop or a lost logger within a
    // Start's first second ends the run there).
    CommandChain steps{this};
    bool runBegun = false; // from a Start's press to its Stop: the run counts for a lost logger
    std::optional<DocumentCut> cut; // until the table is cleared
    bool singleArmed = false;
    qint64 sampleCount = 0;
    QMap<QString, singlePointSlot> singleRows;
    bool scrollPending = false;
    int scrollTimer = 0;
    bool triggerActive = false;
    bool dataConnected = false;
    TriggerConfigBox *triggerDialog = nullptr;
    FeedbackControl *feedback = nullptr;
};
