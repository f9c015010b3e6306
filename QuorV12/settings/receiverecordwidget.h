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
    // when the window is closed. `parent` is accepted for the callers' sake:
    // the record is a window of its own, so that no page's style sheet
    // reaches it (its title and count were drawn white on white).
    static void showRecord(QString filePath, QWidget *parent);
    explicit ReceiveRecordWidget(QString filePath, QWidget *parent = nullptr);

private:
    QTableWidget *makeTable(int rows, int columns);
    void buildList();
    void buildSingle();
    void arrange(QList<QPair<QWidget *, int>> column);

    QString m_FilePath;
};
