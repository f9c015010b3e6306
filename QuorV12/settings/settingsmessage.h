#pragma once

#include <QString>

// The settings pages' notes: a standard information box without parent, with
// an OK button, named `objectName` so that it can be found; returns once it
// is closed.
void showSettingsMessage(const QString &objectName, const QString &title, const QString &text);
