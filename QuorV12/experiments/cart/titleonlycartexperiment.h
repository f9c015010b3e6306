#pragma once

#include "experimentwidget.h"

// The window of a cart experiment whose own window is not part of the
// program yet: the frame with the experiment's title.
class titleOnlyCartExperiment : public experimentWidget
{
    Q_OBJECT

public:
    explicit titleOnlyCartExperiment(int experimentID, QWidget *parent = nullptr);

protected:
    void sensorCon(QString, qulonglong, int, int, QString, QString) override {}
    void sensorDis(QString) override {}
    void continuouslyCollectData(QString, double, double) override {}
    void singleData(QString, double, int) override {}
    void resetExperiment() override {}
};
