#pragma once

#include <QString>

class QWidget;

// The name of a file to save, asked with the file dialog and its filter
// ("CSV Files (*.csv)"): a name without a suffix takes the filter's first
// one (a name taken as the dialog proposes it was saved without ".csv", and
// no spreadsheet opened it by a double click; the Windows dialog adds it, Qt's
// own does not). Empty text when the dialog was cancelled.
QString askSaveFileName(QWidget *parent, const QString &title, const QString &proposed, const QString &filter);
