#pragma once

#include <functional>

class QString;
class QWidget;

// Stores a setting through `store`, one of the settings writers (which gives
// false and says why when the file could not be written). When it was not
// stored, says so (tellSettingNotStored); the caller then shows the value
// that is stored. True when stored.
bool storeSetting(QWidget *parent, const std::function<bool(QString *why)> &store);

// Says that a setting could not be saved and why, in the program's message
// box over `parent`: the one form every setting shares. With `modal` false
// the box stays open on its own and the call returns at once.
void tellSettingNotStored(QWidget *parent, const QString &why, bool modal = true);
