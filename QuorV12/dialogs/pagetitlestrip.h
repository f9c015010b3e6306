#pragma once

#include <QString>

class QLabel;
class QToolButton;

// The title strip of a settings page: the centred title in the interface
// font at uiPointSize(12) points on the strip colour. With a back
// button, the button sits inside the strip at its left end: transparent,
// icon only (":/new/prefix1/back", 30 × 30), hidden until the page shows it.
QLabel *makePageTitleStrip(const QString &title, QToolButton *backButton = nullptr);
