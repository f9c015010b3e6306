#pragma once

#include "experimentwidget.h"
#include "carttrailer.h"
#include "cartsensor.h"
#include "forcecart.h"



class frictionBalancer;
class CustomPlotEx;
class QCellsTableWidget;
class QComboBox;
class QHBoxLayout;
class QHeaderView;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// What the windows of the cart's linear motion (experiments 4001 and 4003)
// share: the cart's position (117) and velocity (256) sensors, the
// preparation of the logger once both are known, the live speed, the motor
// trailer with its panel, friction balancing with its dialog, the sampling
// interval box, and the looks of their toolbars, tables and plots. The
// windows add their pages; a run's samples reach runSample.
class cartMotionExperiment : public experimentWidget
{
    Q_OBJECT

public:
    ~cartMotionExperiment() override;

public slots:
    // The trailer panel over the window.
    void trailerClicked();
    // The panel's choice into the reported settings, sent to the logger.
    void trailerConfiguration(int velocity, int acceleration, int direction);
    // The friction dialog, modal, fed while it is open; refused while a run
    // records or a sensor is missing.
    void balanceFrictionClicked();
    // Runs (true) or stops the trailer of the reported settings' logger.
    void setTrailerOperatingStatus(bool b);

protected:
    cartMotionExperiment(int experimentID, QWidget *parent);

    void sensorCon(QString deviceMac, qulonglong sID, int channel, int vChannel, QString vName,
                   QString unit) override;
    void sensorDis(QString vName) override;
    void continuouslyCollectData(QString vName, double key, double value) override;
    void singleData(QString vName, double value, int AD) override;
    void onAttachmentConfigure(std::vector<attachmentConfigure> list) override;
    void showEvent(QShowEvent *event) override;

    // Both sensors have just become known outside a run: the pages may start.
    virtual void sensorsReady() = 0;
    // Zeroes both sensors, sends the acquisition words and 800 ms later
    // starts the live display; nothing while hidden or a sensor is missing.
    virtual void prepareLogger();
    // A sample of a run (outside friction balancing).
    virtual void runSample(const QString &vName, double key, double value) = 0;

    bool isPosition(const QString &vName) const { return positionSensor.is(vName); }
    bool isVelocity(const QString &vName) const { return velocitySensor.is(vName); }
    // The velocity's channel, then the position's, of those known.
    std::vector<int> runChannels() const;
    // "请先连接设备" without a logger, or nothing when no channel is known
    // yet; true when the start is refused.
    bool refuseStart();
    // The interval box's choice: the logger's rate code and its seconds.
    int rateCode() const;
    double intervalSeconds() const;
    void showSpeed(double value);
    // A warning box titled with the window's title, one button.
    void warn(const QString &text);


    // Looks.
    static QString tabStyle(bool selected);
    static QString scrollBarStyle();
    static QString headerStyle();
    QToolButton *barButton(const char *objectName, const QString &text, const QString &picture);
    // The live speed box, its margins above and below.
    QWidget *speedPanel(int verticalMargin);
    // A stretch, the label and the interval box.
    QHBoxLayout *intervalRow(const QString &label);
    QToolButton *tabButton(const char *objectName, const QString &text, bool selected);
    // The live table of time and speed, six rows.
    QCellsTableWidget *liveTable(const char *objectName, const QString &style);
    static void styleHeader(QHeaderView *header, int minimumHeight, const QString &style);
    static CustomPlotEx *makePlot(const char *objectName, const QString &keyLabel, const QString &valueLabel);
    // Shows the live table (records false) or the record table of a data
    // area, with its tabs' looks.
    static void showTab(QStackedWidget *tables, QToolButton *dataTab, QToolButton *recordTab, bool records);

    cartSensor positionSensor;
    cartSensor velocitySensor;
    QComboBox *intervalBox = nullptr;
    QLineEdit *speedEdit = nullptr;
    int mode = 1;
    double sampleInterval = 0.02;

private:
    cartTrailer trailer;
    frictionBalancer *friction;
};
