#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QCoreApplication;

// What the start-up settles before the window is built.

// Reads the font family and magnification from the settings into
// uiFontFamily and m_FontSizemagnification, installs the translators and
// makes the application font.
void configureInterface(QCoreApplication &app);
// One translator per file of "translations/", installed only when it holds
// translations; the number installed.
int installTranslators(QCoreApplication &app, const QStringList &files);
// The application font: the family at 12 points times the magnification.
QFont applicationFont(const QString &family, double magnification);
