#pragma once

#include "seniorschoolwindow.h"

// The base of the senior biology window (42005): the frame in its green
// family, the curve colours, its result tables with their header of
// maximum, minimum and difference in kPa, and a yes-or-no question.
class seniorSchoolBiology : public seniorSchoolWindow
{
    Q_OBJECT

public:
    explicit seniorSchoolBiology(QWidget *parent = nullptr, int experimentID = 0);

    // A hidden result table of four columns in the biology look.
    QTableWidget *createResultTable(QWidget *parent);
    // The rows under the header, the colour of row i as a dot in its first
    // cell, and the table sized to its longest text: 4, 6 or 8 text heights
    // high for no, one or more rows.
    void fillResultTable(QTableWidget *table, const QList<QStringList> &rows, const QList<QColor> &colors);
    // A modal question with "确定" and "取消": true for "确定".
    bool askQuestion(const QString &title, const QString &text);

protected:
    const QList<QColor> curveColors;
};
