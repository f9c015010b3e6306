#pragma once

#include "infolist.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The release list of the software-information page, read anew from
// edtionInfo.json in the working folder each time it is shown: one row per
// release, newest ("0") first, in the numeric order of the release keys. A
// file there that gives no releases is said once.
class editionListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit editionListWidget(QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }

signals:
    void changePage(infoList info, int num);

public slots:
    void editionDetailShow(QListWidgetItem *item);
    void initEditionInfo();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QListWidget *m_list;
    bool m_unreadTold = false; // a file that gives no releases, said
};
