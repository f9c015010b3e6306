/*
 * Creates the scaling object, then loads the theme and chooses the font.
 */
#include "kitenvironment.h"

#include "dialogs/ptforpx.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QCoreApplication>
#include <QFontDatabase>

KitEnvironment::KitEnvironment() : m_scaling(std::make_unique<PtForPx>(QCoreApplication::instance()))
{
    loadColorThemeFile(QStringLiteral(QUORV12_TEST_THEME_FILE));
    const QString chinese = QStringLiteral("Noto Sans CJK SC");
    // Without this font installed, uiFontFamily keeps the value it had.
    if (QFontDatabase::families().contains(chinese))
        uiFontFamily = chinese;
}

// Defined here because unique_ptr needs the complete PtForPx to delete it.
KitEnvironment::~KitEnvironment() = default;
