#pragma once

#include "seniorschoolwindow.h"

class QTableWidgetItem;
class calibrationDialogFrame;

// The base of the senior chemistry windows (41001, 41005, 41010): the frame
// in their orange family, the hover tips of their tables and their result
// tables, whose first row is the header row.
class seniorSchoolChemistry : public seniorSchoolWindow
{
    Q_OBJECT

public:
    explicit seniorSchoolChemistry(QWidget *parent = nullptr, int experimentID = 0);

    // A hidden result table without parent, in the chemistry look.
    QTableWidget *createResultTable();
    // The rows (the first the header row) into the table, the colour of
    // row i + 1 as a dot in its first cell, and the table sized to its
    // columns and rows.
    void fillResultTable(QTableWidget *table, const QList<QStringList> &rows, const QList<QColor> &colors);
    // The end of a calibration: its text as a large tool tip centred on the
    // dialog, and the dialog's buttons enabled again.
    void showCalibrationEnd(calibrationDialogFrame *dialog, const QString &text);
    // A picture button of the window: the text under the pictures named
    // <key>Enable, <key>Hover and <key>Click of the family, in the button
    // font and the orange of the family, growing with its layout.
    void makePictureButton(QToolButton *button, const QString &text, const QString &key);

public slots:
    // The text of a hovered cell as a tool tip, except in the first row and column.
    void slotItemEnter(QTableWidgetItem *item);
};
