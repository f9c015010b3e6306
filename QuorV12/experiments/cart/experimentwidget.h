#pragma once

#include "cartrecords.h"

#include "shell/base/commandchain.h"

#include "TelvaneTypes.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class LoadingOverlay;
class QAnimationStackedWidget;
class QCPGraph;
class QLabel;
class QVBoxLayout;
class Telvane;
class experimentCalibration;
class titleWidget;

// The base of every dynamics-cart experiment window: the frame (title bar,
// content area, bottom bar with the logo and the page stack of the
// experiment's buttons), the cart loggers among the logger link's devices,
// the reported sensors, and the facade's reports turned into calls of the
// virtual operations below. Experiments reach the logger only through the
// command sequences (experimentwidgetsequences.cpp), each a chain of
// delayCall steps on the window, so a closed window sends nothing more; all
// but the zero calibration run on the window's one CommandChain, the zero
// calibration on a chain of its own.
// Widgets that carry their design sizes as properties are rescaled on every
// resize (experimentwidgetscaling.cpp). The window deletes itself when closed.
class experimentWidget : public QWidget
{
    Q_OBJECT

public:
    experimentWidget(int experimentID, QWidget *parent = nullptr);
    ~experimentWidget() override;

    void setLogoVisible(bool visible);

    // Continuous run on the channel keys at the logger's rate code; a code of
    // 0 or less keeps the logger's rate. The samples go to
    // continuouslyCollectData.
    void restartCollect(std::vector<int> channels, int frequency);
    // The live display at 200 ms; the samples go to singleData. A run started
    // before its steps are sent drops them, so they cannot restart the logger
    // in the run's sequence and turn its first samples into live ones.
    void restartDefaultCollect();
    void setSensorZero(std::vector<int> channels);
    // Zero calibration of the sensor named vName with the raw value `value`
    // (the kit's calibration: the shared record builder, the library's word
    // that nothing was framed), under the busy cover for about four seconds;
    // refused (nothing sent) while a run records. A record the builder
    // refuses (0 outside the sensor's range in use) or that nothing was
    // framed for is told in a message box.
    void sendCalibrationZero(QString vName, int value);
    // The channels are accepted and not used.
    void setAcquisitionParameter(std::vector<int> channels, SMARTCARPARAMETER parameter);
    // The cart's preparation as one chain: the zeroing of `zeroChannels` and
    // the acquisition words side by side, as setSensorZero and
    // setAcquisitionParameter send them, `atStop` (a range switch) with their
    // stops, and, `liveAfterMs` after them when given, the live display. Until
    // the zeroing and the words are sent the chain is guarded: a run, the
    // live display or a zeroing asked for meanwhile waits for them (a new
    // preparation begins afresh). What is left after them (the zeroing's
    // restart, the sensor query, the live display) a run cuts: the run's
    // stop, rate and start come with nothing of the preparation between.
    void runPreparation(std::vector<int> zeroChannels, SMARTCARPARAMETER words, std::function<void()> atStop,
                        std::optional<int> liveAfterMs);
    // At once, without a stop; an empty list is not sent.
    void setAttachmentConfigure(std::vector<attachmentConfigure> list);
    // Runs (status 1) or stops (0) the first attachment of the logger.
    void setAttachmentOperatingStatus(QString deviceMac, int status);
    // The range of the sensor under the channel key whose bounds are min and max.
    void switchSensorRange(int channel, int min, int max);
    void setStrengthSensorRange_1(int channel);
    void setStrengthSensorRange_10(int channel);
    void setStrengthSensorRange_50(int channel);
    void logSensorInfoRequest();

    // x cut toward zero to n decimals; a value that is n decimals in
    // decimal notation keeps them (0.29 stays 0.29).
    static double truncateDecimals(double x, int n);
    // x floored to n decimals (−0.123 to −0.13 at 2), with the same
    // tolerance: 0.29 and −0.28 stay as they are.
    static double floorDecimals(double x, int n);
    // The work of the force samples along the position samples, paired in
    // key order: the sum of force i × (position i − position i−1) from the
    // second pair on.
    static double calculateWork(const QMap<double, double> &force, const QMap<double, double> &position);

    // A run started by restartCollect is recording (until restartDefaultCollect),
    // also while its steps wait for the preparation.
    bool recording() const { return m_recording; }
    // A logger lost while `running` holds ends the run by `stop`, which does
    // what the window's Stop does, and the pupil is told which logger went
    // (the shared loggerLossWatch); the run's points stay. The watch ends
    // with the window.
    void stopRunOnLoggerLoss(std::function<bool()> running, std::function<void()> stop);
    int collectionMode() const { return collectMode; }
    const std::map<int, RealSensorInfo> &sensors() const { return sensorInfoMap; }

signals:
    void saveData();
    void useUpdates(int id, QString title, QString time);
    void windowClosed();

public slots:
    void minButtonClicked();
    void bthButtonClicked();
    void saveButtonClicked();
    // The window's picture into the browser's folder, told in a box; true once written.
    bool saveScreen();
    void pdfButtonClicked();
    void isConnect(bool b);
    void deviceConnect(QString deviceMac, QString name);
    void deviceDisConnect(QString deviceMac, QString name);
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerStatus(dInfo dataLoggerInfo);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void accessoryConnectionStatus(QString deviceMac, bool state);
    void updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure> attachmentConfigureList);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    virtual void onDeviceConnect(QString deviceMac, QString name);
    virtual void onDeviceDisConnect(QString deviceMac, QString name);
    virtual void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                           QString unit) = 0;
    virtual void sensorDis(QString vName) = 0;
    virtual void continuouslyCollectData(QString vName, double key, double value) = 0;
    virtual void singleData(QString vName, double value, int AD) = 0;
    virtual void resetExperiment() = 0;
    // Asks "是否清除所有数据"; true for 确定.
    virtual bool confirmClearData();
    virtual void onAccessoryConnectionStatus(QString deviceMac, bool state);
    virtual void onAttachmentConfigure(std::vector<attachmentConfigure> list);

    // The base's part of the windows' common conduct (cartconduct.h), in
    // experimentwidgetconduct.cpp. Without a connected logger: the warning
    // "请先连接设备", and true.
    bool refusedWithoutLogger();
    // Clearing asks nothing before the window was first shown, afterwards
    // confirmClearData.
    bool clearingConfirmed();
    // The end of every clear that went on: the window's curves hold what it
    // recorded (its tables show values taken from them), so once none of
    // them holds a point nothing of the window is unsaved; a page cleared
    // while another still holds points leaves those as they were.
    void pointsCleared();
    // Before a Start throws recorded points away (`pointsGo`: the run
    // before, kept in grey, a curve of the last run drawn anew, the values a
    // run fills again): where the window holds points it has not saved, the
    // question of an unsaved run first. False keeps every point; the Start
    // then does nothing.
    bool droppedPointsMayGo(bool pointsGo);
    // The same for the points of the graphs `dropped`.
    bool droppedRunMayGo(const std::vector<const QCPGraph *> &dropped);
    // On the first show only: useUpdates (id, title, time), the quiet flag
    // cleared, and true.
    bool takeFirstShow();

    bool firstShow = true;
    bool deviceConnected = false;
    QString experimentTitle;
    titleWidget *titleBar = nullptr;
    QWidget *contentWidget = nullptr;
    QWidget *bottomBar = nullptr;
    QLabel *logoLabel = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QAnimationStackedWidget *bottomStack = nullptr;
    LoadingOverlay *loadingOverlay = nullptr;
    QString experimentSubTitle;
    Telvane *communication = nullptr;
    QSet<QString> connectedDevices;
    std::map<int, RealSensorInfo> sensorInfoMap;
    int collectMode = 1; // 0 continuouslyCollectData, 1 singleData, else nowhere

private:
    void connectFacade();
    void refreshConnectedDevices();
    // The facade's connected loggers to updateDataLoggerStatus.
    void takeConnectedDevices();
    void showConnection(bool connected);
    void rescale(const QSize &size);

    // The steps of the window's sequences, each list timed from its start.
    QList<CommandChain::Step> zeroSteps(std::vector<int> channels);
    QList<CommandChain::Step> wordsSteps(SMARTCARPARAMETER parameter);
    QList<CommandChain::Step> liveSteps();

    // The end of a zero calibration: the live display's mode, the cover
    // gone, and what went wrong told.
    void zeroCalibrationEnded(const QString &text);

    int m_experimentId;
    bool m_recording = false;
    bool m_devicesTaken = false; // the connected loggers taken, by the refresh or a sensor report before it
    // Every sequence but the zero calibration: a new one drops what is left of
    // the one before, or waits for the preparation's guarded part.
    CommandChain m_chain{this};
    // The zero calibrations, on a chain of their own.
    CommandChain m_zeroChain{this};
    experimentCalibration *m_zeroCalibration = nullptr;
    QSet<QString> m_runningTrailers; // loggers whose trailer this window set running
};
