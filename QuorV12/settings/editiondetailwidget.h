#pragma once

#include "infolist.h"

#include <QWidget>

class QLabel;
class QListWidget;

// One release of the release notes: its heading above its changes.
class editionDetailWidget : public QWidget
{
    Q_OBJECT

public:
    explicit editionDetailWidget(QWidget *parent = nullptr);

    QLabel *heading() const { return m_heading; }
    QListWidget *list() const { return m_list; }

public slots:
    void getDetailInfo(infoList info);

private:
    QLabel *m_heading;
    QListWidget *m_list;
};
