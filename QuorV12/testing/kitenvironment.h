#pragma once

#include <memory>

class PtForPx;

// What the start-up gives every window before it is built, for widget tests:
// the point-to-pixel scaling of the test screen, the program's colour theme
// and a Chinese interface font. Make one per test, before the widgets.
class KitEnvironment
{
public:
    KitEnvironment();
    ~KitEnvironment();

private:
    std::unique_ptr<PtForPx> m_scaling;
};
