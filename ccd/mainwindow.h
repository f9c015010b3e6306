#pragma once

// The spectrometer window. It draws the light distribution that the line
// camera delivers, one line of 3720 values 8 µm apart, in two modes: double
// slit (page 0, with the wavelength calculator) and single slit (page 1,
// the curve only). The pupil starts the live curve, stops it, marks on the
// frozen curve the span of n bright (or dark) fringes, enters the slit
// spacing d and the distance L, and gets λ = Δx·d/L. The top bar holds the
// way back to the main program (closing the window starts it), the guide
// page, a screenshot button and the camera's indicator. Its parts carry
// object names ("startButton", "dEdit", "doubleSlitPlot", ...).

#include "ccdtypes.h"

#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QTimer>

#include <optional>

class CustomPlotEx;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Curve redraws per second at most.
    static constexpr int kRedrawsPerSecond = 30;

public slots:
    void mainButtonClicked();
    void screenshotButtonClicked();
    void iButtonClicked();
    void updatedeviceStatus(dInfo dataLoggerInfo);
    void CCDDataChange(ccdDataStruct line);
    void startButtonClicked();
    void stopButtonClicked();
    void selectionButtonClicked();
    void calculateButtonClicked();
    void clearButtonClicked();
    void selectAreaFinish();
    void singleSeam();
    void doubleSeam();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildDoubleSlitPage();
    QWidget *buildSingleSlitPage();
    QLayout *buildSlitRow();
    QLayout *buildActionRow();
    QLayout *buildParameterRow(QLabel *label, QLineEdit *edit, QLabel *unit);
    // A button of the title bar; its tool tip and accessible name say what
    // it does (or shows).
    QToolButton *topBarButton(const QString &name, const QString &icon, const QString &command);
    QToolButton *actionButton(const QString &name, const QString &text);
    CustomPlotEx *buildPlot();
    QLineEdit *valueEdit(const QString &name, const QString &text);
    QLabel *parameterLabel(const QString &text);

    CustomPlotEx *currentPlot() const;
    bool onDoubleSlitPage() const;
    void setActionEnabled(QToolButton *button, bool on);
    void setSlitSelected(QToolButton *button, bool on);
    void drawPendingLine();
    void warn(const QString &text);

    QPixmap m_background;
    QFont m_buttonFont;
    QFont m_valueFont;
    QFont m_axisFont;
    QFont m_labelFont;

    QLabel *m_titleLabel = nullptr;
    QToolButton *m_backButton = nullptr;
    QToolButton *m_infoButton = nullptr;
    QToolButton *m_screenshotButton = nullptr;
    QToolButton *m_connectButton = nullptr;
    QStackedWidget *m_stackedWidget = nullptr;
    QToolButton *m_singleSlitButton = nullptr;
    QToolButton *m_doubleSlitButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLineEdit *m_dEdit = nullptr;
    QLineEdit *m_lEdit = nullptr;
    QLineEdit *m_nEdit = nullptr;
    QLineEdit *m_widthEdit = nullptr;
    QToolButton *m_calculateButton = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_stopButton = nullptr;
    QToolButton *m_selectButton = nullptr;
    QToolButton *m_clearButton = nullptr;
    CustomPlotEx *m_doubleSlitPlot = nullptr;
    CustomPlotEx *m_singleSlitPlot = nullptr;

    QMap<QString, dInfo> m_devices; // connected cameras by deviceMac
    bool m_drawing = false;
    bool m_savedCalculateState = false;
    std::optional<ccdDataStruct> m_pendingLine;
    QTimer m_redraw;
};
