#pragma once

#include "ropeforceexp.h"

#include "DataRecordTypes.h"

#include <map>

class QTableWidgetItem;

// Senior experiment 31003, composition and decomposition of forces with two
// ropes, each pulling on a force sensor (7); the pupil types the ropes'
// angles from the vertical: into the edits beside the forces for the
// composition, into the table's angle cells for the decomposition (a number
// above 0 up to 180; anything else gives the cell its text before back).
class Exp31003 : public ropeForceExp
{
    Q_OBJECT

public:
    explicit Exp31003(QWidget *parent = nullptr);

    QLineEdit *angle1Edit() const { return angleEdits[0]; }
    QLineEdit *angle2Edit() const { return angleEdits[1]; }

public slots:
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void btn1_3Clicked() override;
    void btn1_4Clicked() override;
    void angle1EditFinish();
    void angle2EditFinish();
    void angleItemClicked(QTableWidgetItem *item);
    void angleItemChanged(QTableWidgetItem *item);

private:
    // The composition diagram takes the angles of the edits.
    void takeTypedAngles();
    void angleEditFinished(int which);

    QLineEdit *angleEdits[2];
};
