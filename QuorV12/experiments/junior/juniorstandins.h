#pragma once

// Title-only windows for the ids whose experiment is not built yet: the
// frame with the experiment's title, the logger status and the screenshot
// button; closing them is their closeSignals().

#include "juniorhighchymist.h"

// A window of its own (the earthworm experiment has no base).
class titleOnlyExperiment : public QWidget
{
    Q_OBJECT

public:
    explicit titleOnlyExperiment(int id);

signals:
    void closeSignals();
    void screenCaptureFinish();

protected:
    void closeEvent(QCloseEvent *event) override;
};

class JuniorChemistryStandIn : public JuniorHighChymist
{
    Q_OBJECT

public:
    explicit JuniorChemistryStandIn(int id);

signals:
    void closeSignals();
    void screenCaptureFinish();

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>>) override {}
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo>) override {}
    void returnButtonClicked() override { close(); }
    void printScreenButtonClicked() override;

protected:
    void closeEvent(QCloseEvent *event) override;
};
