#pragma once

// A title-only window on the chemistry base for the ids whose experiment is
// not built yet: the frame with the experiment's title, the logger status
// and the screenshot button; closing it is its closeSignals().

#include "juniorhighchymist.h"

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
