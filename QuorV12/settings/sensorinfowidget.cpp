/*
 * Stacks three pages under one title strip and moves between them by index: 0 is the first list, 1
 * the release list, 2 one release's details. The lists ask for a page through their changePage
 * signals, and the back button climbs one index at a time. Both routes set the title and the
 * button to suit the page.
 */
#include "sensorinfowidget.h"

#include "editiondetailwidget.h"
#include "editionlistwidget.h"
#include "sensorinfolistwidget.h"

#include "dialogs/pagetitlestrip.h"
#include "shell/base/logcategories.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

sensorInfoWidget::sensorInfoWidget(QWidget *parent)
    : QWidget(parent),
      m_backButton(new QToolButton),
      m_pages(new QStackedWidget),
      m_firstList(new sensorInfoListWidget),
      m_releaseList(new editionListWidget),
      m_releaseDetail(new editionDetailWidget)
{
    // Registered by name so that infoList arguments can also pass through queued connections.
    qRegisterMetaType<infoList>("infoList");
    m_title = makePageTitleStrip(tr("软件信息"), m_backButton);
    connect(m_backButton, &QToolButton::clicked, this, &sensorInfoWidget::back);

    m_pages->setStyleSheet(QStringLiteral("background-color:#20264A;"));
    // The order of these three calls fixes the indices that changePage() and back() work with.
    m_pages->addWidget(m_firstList);
    m_pages->addWidget(m_releaseList);
    m_pages->addWidget(m_releaseDetail);
    connect(m_firstList, &sensorInfoListWidget::changePage, this, &sensorInfoWidget::changePage);
    connect(m_releaseList, &editionListWidget::changePage, this, &sensorInfoWidget::changePage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title, 99);
    layout->addWidget(m_pages, 1402);
}

void sensorInfoWidget::changePage(infoList info, int num)
{
    // The target page is filled before it is shown; page 0 needs no loading.
    if (num == 1)
        m_releaseList->initEditionInfo();
    else if (num == 2)
        m_releaseDetail->getDetailInfo(info);
    m_pages->setCurrentIndex(num);
    m_backButton->setVisible(m_pages->currentIndex() != 0);
    m_title->setText(m_pages->currentIndex() == 0 ? tr("软件信息") : tr("版本信息"));
}

void sensorInfoWidget::back()
{
    const int page = m_pages->currentIndex();
    if (page < 0)
        return;
    // From page 2 this gives 1, from 1 it gives 0, and page 0 stays 0.
    const int previous = qMax(page - 1, 0);
    m_pages->setCurrentIndex(previous);
    qCDebug(lcQuorConfig) << previous << "当前页面";
    if (previous <= 0) {
        m_backButton->hide();
        m_title->setText(tr("软件信息"));
    } else {
        m_title->setText(tr("版本信息"));
    }
}
