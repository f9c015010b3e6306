#pragma once

// The trigger settings of a collection page: the titration trigger (the
// titration variable that drives the page's trigger collection) and the
// feedback-control trigger (a variable, a comparison and a threshold at which
// the logger's relay switches). The dialog evaluates nothing: applying
// reports both settings through its two signals and hides it; the owning page
// acts on them. A typed threshold that is no number is refused in a message,
// and no relay control is reported. Owners create it once without parent, keep it hidden, and
// reload the sensors before every showing.

#include "dialogs/basewindow.h"

#include "DataLoggerTypes.h"

#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TriggerConfigBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit TriggerConfigBox(QWidget *parent = nullptr);

    // Refills the titration drop-down (sensors 96) and the feedback variable
    // drop-down (all others, "通道:<channel><name>(<logger>)"); the chosen
    // feedback variable stays chosen while it is still listed.
    void loadDeviceVariables(QList<RealSensorInfo> sensors);

signals:
    // true: titration trigger on for variable `trigger`; false: off.
    void TriggerApply(bool switchStatus, QString trigger);
    // true: relay control on `vName`, condition 0 ">=" or 1 "<=", threshold
    // `conditionValue`; false: off (empty name, 0, 0.0).
    void FeedbackControlTrigger(bool switchStatus, QString vName, int condition, double conditionValue);

public slots:
    void applyBtnClicked();
    void switchClicked();
    void onButtonCloseClicked() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitSizes();

    QGroupBox *m_titrationGroup = nullptr;
    QLabel *m_titrationLabel = nullptr;
    QComboBox *m_titrationCombo = nullptr;
    QGroupBox *m_feedbackGroup = nullptr;
    QLabel *m_feedbackLabel = nullptr;
    QComboBox *m_feedbackCombo = nullptr;
    QLabel *m_conditionLabel = nullptr;
    QComboBox *m_conditionCombo = nullptr;
    QLineEdit *m_thresholdEdit = nullptr;
    QPushButton *m_applyButton = nullptr;
};
