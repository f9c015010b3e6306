#pragma once

// The display set-up the programs start with, before their application
// object exists: high-DPI scale factors rounded down (a screen at 150 % is
// drawn at 1), and fonts at 96 dpi whatever the screen's own dpi, as
// Qt::AA_Use96Dpi asks. Qt 6 no longer applies that attribute to the fonts (on
// a 144 dpi screen a 12 pt text was 24 px high in boxes laid out for 16 px),
// so the platform plugin is given the font dpi too (QT_FONT_DPI), unless the
// environment already gives one.
void useProgramDisplayDensity();
