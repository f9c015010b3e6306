#pragma once

#include "primaryschoolexp.h"

#include <QStringList>

#include <memory>

class QStackedWidget;
class QTableWidgetItem;
class Exp4206SetWidget;
class frictionTrials;

// Primary experiment 4206, what the friction force depends on: a force
// sensor measures the friction force under several conditions (cart weight,
// friction surface), three trials each; a photogate on the same logger
// starts the averaging (frictionTrials). The pupil zeroes the sensor with
// "标定" and edits the conditions in Exp4206SetWidget.
class Exp4206 : public primarySchoolExp
{
    Q_OBJECT

public:
    explicit Exp4206(QWidget *parent = nullptr);
    ~Exp4206() override;

    frictionTrials *trials() const { return core; }
    Exp4206SetWidget *conditionsDialog() const { return setWidget.get(); }
    QStackedWidget *pages() const { return pageStack; }
    QToolButton *tableTab() const { return tableButton; }
    QToolButton *plotTab() const { return plotButton; }
    QToolButton *settingButton() const { return setButton; }
    QToolButton *calibrateButton() const { return calibrationButton; }
    QToolButton *startToolButton() const { return startButton; }
    QToolButton *stopToolButton() const { return stopButton; }
    QToolButton *clearToolButton() const { return clearButton; }

public slots:
    void tableButtonClicked();
    void plotButtonClicked();
    void fristButtonClickd();
    void secondButtonClickd();
    void thirdButtonClickd();
    void calibrationClicked();
    void startClicked();
    void stopClicked();
    void clearClicked();
    void setButtonClicked();
    void itemChanged(QTableWidgetItem *item);
    void updateCondition(QStringList condition);
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void tableIsSelection(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *tableButton;
    QToolButton *plotButton;
    QLabel *tabLine;
    QStackedWidget *pageStack;
    QLabel *unitLabel;
    QWidget *tableFrame;
    QToolButton *firstButton;
    QToolButton *secondButton;
    QToolButton *thirdButton;
    QToolButton *calibrationButton;
    QToolButton *startButton;
    QToolButton *stopButton;
    QToolButton *clearButton;
    QToolButton *setButton;
    std::unique_ptr<Exp4206SetWidget> setWidget;
    frictionTrials *core;
};
