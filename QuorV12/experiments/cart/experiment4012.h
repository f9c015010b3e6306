#pragma once

#include "cartpositionexperiment.h"

#include <QList>
#include <QPointF>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

// Experiment 4012, average and instantaneous speed: the cart's position is
// drawn against time as in 4011. A point chosen on the curve with the
// vertical cursor gives the instantaneous speed there, from its two
// neighbouring samples; the eleven samples around it (one before, the
// point, nine after) are shown enlarged, and the average speed over the
// first n of them (n = 11, 9, 7, 5, 3) fills a row of the table, so that
// averages over shrinking intervals approach the instantaneous speed.
class experiment4012 : public cartPositionExperiment
{
    Q_OBJECT

public:
    explicit experiment4012(QWidget *parent = nullptr);

public slots:
    void startClicked() override;
    void stopClicked() override;
    void selectionPointClicked();
    void deleteClicked();
    void acqurieValueClicked();
    void clearSreenClicked();
    void addPointClicked();
    void subPointClicked();
    void normalButtonClicked();
    void enlargeButtonClecked() {}

protected:
    void resetExperiment() override;

private:
    QWidget *buildLeftColumn();
    QLayout *buildRightColumn();
    void buildToolbar();
    QWidget *buildPointCountPanel();
    bool enlarged() const;
    // The first take: the points around the cursor, the enlarged view and
    // the instantaneous speed; false when there are not eleven points.
    bool takePoints();
    void writeAverageRow();
    int pointCount() const;
    // The band of the enlarged plot over the first `count` points.
    void showBand(int count);
    // Which of the two plot buttons marks the page shown.
    void markPage(bool enlargedShown);
    void showSelectPointIcon();

    QToolButton *selectPointButton;
    QToolButton *acquireButton;
    QToolButton *deleteButton;
    QToolButton *subPointButton = nullptr;
    QToolButton *addPointButton = nullptr;
    QLabel *pointCountLabel = nullptr;
    QToolButton *xtButton = nullptr;
    QToolButton *enlargeButton = nullptr;
    QStackedWidget *plotStack = nullptr;
    CustomPlotEx *enlargedPlot;
    QLineEdit *instantSpeedEdit = nullptr;
    QTableWidget *averageTable = nullptr;

    bool pointSelectionAllowed = false;      // Select point acts (after a Stop)
    bool pointChosen = false;                // the cursor is shown: Take acts
    bool savedPointSelectionAllowed = false; // restored when the x-t plot is shown again
    QList<QPointF> pointList;                // P0 before the point, P1 the point, P2 to P10 after it
};
