/*
 * Converts points to pixels with resolutions held in static members, so the static conversions
 * work without an instance at hand once one has been constructed.
 */
#include "ptforpx.h"

#include "dialogslog.h"

#include <QGuiApplication>
#include <QScreen>

double PtForPx::s_dpi = 0.0;
double PtForPx::s_dpiX = 0.0;
double PtForPx::s_dpiY = 0.0;

namespace {

int convert(int points, double dpi)
{
    // At 96 dpi, 12 points give 16 pixels; 10 points give 13.33, cut to 13.
    return static_cast<int>(points * dpi / 72.0);
}

} // namespace

PtForPx::PtForPx(QObject *application) : QObject(nullptr)
{
    // Without a primary screen the values stay 0.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        s_dpi = screen->logicalDotsPerInch();
        s_dpiX = screen->logicalDotsPerInchX();
        s_dpiY = screen->logicalDotsPerInchY();
    }
    if (application)
        connect(application, SIGNAL(primaryScreenChanged(QScreen*)), this, SLOT(primaryScreenChanged(QScreen*)));
}

int PtForPx::ptToPx(int points)
{
    return convert(points, s_dpi);
}

int PtForPx::ptToPxX(int points)
{
    return convert(points, s_dpiX);
}

int PtForPx::ptToPxY(int points)
{
    return convert(points, s_dpiY);
}

void PtForPx::primaryScreenChanged(QScreen *)
{
    qCDebug(lcDialogs) << "primaryScreenChanged";
}
