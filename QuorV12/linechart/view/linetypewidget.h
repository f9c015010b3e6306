#pragma once

// The line-chart view of the collection page: up to ten binders (tabs), each
// a lineTypeUnitWidget, over the collection bar. It is the part of the view
// that talks to the logger link: the start, stop and single-point chains
// (each step on delayCall, so tests run them on a manual clock), the data
// path (each real-time batch becomes CriteriaData for the criteria manager,
// whose accepted samples go to every page and to the feedback relay), the
// trigger and feedback dialog, the binder rename dialog, the hidden
// play-back page, and the line charts' part of the experiment document.

#include "acquisition/loggerloss.h"
#include "charts/criteriamanage.h"
#include "collection/document/experimentdocument.h"
#include "shell/base/commandchain.h"
#include "shell/base/sensorview.h"

#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class FeedbackControl;
class QInputDialog;
class QTabWidget;
class QToolButton;
class Telvane;
class TriggerConfigBox;
class lineTypeUnitWidget;
class PlaybackPageBase;
class toolBarWidget;
struct frequenceStrcut;

class lineTypeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit lineTypeWidget(QWidget *parent = nullptr);
    ~lineTypeWidget() override;

    // The collection state that the pages copy (setCollectParameter).
    struct collectState
    {
        bool smoothingOn = false;
        std::optional<QSet<QString>> collectNameSet; // none until a start
        double sampleInterval = 1.0;                 // seconds
        bool highSpeedMode = false;
        qint64 sampleCounter = 0;
        int collectMode = -1; // -1 none yet, 0 continuous, 1 single point
        bool isCollecting = false;
        bool pointRequested = false;
        int pointBatchCount = 0;
        QMap<QString, QMap<qint64, double>> smoothingWindow; // never filled here
    };
    const collectState &state() const { return s; }

    // The line charts' part of the experiment document: one page per binder.
    DocumentChart documentChart() const;
    // A modal message box with one "确定" button (`icon` a QMessageBox::Icon);
    // its object name lets tests find it.
    static void message(QWidget *parent, int icon, const QString &title, const QString &text);

    PlaybackPageBase *playbackPage() const { return playback; }
    toolBarWidget *collectionBar() const { return toolBar; }
    QTabWidget *binders() const { return binderTabs; }
    lineTypeUnitWidget *page(int index) const;
    QList<lineTypeUnitWidget *> pages() const;
    TriggerConfigBox *triggerConfig() const { return triggerDialog; }
    QInputDialog *renameDialog() const { return titleDialog; }
    criteriaManage *criteriaManager() const { return criteria.get(); }
    bool hasTriggerCriterion() const { return triggerSet; }

signals:
    void setCollectParameter();

public slots:
    void newExperiment();
    void slt_closeTab(int index);
    void tabBarDoubleClicked(int index);
    void renameTabTextValueChanged(QString text);
    void startButtonClicked();
    void stopButtonClicked();
    void signalButtonClicked();
    void dropTriggerClicked();
    void sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap);
    void collectionFinished(QStringList vNameList);
    void updateDataLoggerData(std::map<int32, std::vector<dataLoggerDataInfo>> dataInfoMap);
    void TriggerApply(bool switchStatus, QString trigger);
    void FeedbackControlTrigger(bool switchStatus, QString vName, int condition, double conditionValue);

public:
    void criteriaResult(std::list<CriteriaData> &records);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStyles();
    QString tabStyle(int height, int minWidth, bool arrows) const;
    void connectData(bool on);
    void setCollectionCriteria();
    bool intervalRefused(const frequenceStrcut &choice);
    void intervalStep(const frequenceStrcut &choice);
    void beginStep(const std::vector<int> &channels);
    void showTriggerTip();
    void copyToPages();
    // The run's points are gone: the page's record of unsaved runs hears it.
    void runCleared();
    void finishedNotice();
    void storeToolbarSettings();
    // The run ended by its lost logger: stopped with its points, and marked.
    void cutRun(const loggerLoss &loss);

    QTabWidget *binderTabs = nullptr;
    QMap<int, QMap<int, sensorView>> sensorMap;
    toolBarWidget *toolBar = nullptr;
    Telvane *facade = nullptr;
    std::unique_ptr<criteriaManage> criteria;
    collectState s;
    QMap<QString, sensorView> sensorByName;
    QToolButton *newBinderButton = nullptr;
    QInputDialog *titleDialog = nullptr;
    PlaybackPageBase *playback = nullptr;
    int nextPageId = 1;
    TriggerConfigBox *triggerDialog = nullptr;
    FeedbackControl *feedback = nullptr;
    bool triggerSet = false;
    bool dataConnected = false;
    std::optional<DocumentCut> runCut; // the last run's, when its logger was lost
    // The Start's, the single point's or the Stop's timed steps: a later one
    // drops what is left of the one before (a Stop or a lost logger within a
    // Start's first second ends the run there).
    CommandChain steps{this};
    bool runBegun = false; // from a Start's press to its Stop: the run counts for a lost logger
};
