#pragma once

// The collection bar under the collection views: how long to collect (a
// duration or a number of points), the sampling interval allowed with that
// choice, and the start, stop and single-point buttons. The bar keeps no
// collecting state: its owners read the choice through the getters and
// connect their own slots to the three public buttons.

#include "shell/base/frequencytable.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

class toolBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit toolBarWidget(QWidget *parent = nullptr);

    // The chosen interval; an empty record while no interval is offered.
    frequenceStrcut currentFrequency() const;
    // Always a number of points: the chosen count, or in time mode the
    // duration divided by the interval (0 while no interval is offered).
    qint64 collectLimit() const;
    void conditionTexts(QString &limitText, QString &intervalText) const;
    // The checked limit mode: 1 a duration, 2 a number of points.
    int limitModeId() const;
    // false shows the mask that blocks the settings while collecting.
    void setAuxWidgetHidden(bool hidden);
    void setStartEnabled(bool enabled);
    void setStopEnabled(bool enabled);
    void setSingleEnabled(bool enabled);

    QToolButton *startButton = nullptr;
    QToolButton *stopButton = nullptr;
    QToolButton *singleButton = nullptr;

public slots:
    void collectTimeIndexChanged(int index);
    void radioButtonToggled(QAbstractButton *button, bool checked);
    void switchButtonClicked();

protected:
    enum class Variant { Collection, Playback };
    // The playback bar places the parts itself and keeps its combos when
    // the mode changes.
    toolBarWidget(QWidget *parent, Variant variant);
    void resizeEvent(QResizeEvent *event) override;
    void setLimitLabel(int mode);

    static constexpr int timeMode = 1;
    static constexpr int pointsMode = 2;

private:
    void fillLimits(int mode);
    void fillIntervals(const QList<frequenceStrcut> &choices, int current);
    QList<frequenceStrcut> choicesFor(int mode, qint64 key) const;
    void applySkin(double indicator, double spacing);

protected:
    QGroupBox *settingsBox = nullptr;
    QWidget *settingsMask = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QRadioButton *timeRadio = nullptr;
    QRadioButton *pointsRadio = nullptr;
    QLabel *intervalLabel = nullptr;
    QLabel *limitLabel = nullptr;
    QComboBox *intervalCombo = nullptr;
    QComboBox *limitCombo = nullptr;
    QString radioStyle;
    QString comboStyle;
    QGroupBox *triggerBox = nullptr;
    QToolButton *switchButton = nullptr;
    QToolButton *startSetButton = nullptr;
    QToolButton *endSetButton = nullptr;
};
