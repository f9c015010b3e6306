#pragma once

#include "dialogs/basewindow.h"

#include "TelvaneTypes.h"

#include <QDateTime>
#include <QMap>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class CustomSlider;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListView;
class QMovie;
class QPropertyAnimation;
class QPushButton;
class QSlider;
class QStackedWidget;
class QStandardItemModel;
class QTimeEdit;
class QToolButton;
class Telvane;
class comboBoxItemDelegate;
class sensorCalibration;

// The settings dialog of one sensor of one connected logger: a page list
// ("一般设置", "校准", "标定", "采集设置", "离线设置") beside a stack of pages and
// one OK button. Which rows are enabled, which page comes first and which
// controls show depend on the sensor id and the logger's model (setSensor).
// Every page talks to the loggers only through the facade; the one answer to
// the opener is generalSetInfo(unit, decimal), queued.
//
// The dialog is made at each opening by exec() and lives until its loop has
// ended and every timed step it scheduled has run (a stopped collection is
// always restarted by the chain that stopped it).
//
// Widgets carry object names so that tests and the style can find them.
class sensorSetBox : public BaseWindow
{
    Q_OBJECT

public:
    // Page indexes of the page stack.
    enum Page {
        GeneralPage = 0,
        CalibrationPage,
        TwoPointPage,
        CollectPage,
        OfflinePage,
        TrailerPage,
        FanPage,
        LauncherPage,
        AmbientPage
    };

    // -1 at once while a collection runs (nothing shown); otherwise shows the
    // dialog application-modal for `sensor` and returns 1 when it has closed.
    // `receiver` gets generalSetInfo(QString,int), queued. `decimals` is the
    // number of decimal places chosen for the sensor's variable, -1 for none.
    static int exec(QObject *receiver, const RealSensorInfo &sensor, int decimals);

    sensorSetBox();

    // Adapts the dialog to the sensor and its logger and sends the opening
    // requests some sensors need. Once, before the dialog is shown.
    void setSensor(const RealSensorInfo &sensor, int decimals);
    // Gives the sensor's variable `decimals` through the logger link.
    void applyDecimals(int decimals);
    void setBusy(bool on);

    const RealSensorInfo &sensor() const { return m_sensor; }
    // Timed steps scheduled and not yet run.
    int pendingSteps() const { return m_pendingSteps; }
    // The wall clock the timed experiment compares its start with (tests set
    // their own).
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    // The sampling-interval texts by interval key.
    static const QMap<int, QString> &intervalTexts(bool ukrainian);

signals:
    void generalSetInfo(QString unit, int decimal);

public slots:
    void onButtonCloseClicked() override;

    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void unitSwitch(QString unit);
    void setListCilcked(QModelIndex index);
    void onOkButtonClicked();
    void showToolTip(QString text, int ms);
    void showToolTip(QString text);
    void entered(QModelIndex index);

    // Calibration, two-point, ambient-temperature, ion and titration pages.
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus status);
    void updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo> rsInfoList);
    void calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result);
    void lowDemarcateClicked();
    void heightDemarcateClicked();
    void lowValueEdited();
    void heightValueEdited();
    void titrationSwitchButton();
    void ionDemarcate(QModelIndex index);
    void highPrecisionIonSelect(int index);
    void highPrecisionIonCalibrate(int index);

    // Collection settings.
    void collectSetting_sensorSwitch();
    void collectSetting_sensorSwitch2();
    void collectSetting_sensorSwitch3();
    void rangeSelectChanged(int index);
    void accurateCollectButtonClicked();
    void exclusiveSetButtonClicked();
    void updateDataLoggerSwitchNotSent(dInfo dataLoggerInfo);

    // Offline experiments on the logger.
    void onCreateDefaultExp();
    void onCreateTimedExp();
    void updateDataLoggerCreateOFFLineTestSuccess(dInfo dataLoggerInfo);
    void updateDataLoggerCreateOFFLineTestFail(dInfo dataLoggerInfo);

    // Cart attachments.
    void updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure> attachmentConfigureList);
    void setTrailerOperatingStatus(bool status);
    void setFanGearEnable(bool enable);
    void setTrailerEnable(bool enable);
    void fanGearSliderValueChanged(int value);
    void debounceTimerOut();
    void setTrailerAttachmentConfigure();
    void setRailgunAttachmentConfigure();
    void trailerRunButton();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One step of a chain: `call` runs `ms` after the step before it.
    struct Step
    {
        int ms;
        std::function<void()> call;
    };

    void buildWidgets();
    QWidget *buildGeneralPage();
    QWidget *buildCalibrationPage();
    QWidget *buildTwoPointPage();
    QWidget *buildCollectPage();
    QWidget *buildOfflinePage();
    QWidget *buildTrailerPage();
    QWidget *buildFanPage();
    QWidget *buildLauncherPage();
    QWidget *buildAmbientPage();
    void connectFacade();
    void loadSkin();

    // Runs `call` `ms` from now on the delay helper, counted as pending.
    void later(int ms, std::function<void()> call);
    // Runs the steps one after the other; `button` (if any) stays disabled
    // until the last step has run.
    void runChain(QWidget *button, QList<Step> steps);
    void releaseWhenIdle();

    void applySensorRules();
    void rebuildUnitList();
    void rebuildDecimalsList(int places);
    void selectDecimals(int places);
    void rebuildRangeList();
    int firstPage() const;
    bool isAttachment() const;
    void showFirstPage();
    // The OK button and the page stack's height for the page shown: a cart
    // panel takes the whole content area and has buttons of its own, the
    // ambient-temperature page its own button; every other page has OK.
    void fitPageControls();
    // The calibration, ion and titration pages on their logic (setSensor).
    void setUpCalibration();
    void showLiveValues(const QString &valueText, const QString &rawText);
    void calibrationBusy(bool busy);
    void takePoint(int which);
    void showPointTaken(int which);
    void enablePointButton(int which);
    void showRefusal(QWidget *at, const QString &text);
    void showSuccessTip(const QString &text);
    void fillIonLists(const QList<RealSensorInfo> &ions, const QList<RealSensorInfo> &highPrecisionIons);
    void showTitrationState(bool on);
    void showThermalRadiationResult(const CalibrationThermalRadiationSensorResult &result);
    void chooseIonFromList();
    void coverForFactoryCalibration();
    void uncoverAfterFactoryCalibration();
    void placeMarker(int row, bool animated);
    void fillIntervalLists();
    void setSwitchIcon(QToolButton *button, bool on);

    // Sensor switch chain with one of the three endings.
    enum class Ending { StayOpen, Close, DeviceInfoThenClose };
    void switchSensor(QPushButton *button, const std::string &text, Ending ending);
    void confirmSwitch();
    void restartCollect();
    void stopCollect();

    offlineSetInfo offlineRecord(const QTimeEdit *duration, const QComboBox *interval) const;
    bool ownLogger(const dInfo &info) const;

    // Cart panels.
    void trailerSpeedMode();
    void trailerGear(int gear);
    void trailerDirection(bool backward);
    void trailerSliderReleased();
    void trailerStartStop();
    void fanStartStop();
    void fanPreset(int sliderValue);
    void launcherGear(int gear, bool send);
    void fireLauncher();
    void sizePanels();
    void showRunningState(QToolButton *button, int operatingStatus);
    // Runs a panel button's handler; a chain it starts keeps the button
    // disabled until the chain ends.
    void clicked(QWidget *button, const std::function<void()> &handler);
    void sendAttachmentConfigure(int stopToSendMs);

    Telvane *m_facade = nullptr;
    RealSensorInfo m_sensor;
    std::vector<attachmentConfigure> m_attachments;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    int m_pendingSteps = 0;
    bool m_loopEnded = false;
    bool m_switchNotSent = false; // the library framed the sensor switch for no logger

    QListView *m_pageList = nullptr;
    QStandardItemModel *m_pageModel = nullptr;
    QLabel *m_marker = nullptr;
    QPropertyAnimation *m_markerAnimation = nullptr;
    QStackedWidget *m_pages = nullptr;
    QStackedWidget *m_collectStack = nullptr;
    QPushButton *m_okButton = nullptr;
    QLabel *m_busyLabel = nullptr;
    QMovie *m_busyMovie = nullptr;
    QWidget *m_content = nullptr;

    QComboBox *m_unitList = nullptr;
    QComboBox *m_decimalsList = nullptr;
    QComboBox *m_rangeList = nullptr;
    QLabel *m_rangeCaption = nullptr;
    QToolButton *m_accurateButton = nullptr;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
    QList<QLineEdit *> m_numberFields;

    QLineEdit *m_calibrationValue = nullptr;
    QList<QLabel *> m_calibrationCaptions;
    QLabel *m_calibrationCurrent = nullptr;
    QLabel *m_calibrationAD = nullptr;
    QLineEdit *m_lowValue = nullptr;
    QLineEdit *m_highValue = nullptr;
    QPushButton *m_lowButton = nullptr;
    QPushButton *m_highButton = nullptr;
    QLabel *m_twoPointCurrent = nullptr;
    QLabel *m_twoPointAD = nullptr;

    QPushButton *m_switchMain = nullptr;
    QPushButton *m_switch2 = nullptr;
    QPushButton *m_switch3 = nullptr;
    QPushButton *m_titrationSwitch = nullptr;
    QComboBox *m_ionList = nullptr;
    comboBoxItemDelegate *m_ionDelegate = nullptr;
    QComboBox *m_highPrecisionIonList = nullptr;
    QToolButton *m_runButton = nullptr;
    QToolButton *m_exclusiveButton = nullptr;

    QToolButton *m_defaultExpButton = nullptr;
    QToolButton *m_timedExpButton = nullptr;
    QStackedWidget *m_offlineStack = nullptr;
    QTimeEdit *m_defaultDuration = nullptr;
    QComboBox *m_defaultInterval = nullptr;
    QDateTimeEdit *m_timedStart = nullptr;
    QTimeEdit *m_timedDuration = nullptr;
    QComboBox *m_timedInterval = nullptr;

    QWidget *m_trailerPanel = nullptr;
    QList<QWidget *> m_trailerSettings;
    QToolButton *m_trailerSpeedMode = nullptr;
    QToolButton *m_trailerAccelMode = nullptr;
    CustomSlider *m_trailerSlider = nullptr;
    QToolButton *m_trailerGear1 = nullptr;
    QToolButton *m_trailerGear2 = nullptr;
    QToolButton *m_trailerDirectionToolButton1 = nullptr;
    QToolButton *m_trailerForward = nullptr;
    QToolButton *m_trailerStartStop = nullptr;

    QList<QWidget *> m_fanSettings;
    QLabel *m_fanBadge = nullptr;
    QSlider *m_fanSlider = nullptr;
    QList<QPushButton *> m_fanPresets;
    QToolButton *m_fanStartStop = nullptr;

    QPushButton *m_railgunGear1 = nullptr;
    QPushButton *m_railgunGear2 = nullptr;
    QToolButton *m_fireButton = nullptr;

    QPushButton *m_thermalButton = nullptr;
    sensorCalibration *m_calibration = nullptr;
    QWidget *m_cover = nullptr;
    QWidget *m_clickedButton = nullptr;
};
