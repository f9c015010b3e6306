#pragma once

#include "dialogs/basewindow.h"

#include <QStringList>

class QListWidget;

// The small frameless dialog "实验信息" with the header lines of one
// experiment stored on a logger.
class infoDialogWidget : public BaseWindow
{
    Q_OBJECT

public:
    explicit infoDialogWidget(QWidget *parent = nullptr);

    // Replaces the rows of the list.
    void setLines(const QStringList &lines);
    QListWidget *list() const { return m_list; }

signals:
    void closeInfoDialog();

public slots:
    void closeDialog();

private:
    QListWidget *m_list;
};
