#pragma once

#include "cartdatasets.h"
#include "cartrun.h"
#include "cartsensor.h"
#include "experimentwidget.h"

#include <QMap>

class CustomPlotEx;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class QToolButton;

// The oscillation in a stretch of a position curve: crests and troughs are
// the middles of five samples rising then falling strictly (or the
// reverse); every five-sample window but the last is examined. An odd
// count drops the last extreme. Period and amplitude are the means over
// neighbouring extremes (half a period, half the swing each), the
// amplitude times 1.045 for the samples' falling short of the true crest.
struct waveAnalysis
{
    int waves = 0;
    double amplitude = 0;
    double period = 0;
    double frequency = 0; // 0 without a period
};
waveAnalysis analyseWaves(const QMap<double, double> &positions);

// Experiment 4009, forced vibration and resonance: the cart on springs is
// driven at a source frequency f' that the pupil types in with the cart's
// mass. Its position is recorded every 0.02 s; the waves in a selected
// stretch give the cart's frequency, period and amplitude, stored with f'
// and the mass in one of three groups. The second page plots f'² against
// 1/m for the groups and fits a straight line through them.
class experiment4009 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4009(QWidget *parent = nullptr);

signals:
    void triggerStop(); // a run of this window does not end by itself

private slots:
    void startClicked();
    void stopClicked();
    void selectionRectClicked();
    void acqurieValueClicked();
    void oneFitClicked();
    void clearSreenClicked();
    void deleteClicked();
    void xtClicked();
    void fmClicked();

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void resetExperiment() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildTable();
    void initExperimentParameter();
    void plotUpdate();
    void continuousCollectShow();
    // The f'² points again from the groups that hold f' and a mass.
    void rebuildFrequencyPoints();
    void showPage(int page);

    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *acquireButton;
    QToolButton *linearFitButton;
    QToolButton *deleteButton;
    QToolButton *clearButton;
    QToolButton *xtButton;
    QToolButton *fmButton;
    CustomPlotEx *xtPlot;
    CustomPlotEx *fmPlot;
    QStackedWidget *plotStack = nullptr;
    QTableWidget *dataTable;
    QLineEdit *amplitudeValueEdit = nullptr;
    QLineEdit *massEdit = nullptr;
    QLineEdit *sourceFrequencyEdit = nullptr;

    cartRun run;
    cartDataSets dataSets;
    cartSensor xSensor;
    bool savedSelectionAllowed = false; // selectionAllowed when the f'² page was shown
    double lastDisplacement = 0;
};
