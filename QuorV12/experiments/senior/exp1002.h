#pragma once

#include "seniorsecondaryexp.h"

#include "DataRecordTypes.h"

#include <map>
#include <optional>
#include <vector>

class CustomPlotEx;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class Telvane;

// Senior experiment 1002, free fall: a picket fence (a grating of opaque
// bands 1.6 or 2.0 cm apart) falls through one photogate. Each band that
// starts to block the beam closes an interval since the band before; the
// band distance over that interval is the fence's mean speed in it, which
// for a uniform acceleration is its speed at the interval's middle. A run
// takes five speeds (six bands) with their middle times, the first at 0 s;
// "描点" plots them, "直线拟合" fits a line whose slope is g, written into
// the next free row of the result table with the band distance and, when
// the added-weight switch is on, the added mass.
//
// The loggers stay stopped outside a run (Start starts collection, Stop
// stops it); the window's end starts collection again.
class Exp1002 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    explicit Exp1002(QWidget *parent = nullptr);
    ~Exp1002() override;

    QTableWidget *speeds() const { return speedTable; }
    QTableWidget *results() const { return resultTable; }
    QTableWidget *weights() const { return weightTable; }
    CustomPlotEx *chart() const { return plot; }
    QLabel *fitText() const { return fitLabel; }
    QLabel *gValue() const { return gValueLabel; }
    QLineEdit *lastSpeed() const { return speedEdit; }
    QComboBox *gratingChooser() const { return gratingCombo; }
    QToolButton *weightSwitchButton() const { return weightSwitch; }
    QWidget *weightChooser() const { return weightSelectWidget; }
    QCheckBox *weight20() const { return weight20Box; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *pointsButton() const { return drawPointButton; }
    QToolButton *fitButton() const { return lineFitButton; }
    QToolButton *deleteButton() const { return removeButton; }
    QToolButton *clearScreenButton() const { return clearButton; }

public slots:
    void weightSwitchClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void drawPointButtonClicked();
    void lineFitButtonClicked();
    void removeButtonClicked();
    void clearButtonClicked();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // A blocking or clearing edge of the photogate in use.
    void takeEdge(const dataLoggerDataInfo &edge);
    // The speed cells (row 1 of the speed table) that hold a speed: (time s, speed m/s).
    QList<QPointF> takenSpeeds() const;
    void resetPlot();

    QLabel *speedCaption;
    QLineEdit *speedEdit;
    QLabel *speedUnitLabel;
    QTableWidget *speedTable;
    QTableWidget *resultTable;
    QTableWidget *weightTable;
    QLabel *gCaption;
    QLabel *gValueLabel;
    QLabel *gUnitLabel;
    CustomPlotEx *plot;
    QLabel *fitLabel;
    QWidget *weightWidget;
    QLabel *weightCaption;
    QToolButton *weightSwitch;
    QWidget *weightSelectWidget;
    QCheckBox *weight10Box;
    QCheckBox *weight20Box;
    QButtonGroup *weightGroup;
    QLabel *gratingCaption;
    QComboBox *gratingCombo;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *drawPointButton;
    QToolButton *lineFitButton;
    QToolButton *removeButton;
    QToolButton *clearButton;

    Telvane *facade = nullptr;
    std::optional<RealSensorInfo> gateSensor;
    bool running = false;
    int releaseCount = 0;               // clearing edges of the run
    int speedCount = 0;                 // speeds of the run
    std::optional<double> lastBlockTime; // ms, the run's previous blocking edge
    double gratingWidth = 0;            // m
    std::optional<double> timeOrigin;   // s, the middle of the run's first interval
};
