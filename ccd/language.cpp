/*
 * Picks the "CCD" translation files by the saved language.
 */
#include "language.h"

#include "MainProgramSettings.h"
#include "settings.h"

QString languageCode()
{
    return savedLanguage();
}

QStringList translationFileList()
{
    return translationFilesFor(QStringLiteral("CCD"), languageCode());
}
