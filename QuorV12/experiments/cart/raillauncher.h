#pragma once

// The rail launcher (attachment 307) of the windows that fire a shell from a
// cart (5001, 5002): its two gear buttons (0.01 J and 0.02 J), the one that
// is chosen highlighted by the property "select", and the launch button,
// locked for 4 s after each launch. Gears and launches go to the launcher's
// logger alone; without a launcher among the attachments nothing is sent.

#include "TelvaneTypes.h"

#include <optional>
#include <vector>

class QToolButton;
class experimentWidget;

class railLauncher
{
public:
    explicit railLauncher(experimentWidget *window);

    // The launcher set to gear 1 or 2 and that gear highlighted; false
    // without a launcher.
    bool choose(int gear);
    void launch();
    // The attachments of a logger's report kept in place of those it
    // reported before, the other loggers' kept too (entries without a value
    // left out); the gear of the launcher's setting, when it names one,
    // highlighted and returned.
    std::optional<int> report(std::vector<attachmentConfigure> list);
    // The buttons sized for the window's width: s = (min(1.5, width / 1024)
    // cut to one decimal) × 40; the launch button s × s with its icon s − 1,
    // each gear 2s × s.
    void fitTo(int windowWidth);

    QToolButton *gear1Button;
    QToolButton *gear2Button;
    QToolButton *launchButton;

private:
    attachmentConfigure *launcher();
    void showGear(int gear);

    experimentWidget *m_window;
    std::vector<attachmentConfigure> m_attachments;
};
