#pragma once

#include "web/pagebridges.h"

#include <QJsonValue>

class SpecialUseWidget;

// What the special-experiments page may call: the choice of an experiment and
// the system information.
class LauncherBridge : public PageBridge
{
    Q_OBJECT

public:
    explicit LauncherBridge(SpecialUseWidget *launcher); // a child of the launcher

public slots:
    void SelectExperimentInfo(const QJsonValue &id);
    void getSystemInfo();

private:
    SpecialUseWidget *m_launcher; // the parent
};
