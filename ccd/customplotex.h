#pragma once

// The spectrometer's plot widget on the plotting library, with the area
// selection of the main program's plot: while selection is open, a drag
// with the left or right button marks a full-height band over a key range
// and shows its width in a label; a drag inside a drawn band moves it
// sideways; a release emits selectAreaFinish(). A click clears the band, so
// does a wheel turn. Unlike the main program's plot it keeps the library's
// axis pens and fonts, shows its labels in a fixed 20-point font and its
// numbers with a decimal point whatever the locale, and keeps the band over
// the same keys when it is resized.

#include <qcustomplot.h>

#include <QPoint>
#include <QPointer>

class QLabel;
class QRubberBand;

class CustomPlotEx : public QCustomPlot
{
    Q_OBJECT

public:
    // A plot inside a hidden holder widget of its own until a layout
    // reparents it; the holder goes once it has.
    CustomPlotEx();
    ~CustomPlotEx() override;

    void openSelectArea();
    // Clears any selection and leaves selection closed.
    void closeSelectArea();
    bool isSelectAreaOpen() const { return m_selectAreaMode; }
    // Clears the selection while selection is open.
    void resetSelectArea();
    // The stored key range of the selection.
    QCPRange selectAreaKeyRange() const { return m_selectedKeyRange; }

    // The width of the selection being drawn, in key units; 0 whenever the
    // selection is cleared.
    double selectAreaWidth = 0;

signals:
    void selectAreaFinish();

public slots:
    void mouseMove(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void mouseWheel(QWheelEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    int keyAxisLeft() const;  // pixel of the key axis' lower end
    int keyAxisRight() const; // pixel of its upper end
    int clampX(int x) const;
    QCPRange bandKeyRange() const;
    void clearBand();
    void positionSelectAreaLabel();
    static bool leftOrRight(Qt::MouseButtons buttons);

    QRubberBand *m_band = nullptr;
    QLabel *m_selectAreaLabel = nullptr;
    QPoint m_pressPos;
    QPoint m_endPos;
    bool m_bandExists = false;
    bool m_selectAreaMode = false;
    QCPRange m_selectedKeyRange{0, 0};
    QPointer<QWidget> m_holder;
};
