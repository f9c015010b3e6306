#pragma once

#include "cartrun.h"
#include "cartsensor.h"
#include "carttrailer.h"
#include "experimentwidget.h"

#include <QPointF>

class CustomPlotEx;
class QLineEdit;
class QTableWidget;
class QToolButton;

// Experiment 4011, displacement and average speed: the cart, pulled by the
// motor trailer or pushed, runs along the track and its position is drawn
// against time. A stretch of the curve gives its displacement Δx, its time
// Δt and the average speed Δx/Δt; the stretch is then cut into 2, 5, 10 or
// 20 sections of equal duration whose average speeds fill the matching
// table, to be compared with each other and with the whole stretch's.
class experiment4011 : public experimentWidget
{
    Q_OBJECT

public:
    explicit experiment4011(QWidget *parent = nullptr);

    // The average speeds of the sections between consecutive boundary
    // points (key in seconds, value in metres).
    static std::vector<double> sectionSpeeds(const QList<QPointF> &boundaries);

public slots:
    void trailerClicked();
    void startClicked();
    void stopClicked();
    void selectionAreaClicked();
    void calculateClicked();
    void deleteClicked();
    void average_2Clicked();
    void average_5Clicked();
    void average_10Clicked();
    void average_20Clicked();
    void achieveValueClicked();
    void backButtonClicked();
    void setTrailerOperatingStatus(bool b);
    void trailerConfiguration(int velocity, int acceleration, int direction);

protected:
    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString, double, int) override {}
    void resetExperiment() override;
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    QWidget *buildResultPanel();
    QWidget *buildSectionPanel();
    void buildToolbars();
    void initExperimentParameter();
    void divide(int sections);
    // The section tables by their count of sections.
    QTableWidget *tableOf(int sections) const;
    void showCalculateIcon();
    // The section toolbar gives way to the measuring one: markers gone, the
    // plot takes the mouse again.
    void leaveSections();

    QToolButton *trailerButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *selectAreaButton;
    QToolButton *calculateButton;
    QToolButton *clearButton;
    CustomPlotEx *xtPlot;
    QLineEdit *displacementEdit = nullptr;
    QLineEdit *timeEdit = nullptr;
    QLineEdit *averageSpeedEdit = nullptr;
    QTableWidget *halvesTable = nullptr;
    QTableWidget *fifthsTable = nullptr;
    QTableWidget *tenthsTable = nullptr;
    QTableWidget *twentiethsTable = nullptr;

    cartRun run;
    cartSensor cartPosition;
    cartTrailer trailer;
    bool moving = false;   // the run's first reading was accepted
    double startIndex = 0; // its sample index
    int divisionCount = 0; // sections last drawn, 0 for none
};
