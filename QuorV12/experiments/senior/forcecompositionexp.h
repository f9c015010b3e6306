#pragma once

#include "seniorsecondaryexp.h"

#include "experiments/kit/experimentcalibration.h"
#include "shell/base/commandchain.h"

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

// What the force-composition windows share: two sub-experiments chosen in a
// list that switches the reading panel, the force diagram and the button
// row together; "合成" with the readings of the two forces F1 and F2 and
// their angles, the resultant F and the weight G, "分解" with G and the
// table of measured and theoretical forces. The windows' force calibration
// zeroes both force sensors in one chain; while a calibration runs every
// calibration button of both pages is disabled, and its end's tool tip says
// whether the loggers acknowledged.
//
// The windows keep every number they show beside its text and read those
// (never the text back), so taking G and calibrating work in any locale.
// They drive their diagrams through the diagrams' property names.
class forceCompositionExp : public seniorSecondaryExp
{
    Q_OBJECT

public:
    enum class page { composition = 0, decomposition = 1 };

    QListWidget *subExperiments() const { return list; }
    QLabel *force1Label() const { return f1Label; }
    QLabel *force2Label() const { return f2Label; }
    QLabel *resultantLabel() const { return fLabel; }
    QLineEdit *weightField(page p) const { return gFields[int(p)]; }
    QToolButton *takeWeightButton(page p) const { return gButtons[int(p)]; }
    QToolButton *calibrateButton(page p) const { return calibrateButtons[int(p)]; }
    QToolButton *computeButton(page p) const { return computeButtons[int(p)]; }
    QToolButton *refreshButton(page p) const { return refreshButtons[int(p)]; }
    QToolButton *clearButton(page p) const { return clearButtons[int(p)]; }
    QTableWidget *resultTable() const { return table; }
    bool ready() const { return sensorsReady; }

public slots:
    void expSelect(int index);
    // The force calibration of both force sensors.
    void btn1_1Clicked();

protected:
    // A reading as shown: its number and the raw values it came from.
    struct shownReading
    {
        std::optional<double> value;
        std::vector<int32_t> raws;
    };
    // The table's cells: force and angle rows, measured and theoretical;
    // the F1 and F2 columns.
    static constexpr int kMeasuredForceRow = 2;
    static constexpr int kMeasuredAngleRow = 4;
    static constexpr int kTheoryForceRow = 6;
    static constexpr int kTheoryAngleRow = 8;
    static constexpr int kColumns[2] = {2, 4};
    static constexpr int kForceDecimals = 2;
    static constexpr int kAngleDecimals = 1;

    forceCompositionExp(QWidget *parent, int experimentID, QWidget *composition, QWidget *decomposition);
    ~forceCompositionExp() override;

    // Builds the interface around the window's two angle widgets (value
    // labels or edits) with a table of `tableRows` rows (10 with the angles
    // of the theoretical forces in row 8, 8 without), and with "角校准"
    // buttons (btn1_2Clicked) when `angleCalibration`. The buttons call the
    // window's slots btn1_1Clicked ... btn2_5Clicked, getG1Value and
    // getG2Value.
    void buildInterface(QWidget *angle1, QWidget *angle2, int tableRows, bool angleCalibration);
    // A value label of the readings, "N/A" at first.
    QLabel *makeValueLabel() const;
    // Runs the calibrations when none runs: false, nothing sent, without
    // the readings they need.
    bool startCalibration(const std::vector<experimentCalibration::point> &points);
    bool calibrationIdle() const { return m_calibrationIdle; }
    // The calibration buttons follow the sensors, but stay off while a
    // calibration runs.
    void enableCalibrationButtons(bool on);
    // The diagrams' signals, by name; a name that does not match is said at once.
    void connectDiagram(QWidget *diagram, const char *signal, const char *slot);
    void showTip(const QString &text);
    QTableWidgetItem *cellAt(int row, int column) const;
    // Sets the cell's text and background.
    void setCell(int row, int column, const QString &text, const QColor &background);

    bool eventFilter(QObject *watched, QEvent *event) override;

    std::optional<RealSensorInfo> forceSensors[2];
    bool sensorsReady = false;
    shownReading forceReadings[2]; // the F1 and F2 labels
    CommandChain chain{this};
    experimentCalibration *calibration;
    QFont localFont;

    QListWidget *list;
    QStackedWidget *panels;
    QStackedWidget *diagrams;
    QStackedWidget *buttonRows;
    QWidget *diagramWidgets[2];
    QLabel *f1Label;
    QLabel *f2Label;
    QLabel *fLabel;
    QLineEdit *gFields[2];
    QToolButton *gButtons[2];
    QToolButton *calibrateButtons[2];
    QToolButton *angleCalibrateButtons[2] = {nullptr, nullptr};
    QToolButton *computeButtons[2];
    QToolButton *refreshButtons[2];
    QToolButton *clearButtons[2];
    QTableWidget *table;

private:
    bool m_calibrationIdle = true;
};
