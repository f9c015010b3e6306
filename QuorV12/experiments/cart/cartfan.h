#pragma once

// The fan on the cart (attachment 306) in the windows that blow on the cart
// (5005, 5006): its power panel (the power, the slider from -100 % to 100 %
// and the three presets), the stop limits of a fan run, the wind-speed
// field the presets fill, the logger's last reported attachment list and
// the commands that set and run the fan.
//
// A move of the slider sends its gear when the logger reported a fan whose
// gear differs; a report sets the slider without sending anything back (a
// gear off the slider shows 0).

#include "TelvaneTypes.h"

#include <QObject>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QWidget;
class experimentWidget;

class cartFan : public QObject
{
    Q_OBJECT

public:
    explicit cartFan(experimentWidget *window);

    // The power row, the slider with its middle mark and the presets.
    QWidget *powerPanel() const { return m_powerPanel; }
    // "停止时间" and "停止位移" with their fields and the "取消" that empties
    // them.
    QWidget *stopPanel() const { return m_stopPanel; }
    QLineEdit *windSpeedEdit() const { return m_windSpeedEdit; }
    QSlider *slider() const { return m_slider; }

    // The stop limits of a run (s, m): the typed numbers, none (10,000,000)
    // for an empty field.
    double stopTime() const;
    double stopDisplacement() const;
    // The first limit field whose text is neither empty nor a number above
    // 0, which a run refuses to start with; null when there is none.
    const QLineEdit *refusedLimit() const;

    // The slider's handler: the power, the preset of the gear with its wind
    // speed, and the gear sent when the logger's fan has another.
    void applyFanGear(int position);
    // The logger's report kept; the slider follows its fan's gear.
    void report(const std::vector<attachmentConfigure> &list);
    // The first entry's logger runs (true) or stops its attachment; nothing
    // before a report.
    void setRunning(bool running);

private:
    // The power and the presets of the position, nothing sent.
    void show(int position);
    QWidget *buildPowerPanel();
    QWidget *buildStopPanel();

    experimentWidget *m_window;
    std::vector<attachmentConfigure> m_list;
    QLabel *m_power = nullptr;
    QSlider *m_slider = nullptr;
    std::array<QPushButton *, 3> m_presets{};
    QLineEdit *m_stopTimeEdit = nullptr;
    QLineEdit *m_stopDisplacementEdit = nullptr;
    QLineEdit *m_windSpeedEdit = nullptr;
    QWidget *m_powerPanel = nullptr;
    QWidget *m_stopPanel = nullptr;
};
