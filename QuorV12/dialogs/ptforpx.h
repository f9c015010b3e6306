#pragma once

#include <QObject>

class QScreen;

// Design sizes in points turned into pixels of the primary screen. The
// start-up creates one instance, which records the screen's logical
// resolution once; until then every conversion gives 0.
class PtForPx : public QObject
{
    Q_OBJECT

public:
    explicit PtForPx(QObject *application);

    static int ptToPx(int points);  // lengths that are neither widths nor heights
    static int ptToPxX(int points); // widths
    static int ptToPxY(int points); // heights

public slots:
    // Logged only: the recorded values keep those of the start-up screen.
    void primaryScreenChanged(QScreen *screen);

private:
    static double s_dpi;
    static double s_dpiX;
    static double s_dpiY;
};
