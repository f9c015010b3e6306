#pragma once

#include "seniorsecondaryexp.h"

#include "shell/base/commandchain.h"

#include <optional>
#include <vector>

class ForceSDPlot2;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class experimentCalibration;

// What the force-composition windows with two ropes share: a weight hangs
// from a knot held by two ropes, each pulling on a force sensor, at two
// angles from the vertical (measured or typed, by the window). Two
// sub-experiments, chosen in a list that switches the reading panel, the
// diagram and the button row together:
// - "合成": the measured F1 and F2 at their angles compose the resultant F,
//   drawn and shown; "取值" takes the weight G, the larger of the two forces
//   (the weight hung from one sensor);
// - "分解": G is split along the two ropes into the theoretical forces,
//   drawn and set beside the measured ones in the table.
// "计算" draws the computed forces, "刷新" takes them away, "清屏" clears the
// page's readings. "力校准" zeroes both force sensors in one chain; it
// disables both pages' calibration buttons until its end, whose tool tip
// says whether the loggers acknowledged.
//
// The windows keep every number they show beside its text and read those
// (never the text back), so taking G and calibrating work in any locale.
class ropeForceExp : public seniorSecondaryExp
{
    Q_OBJECT

public:
    enum class page { composition = 0, decomposition = 1 };

    QListWidget *subExperiments() const { return list; }
    ForceSDPlot2 *diagram(page p) const { return p == page::composition ? compositionPlot : decompositionPlot; }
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
    void getG1Value();
    void btn1_1Clicked();
    virtual void btn1_2Clicked();
    virtual void btn1_3Clicked();
    virtual void btn1_4Clicked();
    void btn1_5Clicked();
    void forceSChanged(double F);
    void getG2Value();
    void btn2_3Clicked();
    void btn2_4Clicked();
    void btn2_5Clicked();
    void force1DF1Changed(double F);
    void force2DF2Changed(double F);
    void angleDChanged(double F);

protected:
    // A reading as shown: its number and the raw values it came from.
    struct shownReading
    {
        std::optional<double> value;
        std::vector<int32_t> raws;
    };

    ropeForceExp(QWidget *parent, int experimentID);
    ~ropeForceExp() override;

    // Builds the interface around the window's two angle widgets (value
    // labels or edits) with a table of `tableRows` rows: 10 with the angles
    // of the theoretical forces (row 8), 8 without.
    void buildInterface(QWidget *angle1, QWidget *angle2, int tableRows);
    // The sensor set is complete (`ready`) or not: buttons, drawing, clearing.
    void setSensorsReady(bool ready);
    // A sample of force sensor 1 or 2 (`which` 0 or 1).
    void showForce(int which, const dataLoggerDataInfo &sample);
    // A sample of angle sensor 1 or 2: its label and table cell and, unless
    // composing, the composition diagram; the decomposition diagram always.
    void showAngle(int which, const dataLoggerDataInfo &sample);
    // The table's theoretical cells from the decomposition diagram, "N/A"
    // without theoretical forces.
    void fillTheory();
    void showTip(const QString &text);
    QTableWidgetItem *cellAt(int row, int column) const;

    // The list's two rows share its height whenever it changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

    std::optional<RealSensorInfo> forceSensors[2];
    bool sensorsReady = false;
    bool forceCalibrationIdle = true;
    shownReading forceReadings[2];            // the F1 and F2 labels
    shownReading angleReadings[2];            // the angle labels
    std::optional<double> forceCells[2];      // cells (2, 2) and (2, 4)
    CommandChain chain{this};
    experimentCalibration *calibration;
    QFont localFont;

    QListWidget *list;
    QStackedWidget *panels;
    QStackedWidget *diagrams;
    QStackedWidget *buttonRows;
    ForceSDPlot2 *compositionPlot;
    ForceSDPlot2 *decompositionPlot;
    QLabel *f1Label;
    QLabel *f2Label;
    QLabel *fLabel;
    QLabel *angleLabels[2] = {nullptr, nullptr}; // measured angles; none when typed
    QLineEdit *gFields[2];
    QToolButton *gButtons[2];
    QToolButton *calibrateButtons[2];
    QToolButton *computeButtons[2];
    QToolButton *refreshButtons[2];
    QToolButton *clearButtons[2];
    QTableWidget *table;

private:
    void takeWeight(page p, const std::optional<double> &first, const std::optional<double> &second);
    void clearTheory();
    void enableStepButtons(bool on);
};
