#pragma once

#include "dialogs/basewindow.h"

#include <QMap>

class QTableWidget;

// Lists the points of one curve in a table: number (from 0), key, value.
class curveDataViewBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit curveDataViewBox(QWidget *parent = nullptr);

    // Shows the curve under `title`, over the window of `over` (without one,
    // over the active window), until the dialog is closed; returns 1.
    static int exec(QString title, const QMap<double, double> &data, const QWidget *over = nullptr);

private:
    QTableWidget *m_table = nullptr;
};
