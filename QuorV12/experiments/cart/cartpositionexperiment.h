#pragma once

#include "cartrun.h"
#include "cartsensor.h"
#include "carttrailer.h"
#include "experimentwidget.h"

class CustomPlotEx;
class QToolButton;

// What the windows of the cart's position against time (experiments 4011 and
// 4012) share: the cart's displacement sensor (117) and the logger's set-up
// once it is known and the window shown, the motor trailer with its panel,
// running from Start to Stop, and the run's position curve: from the first
// reading at 1 cm on, 20 ms a sample from that reading, into the red graph
// of `xtPlot` while the previous run stays in grey; a reading past 0.95 m
// ends the run. The windows add their evaluation and its buttons.
class cartPositionExperiment : public experimentWidget
{
    Q_OBJECT

public slots:
    void trailerClicked();
    void trailerConfiguration(int velocity, int acceleration, int direction);
    void setTrailerOperatingStatus(bool b);
    virtual void startClicked() = 0;
    virtual void stopClicked() = 0;

protected:
    // `selectButton`, made by the window, is the run's area selection on
    // `xtPlot`; none for a window that selects otherwise.
    cartPositionExperiment(int experimentID, QToolButton *selectButton, QWidget *parent);

    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString, double, int) override {}
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;
    void showEvent(QShowEvent *event) override;

    // Start, unless refused (no logger: the warning) or not ready: the
    // previous run turns grey, the trailer runs, the collection at 20 ms;
    // true when it started.
    bool startRun();
    // Stop, only while a run collects: the trailer stops, the live display;
    // true when it stopped.
    bool stopRun();

    static constexpr int kRunGraph = 1; // graph 0 keeps the previous run in grey

    QToolButton *trailerButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    QToolButton *selectButton;
    CustomPlotEx *xtPlot;
    cartRun run;

private:
    void initExperimentParameter();

    int setupId; // the experiment's id, for its acquisition words
    cartSensor cartPosition;
    cartTrailer trailer;
    bool moving = false;   // the run's first reading was accepted
    double startIndex = 0; // its sample index
};
