#pragma once

#include "dialogs/basewindow.h"

#include <QString>

class QTableWidget;

// The record of files received from other PCs: the whole list, newest
// first, or the record of one file. A modal dialog built anew at each call.
class ReceiveRecordWidget : public BaseWindow
{
    Q_OBJECT

public:
    // Shows the record of filePath (the whole list when empty) and returns
    // when the window is closed.
    static void showRecord(QString filePath, QWidget *parent);
    ReceiveRecordWidget(QString filePath, QWidget *parent);

private:
    QTableWidget *makeTable(int rows, int columns);
    void buildList();
    void buildSingle();
    void arrange(QList<QPair<QWidget *, int>> column);

    QString m_FilePath;
};
