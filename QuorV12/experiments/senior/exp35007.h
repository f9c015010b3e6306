#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include "DataRecordTypes.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CustomPlotEx;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class Telvane;

// Senior experiment 35007 on the optical bench: single-slit diffraction and
// double-slit interference. A light sensor (304) moved across the screen
// with a displacement sensor (303) draws intensity against position; the
// width of a selected stretch of n fringes, the slit width or spacing d and
// the slit-to-screen distance L give the fringe spacing Δx = a / (n - 1) and
// the wavelength λ = Δx · d / L, four trials per sub-experiment. Every run
// needs the light peak calibrated on the logger first.
class Exp35007 : public seniorSecondaryExp
{
    Q_OBJECT

public:
    enum slit { single = 0, twin = 1 };
    enum command { calibrateButton, startButton, stopButton, selectButton, recordButton, calculateButton,
                   deleteButton, clearButton, commandCount };
    // The table's rows.
    enum row { titleRow, dRow, lRow, aRow, nRow, spacingRow, wavelengthRow, rowCount };
    static constexpr int kTrials = 4;

    explicit Exp35007(QWidget *parent = nullptr);
    ~Exp35007() override;

    QToolButton *button(slit k, command c) const { return pages[k].buttons[c]; }
    QToolButton *slitButton(slit k) const { return slitButtons[k]; }
    QTableWidget *table(slit k) const { return pages[k].table; }
    CustomPlotEx *chart(slit k) const { return pages[k].plot; }
    QComboBox *intervalChooser(slit k) const { return pages[k].interval; }
    QLabel *peakReading(slit k) const { return pages[k].peakLabel; }
    QLabel *runReading(slit k) const { return pages[k].runLabel; }
    bool calibrated(slit k) const { return pages[k].calibrated; }
    bool measuring() const { return measureState == 0; }
    int shownSlit() const;
    // The cell's text (a line edit's over rows d, L and n) and typing into one.
    QString cellText(slit k, int row, int column) const;
    void typeInto(slit k, int row, int column, const QString &text);

public slots:
    void expSelect1() { selectSlit(single); }
    void expSelect2() { selectSlit(twin); }
    void updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap);
    void updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap);
    void on_CalibrateButton1Clicked() { calibrate(single); }
    void on_CalibrateButton2Clicked() { calibrate(twin); }
    void on_StartButton1Clicked() { start(single); }
    void on_StartButton2Clicked() { start(twin); }
    void on_StopButton1Clicked() { stop(single); }
    void on_StopButton2Clicked() { stop(twin); }
    void on_SelectAreButton1Clicked() { selectArea(single); }
    void on_SelectAreButton2Clicked() { selectArea(twin); }
    void on_RecordButton1Clicked() { record(single); }
    void on_RecordButton2Clicked() { record(twin); }
    void on_CalculationButton1Clicked() { calculate(single); }
    void on_CalculationButton2Clicked() { calculate(twin); }
    void on_DeleteButton1Clicked() { deleteTrial(single); }
    void on_DeleteButton2Clicked() { deleteTrial(twin); }
    void on_ClearButton1Clicked() { clearTrials(single); }
    void on_ClearButton2Clicked() { clearTrials(twin); }
    void addPlotData(std::string vName, qulonglong index, double value);
    void tableColumnSelect(int exp);

protected:
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct page
    {
        QLabel *peakLabel = nullptr; // 最大量程光强: the raw light value before calibration
        QLabel *runLabel = nullptr;  // 本次实验光强: the light on the calibrated scale
        QTableWidget *table = nullptr;
        QComboBox *interval = nullptr;
        CustomPlotEx *plot = nullptr;
        std::array<QToolButton *, commandCount> buttons{};
        bool calibrated = false;
    };

    void buildPage(slit k, const QString &dTitle, const QColor &colour);
    void selectSlit(slit k);
    void calibrate(slit k);
    void start(slit k);
    void stop(slit k);
    void selectArea(slit k);
    void record(slit k);
    void calculate(slit k);
    void deleteTrial(slit k);
    void clearTrials(slit k);
    // The light reading on the calibrated scale when the sub-experiment is
    // calibrated on a positive peak, else as read; and the labels set to it.
    double showLight(double value);
    int lightDecimals() const;
    int lightPeak() const;
    void emptyCell(slit k, int row, int column);
    // The measuring buttons of both rows after the sensors changed.
    void applySensorButtons();

    Telvane *facade = nullptr;
    int measureState = 1; // 0 while a run records
    int runningSlit = -1;
    std::optional<RealSensorInfo> displacementSensor;
    std::optional<RealSensorInfo> lightSensor;
    std::map<qulonglong, double> displacements;
    std::map<qulonglong, double> lights;
    double displacementZero = 0;
    int runTimerId = -1;

    std::array<QToolButton *, 2> slitButtons{};
    QWidget *leftPanel = nullptr;
    QStackedWidget *intensityStack;
    QStackedWidget *tableStack;
    QStackedWidget *intervalStack;
    QStackedWidget *plotStack;
    QStackedWidget *buttonStack;
    std::array<page, 2> pages;
    CommandChain chain;
};
