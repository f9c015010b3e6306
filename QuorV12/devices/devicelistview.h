#pragma once

#include "devicepalettes.h"
#include "shell/base/sortedsensormap.h"

#include "TelvaneTypes.h"

#include <QHash>
#include <QModelIndex>
#include <QSet>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QFrame;
class QPropertyAnimation;
class QStandardItem;
class Telvane;
class customVariableBox;

namespace TreeWidgetEx {
class QTreeWidgetEx;
}
namespace variablesNmeView {
class variablesNmeListView;
}

// What the Bluetooth and the USB device trees share: the tree of loggers and
// their sensors over the variable list, live values (on the display refresh:
// the latest of each variable, at most at display rate), the sensor rows rebuilt
// 500 ms after a sensor report (with the collection restarted when a sensor
// is new), the sorted sensor map sent 500 ms after the last variable report,
// logger colours, the settings of a clicked sensor, sizes and skin. Each tree
// acts only on reports of its own connection types.
class deviceListView : public QWidget
{
    Q_OBJECT

public:
    struct Traits
    {
        QList<int> connectTypes;      // the CONNECTTYPE values of this tree's loggers
        int animationMs;              // the variable list's spread and retract
        bool directVariableReports;   // the variable report runs inside the facade's signal
        bool restartRebuildPerReport; // each sensor report restarts the 500 ms (else the first starts it)
        bool photogateTakesSensorChannel; // result 1 of the photogate page gets the sensor's channel
    };

    ~deviceListView() override;

    void setListFont(const QFont &font);

    TreeWidgetEx::QTreeWidgetEx *tree() const { return m_tree; }
    variablesNmeView::variablesNmeListView *variableList() const { return m_variableList; }
    // The custom variables dialog, built on the first call (from the map
    // sent last, then every map sent).
    customVariableBox *customVariableDialog();
    // The map sent last.
    const sortedSensorMap &sortedMap() const { return m_sortedMap; }
    // The logger row of an address; null when there is none.
    QStandardItem *loggerRow(const QString &address) const;

signals:
    void sensorSortMap(QMap<int,QMap<int,sensorView>> sortSensorMap);

public slots:
    void loadSkin();
    void loadText();
    void spreadButtonClicked(bool status);
    virtual void varSetClick() = 0;
    void finished();
    virtual void refurbish() = 0;
    void nodeClick(QModelIndex index);
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    virtual void updateDataLoggerStatus(dInfo dataLoggerInfo) = 0;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void updateDataLoggerVarNameInfo(std::map<std::string,varNameInfo> variableInfoMap);
    void scanFinished();
    void generalSetInfo(QString unit, int decimal);

protected:

    deviceListView(const QString &objectName, const Traits &traits, QWidget *parent);

    bool ownsConnectType(int type) const { return m_traits.connectTypes.contains(type); }
    bool ownsCurrentType() const;
    // "已连接设备 (n)" with the number written as given.
    void showConnectedCount(const QString &count);
    // Takes the colour of the model's family for the row (the one it had is given back first).
    void colourLogger(QStandardItem *row, int modelId);
    // Gives the row's colour back; the row keeps none.
    void releaseColour(QStandardItem *row);
    // 1 ms later, refurbish() by name.
    void refurbishSoon();

    struct StartupStep
    {
        int atMs; // after the start of the sequence
        std::function<void(Telvane *, const std::string &)> call;
    };
    // Runs the steps for the logger at their times, each only while the
    // logger's row is there and connected: a disconnect ends the sequence.
    void runStartupSequence(const QString &address, const QList<StartupStep> &steps);

    // After a rebuild that found a new sensor, while nothing is being
    // recorded and the main window is shown.
    virtual void restartCollection() = 0;
    // A logger row's button was pressed.
    virtual void loggerRowClicked(QStandardItem *row);
    virtual void onSensorReport() {}
    virtual void onRebuild() {}

    void connectOrWarn(bool connected, const char *what);

    Telvane *m_facade;
    std::map<int, RealSensorInfo> m_currentSensors;
    std::map<int, RealSensorInfo> m_previousSensors;

private:
    void rebuildSensorRows();
    void buildSortedMap();
    void runPhotogateSetup(const RealSensorInfo &sensor);
    void showExclusiveModeEnded();
    // The latest value of each variable since the last display refresh, on
    // its sensor row and in the variable list.
    void showLiveValues();

    Traits m_traits;
    TreeWidgetEx::QTreeWidgetEx *m_tree;
    QFrame *m_line;
    variablesNmeView::variablesNmeListView *m_variableList;
    QPropertyAnimation *m_listAnimation;
    QPropertyAnimation *m_treeAnimation;
    QPropertyAnimation *m_lineAnimation;
    customVariableBox *m_customVariables = nullptr;
    bool m_collapsed = false;
    // A pending single shot is current while its number is the latest one.
    bool m_rebuildPending = false;
    int m_rebuildShot = 0;
    bool m_sortedMapPending = false;
    int m_sortedMapShot = 0;
    std::map<std::string, varNameInfo> m_variables;
    QHash<QString, double> m_liveValues; // by variable name, not shown yet
    sortedSensorMap m_sortedMap;
    QStandardItem *m_configuredRow = nullptr;
    QSet<QString> m_cmSet;
    QSet<QString> m_restoredUnits;
    devicePalettes m_palettes;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
