#pragma once

#include "juniorhighphysics.h"

#include <QStringList>

#include <memory>

class CustomPlotEx;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class frictionTrials;

namespace Exp100204 {

class Exp100204SetWidget;

// Junior physics experiment 100204, what the sliding friction force depends
// on: the pupil pulls a block through a force sensor under several
// conditions (pressure, contact surface), three trials each; a photogate on
// the same logger marks the start of the steady pull, from which the trial
// averages the force (frictionTrials).
class Exp100204 : public JuniorHighPhysics
{
    Q_OBJECT

public:
    explicit Exp100204(QWidget *parent = nullptr);
    ~Exp100204() override;

    frictionTrials *trials() const { return core; }
    Exp100204SetWidget *conditionsDialog() const { return setWidget.get(); }
    QStackedWidget *pages() const { return pageStack; }
    QPushButton *tableTab() const { return tableButton; }
    QPushButton *plotTab() const { return plotButton; }
    QToolButton *settingButton() const { return setButton; }
    QToolButton *calibrateButton() const { return calibrationButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearToolButton() const { return clearButton; }

signals:
    void closeSignals();

public slots:
    void pushButtonClickd1();
    void pushButtonClickd2();
    void fristButtonClickd();
    void secondButtonClickd();
    void thirdButtonClickd();
    void setButtonClicked();
    void calibrationClicked();
    void startClicked();
    void stopClicked();
    void clearClicked();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void mainClicked() override;
    void updateCondition(QStringList condition);
    void itemChanged(QTableWidgetItem *item);
    void tableIsSelection(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *pictureLabel;
    QPushButton *tableButton;
    QPushButton *plotButton;
    QLabel *tabLine;
    QStackedWidget *pageStack;
    QStackedWidget *barStack;
    QToolButton *firstButton;
    QToolButton *secondButton;
    QToolButton *thirdButton;
    QToolButton *setButton;
    QToolButton *calibrationButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    std::unique_ptr<Exp100204SetWidget> setWidget;
    frictionTrials *core;
};

} // namespace Exp100204
