#pragma once

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QSet>
#include <QWidget>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class Telvane;

namespace Exp10203 {

class labelEx;

// Junior biology experiment 10203, "观察蚯蚓的运动": an earthworm crawls a
// measured length on several surfaces between two photogates, which time
// it: the run starts when the beam of one gate is restored (the worm has
// passed it; another restoring of the same gate starts it again) and ends
// when the other gate's beam is restored. Three runs a surface, each with
// its speed (length / time), and the surface's mean speed. The window sends
// no commands: it listens to the collection that runs.
class Exp10203 : public QWidget
{
    Q_OBJECT

public:
    explicit Exp10203(QWidget *parent = nullptr);
    ~Exp10203() override;

    QTableWidget *table() const { return tableWidget; }
    QLabel *timeLabel() const;
    QToolButton *startButton() const { return startToolButton; }
    QToolButton *stopButton() const { return stopToolButton; }
    QToolButton *deleteButton() const { return removeToolButton; }
    QToolButton *clearButton() const { return clearToolButton; }
    QToolButton *addButton() const { return addToolButton; }
    QToolButton *screenshotButton() const { return printScreenButton; }
    QToolButton *statusButton() const { return bleButton; }
    bool isRunning() const { return running; }

    // Takes one measured time (s) into the selected run: its time, its
    // speed, the row's mean speed, and the selection moves to the next run.
    void applyRunTime(double seconds);

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void itemSelectChange();
    void on_tableWidget_itemChanged(QTableWidgetItem *item);
    void mainClicked();
    void printScreenClicked();
    void addClicked();
    void startClicked();
    void stopClicked();
    void removeClicked();
    void clearClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initUi();
    void connectDataLogger();
    void adjustLayout();
    // The speed of one run from the row's length and the run's time; empty
    // without a length that is a number or with a time of 0.
    void updateSpeed(int row, int timeColumn);
    // The mean of at least two speeds of the row, else empty.
    void updateAverage(int row);
    void setCell(int row, int column, const QString &text, std::optional<double> number);
    std::optional<double> cellNumber(int row, int column) const;
    void setCommandState(QToolButton *button, bool on, const char *onIcon, const char *offIcon);

    std::array<std::optional<RealSensorInfo>, 2> timerSensors;
    QToolButton *bleButton;
    QToolButton *mainButton;
    QToolButton *printScreenButton;
    QLabel *titleLabel;
    QToolButton *addToolButton;
    labelEx *timeDisplay;
    QTableWidget *tableWidget;
    QWidget *buttonBar;
    QToolButton *startToolButton;
    QToolButton *stopToolButton;
    QToolButton *removeToolButton;
    QToolButton *clearToolButton;
    int lastVisibleRow = 3;
    Telvane *facade = nullptr;
    bool running = false;
    int armed = 0;
    int lastChannel = -1;
    double startStamp = 0.0;
    QSet<QString> connectedDevices;
    // Selecting a run's partner cell from within the selection slot.
    bool selecting = false;
};

} // namespace Exp10203
