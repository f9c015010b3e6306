#pragma once

#include "cartpositionexperiment.h"

#include <QList>
#include <QPointF>

#include <vector>

class QLineEdit;
class QTableWidget;
class QToolButton;

// Experiment 4011, displacement and average speed: the cart, pulled by the
// motor trailer or pushed, runs along the track and its position is drawn
// against time. A stretch of the curve gives its displacement Δx, its time
// Δt and the average speed Δx/Δt; the stretch is then cut into 2, 5, 10 or
// 20 sections of equal duration whose average speeds fill the matching
// table, to be compared with each other and with the whole stretch's.
class experiment4011 : public cartPositionExperiment
{
    Q_OBJECT

public:
    explicit experiment4011(QWidget *parent = nullptr);

    // The average speeds of the sections between consecutive boundary
    // points (key in seconds, value in metres).
    static std::vector<double> sectionSpeeds(const QList<QPointF> &boundaries);

public slots:
    void startClicked() override;
    void stopClicked() override;
    void selectionAreaClicked();
    void calculateClicked();
    void deleteClicked();
    void average_2Clicked();
    void average_5Clicked();
    void average_10Clicked();
    void average_20Clicked();
    void achieveValueClicked();
    void backButtonClicked();

protected:
    void resetExperiment() override;

private:
    void buildWindow();
    QWidget *buildResultPanel();
    QWidget *buildSectionPanel();
    void buildToolbars();
    void divide(int sections);
    // The section tables by their count of sections.
    QTableWidget *tableOf(int sections) const;
    void showCalculateIcon();
    // The section toolbar gives way to the measuring one: markers gone, the
    // plot takes the mouse again.
    void leaveSections();

    QToolButton *calculateButton;
    QLineEdit *displacementEdit = nullptr;
    QLineEdit *timeEdit = nullptr;
    QLineEdit *averageSpeedEdit = nullptr;
    QTableWidget *halvesTable = nullptr;
    QTableWidget *fifthsTable = nullptr;
    QTableWidget *tenthsTable = nullptr;
    QTableWidget *twentiethsTable = nullptr;
    int divisionCount = 0; // sections last drawn, 0 for none
};
