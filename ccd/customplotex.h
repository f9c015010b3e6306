#pragma once

// The spectrometer's plot widget on the plotting library, with the mouse
// tools of the main program's plot:
// - area selection: while selection is open, a drag with the left or right
//   button marks a full-height band over a key range and shows its width in
//   a label; a drag inside a drawn band moves it sideways; a release emits
//   selectAreaFinish(). A click clears the band, so does a wheel turn;
// - manual drawing: while it is open, a drag draws one straight red segment
//   from the press point to the mouse; the release emits manualGraphFinish()
//   with the segment's points;
// - two cursor lines, one vertical and one horizontal, that the mouse moves
//   (a press moves both to it, a drag started on one line moves that line
//   only), with a label beside them that reads "X:<key> Y:<value>";
// - a mouse lock (all mouse input ignored) and a switch for wheel zooming.
// The modes are checked in this order: lock, manual drawing, cursor lines,
// area selection, then the library's own handling (range drag and zoom).
// Unlike the main program's plot it keeps the library's axis pens and
// fonts, shows its labels in a fixed 20-point font and its numbers with a
// decimal point whatever the locale, and keeps the band over the same keys
// when it is resized.

#include <qcustomplot.h>

#include <QLine>
#include <QMap>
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

    // Manual drawing on, with the graph "manualGraph" (made on first use,
    // emptied), or off with that graph removed.
    void openManualGraph();
    void closeManualGraph();

    // One cursor line at the middle of the plot, or off. Each call also
    // switches the mouse handling of both lines on or off; the label shows
    // when asked for and hides with either line.
    void showVerticalCursor(bool on, bool showLabel);
    void showHorizontalCursor(bool on, bool showLabel);
    // The vertical line at a key.
    void showVerticalCursorAt(bool on, double key, bool showLabel);
    void showCursorLines();
    void hideCursorLines();
    // The key under the vertical line.
    double cursorKey() const;
    // A fixed text for the cursor label in place of "X:… Y:…"; an empty text
    // brings the read-out back.
    void setShowText(const QString &text);

    void lockMouse() { m_mouseLocked = true; }
    void unlockMouse() { m_mouseLocked = false; }

    // The width of the selection being drawn, in key units; 0 whenever the
    // selection is cleared.
    double selectAreaWidth = 0;
    // The wheel reaches the library (zoom); owners clear and set it directly.
    bool wheelZoomEnabled = true;

signals:
    void selectAreaFinish();
    void manualGraphFinish(QMap<double, double> data);

public slots:
    void mousePress(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void mouseRelease(QMouseEvent *event);
    void mouseWheel(QWheelEvent *event);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // One line of the cursor pair.
    struct CursorLine
    {
        bool visible = false; // drawn and taking part in mouse handling
        bool pressed = false; // the mouse went down on the plot while the lines were active
        bool grabbed = false; // hovered exactly; the next drag moves this line only
        QLine line;           // in widget pixels
    };

    int keyAxisLeft() const;  // pixel of the key axis' lower end
    int keyAxisRight() const; // pixel of its upper end
    int clampX(int x) const;
    int clampY(int y) const;
    QCPRange bandKeyRange() const;
    void clearBand();
    void positionSelectAreaLabel();
    bool manualGraphActive() const;
    bool cursorLinesActive() const;
    void showCursorLine(CursorLine &record, bool on, bool showLabel);
    // Both lines to a mouse position, held within the axes; a grabbed line
    // alone (the vertical one when both are).
    void moveCursorLines(const QPoint &pos);
    void moveVerticalLine(int x);
    void moveHorizontalLine(int y);
    QString cursorText() const;
    static bool leftOrRight(Qt::MouseButtons buttons);

    QRubberBand *m_band = nullptr;
    QLabel *m_selectAreaLabel = nullptr;
    QLabel *m_lineLabel = nullptr;
    QPoint m_pressPos;
    QPoint m_endPos;
    bool m_bandExists = false;
    bool m_selectAreaMode = false;
    QCPRange m_selectedKeyRange{0, 0};

    bool m_manualGraphMode = false;
    bool m_manualDrawing = false;
    double m_manualStartKey = 0;
    double m_manualStartValue = 0;
    QPointer<QCPGraph> m_manualGraph;

    bool m_mouseLocked = false;
    bool m_cursorLinesShown = false;
    CursorLine m_vertical;
    CursorLine m_horizontal;
    double m_cursorKey = 0;   // the key under the vertical line
    double m_cursorValue = 0; // the value under the horizontal line
    QString m_showText;

    QPointer<QWidget> m_holder;
};
