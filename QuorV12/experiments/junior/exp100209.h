#pragma once

#include "exp100209calibrationwidget.h"
#include "juniorhighphysics.h"

#include "shell/base/commandchain.h"

#include <array>
#include <memory>
#include <optional>

class CustomPlotEx;
class experimentCalibration;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace Exp100209 {

// Junior physics experiment 100209, Archimedes' principle: the buoyant force
// on an object immersed in a liquid against the weight of the liquid it
// displaces. Force sensor 1 (F1) weighs the object, in air (物重 G1) and
// immersed (F测); force sensor 2 (F2) weighs the cup that catches the
// overflow, empty (杯重 G2) and with the liquid (G测). Sensor 2 hangs the
// other way round, so its readings are shown with reversed sign. The pupil
// records the two weights and five immersions; each row gets F浮 = G1 − F测
// and G排 = G测 − G2, and the plot page draws G排 against F浮 with a
// least-squares line. A panel zeroes either sensor. The window starts no
// collection of its own except at the end of a zeroing.
class Exp100209 : public JuniorHighPhysics
{
    Q_OBJECT

public:
    explicit Exp100209(QWidget *parent = nullptr);
    ~Exp100209() override;

    QLabel *readout(int slot) const { return slot == 0 ? force1Label : force2Label; }
    QTableWidget *table() const { return measurementTable; }
    QTableWidget *plotTable() const { return pointTable; }
    CustomPlotEx *plot() const { return fitPlot; }
    QToolButton *calibrateButton() const { return calibrateToolButton; }
    QToolButton *recordButton() const { return recordToolButton; }
    QToolButton *removeButton() const { return removeToolButton; }
    QToolButton *clearButton() const { return clearToolButton; }
    QToolButton *describeButton() const { return describeToolButton; }
    QToolButton *fitButton() const { return fitToolButton; }
    QPushButton *tableTab() const { return tableTabButton; }
    QPushButton *plotTab() const { return plotTabButton; }
    calibrationWidget *sensorPanel() const { return panel.get(); }
    // The force sensor of slot 0 (F1) or 1 (F2), or null.
    const RealSensorInfo *slotSensor(int slot) const;
    // The number shown in a cell of the measurement table, or none.
    static std::optional<double> cellNumber(const QTableWidget *table, int row, int column);

signals:
    void closeSignals();

public slots:
    void pushButtonClickd1();
    void pushButtonClickd2();
    void calibrationClicked();
    void recordClicked();
    void removeClicked();
    void clearClicked();
    void DescriptionClicked();
    void plotClicked();
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap) override;
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap) override;
    void mainClicked() override;
    void calibrationValue(int index, std::vector<int32> ADList, double value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A number into the cell: its text in the general format with 6
    // significant digits, the number itself beside it.
    static void setNumber(QTableWidget *table, int row, int column, double value);
    static void clearCell(QTableWidget *table, int row, int column);
    void showPage(int page);
    void warn(const QString &title, const QString &text);

    QLabel *apparatusLabel;
    QLabel *stripLabel;
    QPushButton *tableTabButton;
    QPushButton *plotTabButton;
    QStackedWidget *pages;
    QStackedWidget *buttonBars;
    QLabel *force1Label;
    QLabel *force2Label;
    QTableWidget *measurementTable;
    QTableWidget *pointTable;
    CustomPlotEx *fitPlot;
    QToolButton *calibrateToolButton;
    QToolButton *recordToolButton;
    QToolButton *removeToolButton;
    QToolButton *clearToolButton;
    QToolButton *describeToolButton;
    QToolButton *fitToolButton;
    std::unique_ptr<calibrationWidget> panel;
    experimentCalibration *calibration;

    std::array<std::optional<RealSensorInfo>, 2> forceSensors;
    // The last shown F1 and F2 (F2 sign-reversed), none until a reading of
    // the slot's sensor.
    std::array<std::optional<double>, 2> lastForces;
    CommandChain chain{this};
};

} // namespace Exp100209
