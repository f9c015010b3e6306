#pragma once

// The digital display of the collection page: a panel per ticked variable
// on the sensor dashboard, a drop-down list to tick them, and the live
// samples fed to the panels while the view is shown.

#include "shell/base/sensorview.h"

#include "DataRecordTypes.h"
#include "TelvaneTypes.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QVariant>
#include <QWidget>

#include <map>
#include <vector>

class sensorPanelList;
namespace CustomDropDown {
class QCustomDropDownList;
}

class dataWidget : public QWidget
{
    Q_OBJECT

public:
    explicit dataWidget(QWidget *parent = nullptr);

    sensorPanelList *panels() const { return panelList; }
    CustomDropDown::QCustomDropDownList *dropDown() const { return dropDownList; }

public slots:
    void sensorSortMap(QMap<int, QMap<int, sensorView>> sortSensorMap);
    void panelClose(QString panelKey);
    void popupItemcheckedStateSlot(QModelIndex index, bool state);
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showSample(const dataLoggerDataInfo &sample);

    sensorPanelList *panelList;
    CustomDropDown::QCustomDropDownList *dropDownList;
    // Per position sensor: the variables of its channels of sensor id 174
    // (first) and 175 (second).
    QMap<QString, QPair<QString, QString>> positionPairs;
    QList<sensorView> sensorList;
    QMap<QString, QVariant> lastPositionValues;
};
