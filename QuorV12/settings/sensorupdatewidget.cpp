/*
 * Shows the version and a check button that hands the request to the shared softwareUpdate object.
 * The answer comes back later through that object's isLatestVersion signal, which is connected
 * once in the constructor. A request that cannot start is reported at once in a message box.
 */
#include "sensorupdatewidget.h"

#include "dialogs/mymessagebox.h"
#include "dialogs/pagetitlestrip.h"
#include "shell/base/sharedtables.h"
#include "shell/update/softwareupdate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

sensorUpdateWidget::sensorUpdateWidget(QWidget *parent) : QWidget(parent), m_check(new QToolButton)
{
    auto *version = new QLabel(tr("当前软件版本") + QStringLiteral(":V12.0_") + QStringLiteral("3.5.1"));
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet(QStringLiteral("color:white;"));
    version->setFont(QFont(uiFontFamily, int(uiPointSize(18))));

    m_check->setObjectName(QStringLiteral("checkButton"));
    m_check->setText(tr("检查"));
    m_check->setFont(QFont(uiFontFamily, int(uiPointSize(18))));
    m_check->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The width is measured from the button's own font and text, so both must be set first; a text
    // 40 pixels wide gives a button of 120.
    m_check->setFixedWidth(3 * QFontMetrics(m_check->font()).boundingRect(m_check->text()).width());
    m_check->setStyleSheet(QStringLiteral(
        "QToolButton{color:white;background-color:#2A3266;border:1px solid white;border-radius:10px;}"));
    connect(m_check, &QToolButton::clicked, this, &sensorUpdateWidget::UpdateClicke);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_check);
    buttonRow->addStretch(1);

    auto *content = new QWidget;
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("background-color:#20264A;"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(version, 40);
    // The four stretch factors share out the free height: nearly all of it lies between the
    // version and the button, which keeps the button near the bottom.
    contentLayout->addStretch(1428);
    contentLayout->addLayout(buttonRow, 40);
    contentLayout->addStretch(40);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makePageTitleStrip(tr("软件更新")), 99);
    layout->addWidget(content, 1402);

    connect(softwareUpdate::instance(), &softwareUpdate::isLatestVersion, this, &sensorUpdateWidget::latestVersion);
}

void sensorUpdateWidget::UpdateClicke()
{
    // A false result is answered here because no signal is then expected to follow.
    if (!softwareUpdate::instance()->requestVersionInfo())
        MyMessageBox::exec(this, tr("版本信息"), tr("未设置软件更新服务地址，无法检查更新！"));
}

void sensorUpdateWidget::latestVersion(bool latest)
{
    // The service is shared, so the signal can also arrive from a check this page did not start; a
    // hidden page stays quiet.
    if (latest && isVisible())
        MyMessageBox::exec(this, tr("版本信息"), tr("当前是最新版本！"));
}
