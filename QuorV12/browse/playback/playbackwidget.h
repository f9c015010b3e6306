#pragma once

// The play-back page: replays stored curves on its own chart page as if they
// were being collected, one sample per curve per tick, at the speed chosen on
// its bar (0.5x to 2x).

#include "charts/criteriamanage.h"
#include "linechart/view/playbackpagebase.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QToolButton;
class experInfoWidget;
class palybackToolBarWidget;
class playBackUnitWidget;

// A frameless, application-modal window: title bar (also the drag handle),
// the unit page, the play-back bar and the floating information strip with
// the collection's start and end and the progress. The page copies what its
// openers hand it, so an opener closed during play-back leaves it working.
//
// One tick chain at a time: a start while playing changes nothing, a stop
// cancels the pending tick, and a start after a stop begins again at the
// first sample. The ticks run on delayCall, so tests drive them on a manual
// clock.
class playbackWidget : public PlaybackPageBase
{
    Q_OBJECT

public:
    // The samples of one curve as the page keeps them: compact, the
    // variable name once a curve (a curve's samples share it), as a run's
    // history keeps them.
    using replaySample = CriteriaSample;
    struct replayCurve
    {
        std::string name;
        std::vector<replaySample> samples;
        CriteriaData at(std::size_t i) const;
    };

    explicit playbackWidget(QWidget *parent = nullptr);
    ~playbackWidget() override;

    // From a stored document: its curves (samples by curve key), the step
    // between two samples in seconds, the sample count and the collection's
    // start and end.
    void upDateConfig(QMap<QString, QList<CriteriaData>> curves, double step, qint64 count, QDateTime start,
                      QDateTime end);
    // From the line-chart view: reads the shared play-back layout and
    // collection settings, and the samples of the view's criteria manager.
    void upDateConfig() override;
    // Sets the axis labels of plot i; nothing for an index without a plot.
    void setChartAxisLabels(int i, QString xLabel, QString yLabel) override;

    // "2.0s" from 1 s up, "500ms" from 1 ms up, else "200us".
    static QString intervalText(double seconds);
    // "hh:mm:ss", the hours beyond 24 when the time is that long.
    static QString elapsed(qint64 ms);
    // int(seconds × 1000 ÷ speed), at least 1 ms.
    static int tickIntervalFor(double seconds, double speed);
    // How many samples the unit page takes between two replots.
    static int replotPacingFor(double seconds);

    palybackToolBarWidget *toolBar() const { return bar; }
    playBackUnitWidget *unitPage() const { return unit; }
    experInfoWidget *infoStrip() const { return strip; }
    QToolButton *infoButton() const { return expInfoButton; }
    int tickInterval() const { return tickMs; }
    qint64 nextSample() const { return position; }
    bool isPlaying() const { return playing; }
    const QString &totalTime() const { return totalTimeText; }
    // The keys of the curves it was handed or read, in key order.
    QStringList curveKeys() const { return curveData.keys(); }

    // The run state that the unit page copies (setCollectParameter).
    int collectMode = -1;
    bool isCollecting = false;
    bool pageFlag = false;
    double sampleInterval = 1.0; // seconds
    int replotEvery = 0;
    int samplesSinceReplot = 0;
    bool smoothingOn = false;

public slots:
    void onButtonCloseClicked();
    void onButtonExpInfoClicked();
    void startButtonClicked();
    void stopButtonClicked();
    void playBackData();
    void pBSpeedChanged(double speed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void enterStopState();
    void showTimes(const QDateTime &start, const QDateTime &end);
    void resetSpeed();
    void placeFloatingButtons();
    void scheduleTick();

    QLabel *titleLabel;
    QToolButton *closeButton;
    QToolButton *expInfoButton;
    palybackToolBarWidget *bar;
    playBackUnitWidget *unit;
    experInfoWidget *strip;
    bool dragging = false;
    QPoint pressPosition;
    QMap<QString, replayCurve> curveData; // by curve key, in key order
    qint64 position = 0;
    bool stopped = false;
    bool playing = false;
    quint64 run = 0; // the tick chain that may run; a stop or a new start moves it on
    int tickMs = 1;
    QString totalTimeText;
};
