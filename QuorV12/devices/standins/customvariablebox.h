#pragma once

#include "basewindow.h"
#include "sortedsensormap.h"

// Stand-in of the custom variables dialog until it is part of the program:
// a dialog with its title that keeps the last sorted sensor map.
class customVariableBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit customVariableBox(QWidget *parent = nullptr);

    const sortedSensorMap &lastSensorMap() const { return m_map; }

public slots:
    void sensorSortMap(QMap<int,QMap<int,sensorView>> sortSensorMap);
    void onButtonCloseClicked() override;

private:
    sortedSensorMap m_map;
};
