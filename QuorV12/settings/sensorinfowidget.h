#pragma once

#include "infolist.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class QToolButton;
class editionDetailWidget;
class editionListWidget;
class sensorInfoListWidget;

// The software-information page of the settings window: the first list
// (features, releases, interface language), the release list read from
// edtionInfo.json and one release's changes, on a stack under a title strip
// whose back button climbs one level.
class sensorInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit sensorInfoWidget(QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QToolButton *backButton() const { return m_backButton; }
    QStackedWidget *pages() const { return m_pages; }
    sensorInfoListWidget *firstList() const { return m_firstList; }
    editionListWidget *releaseList() const { return m_releaseList; }
    editionDetailWidget *releaseDetail() const { return m_releaseDetail; }

public slots:
    void changePage(infoList info, int num);
    void back();

private:
    QLabel *m_title;
    QToolButton *m_backButton;
    QStackedWidget *m_pages;
    sensorInfoListWidget *m_firstList;
    editionListWidget *m_releaseList;
    editionDetailWidget *m_releaseDetail;
};
