/*
 * Frames an experiment with a white title bar above an empty content widget that the derived
 * window fills. The constructor makes the widgets and connects the back and screenshot clicks to
 * slots the derived window implements; connectDataLogger() is a separate step for that window to
 * call. Status reports then change the icon of the logger button, and each resize fits icons and
 * title to the new bar height.
 */
#include "juniorhighchymist.h"

#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/sharedtables.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

JuniorHighChymist::JuniorHighChymist(QWidget *parent)
    : QWidget(parent), mainButton(new QToolButton), printScreenButton(new QToolButton), bleButton(new QToolButton),
      titleLabel(new QLabel(this)), contentWidget(new QWidget(this)), buttonFont(experimentFont(32)),
      valueFont(experimentFont(40)), tableFont(experimentFont(uiPointSize(28)))
{
    setAttribute(Qt::WA_DeleteOnClose);
    titleLabel->setFont(experimentFont(42));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("background:transparent;color:#000000;"));
    QPalette bar = titleLabel->palette();
    bar.setBrush(QPalette::Window, QColor(255, 255, 255));
    titleLabel->setPalette(bar);
    titleLabel->setAutoFillBackground(true);
    const std::tuple<QToolButton *, const char *, titleBarAction> buttons[] = {
        {mainButton, ":/new/ProprietaryExp/JuniorHighChymist_back", titleBarAction::backToList},
        {printScreenButton, ":/new/ProprietaryExp/JuniorHighChymist_Save_normal", titleBarAction::screenshot},
        {bleButton, ":/new/ProprietaryExp/JuniorHighChymist_BLENormal", titleBarAction::loggerLink},
    };
    for (const auto &[button, icon, action] : buttons)
        makeTitleBarButton(button, QString::fromLatin1(icon), action);

    // The buttons were made without a parent; adding them to the label's layout makes them its
    // children, so it owns them and they sit on the bar. Of 19 stretch parts, 15 lie empty between
    // the back and screenshot buttons and one at the right edge.
    auto *barLayout = new QHBoxLayout(titleLabel);
    barLayout->setSpacing(10);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(mainButton, 1);
    barLayout->addStretch(13);
    barLayout->addStretch(1);
    barLayout->addStretch(1);
    barLayout->addWidget(printScreenButton, 1);
    barLayout->addWidget(bleButton, 1);
    barLayout->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel, 2);
    layout->addWidget(contentWidget, 22);
    // The cast is needed because a braced list must have one element type, and `this` has the
    // derived one.
    for (QWidget *area : {static_cast<QWidget *>(this), contentWidget}) {
        QPalette background = area->palette();
        background.setColor(QPalette::Window, QColor(245, 247, 253));
        area->setPalette(background);
        area->setAutoFillBackground(true);
    }

    // Queued, so a slot runs only after the button has finished handling its click. The status
    // button gets no connection here; statusButton() hands it out.
    connect(mainButton, SIGNAL(clicked()), this, SLOT(returnButtonClicked()), Qt::QueuedConnection);
    connect(printScreenButton, SIGNAL(clicked()), this, SLOT(printScreenButtonClicked()), Qt::QueuedConnection);
}

void JuniorHighChymist::connectDataLogger()
{
    facade = connectDataLoggerOf(this);
}

void JuniorHighChymist::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    showLoggerLink(bleButton, followLoggerStatus(connectedDevices, dataLoggerInfo),
                   {QStringLiteral(":/new/ProprietaryExp/JuniorHighChymist_BLELink"),
                    QStringLiteral(":/new/ProprietaryExp/JuniorHighChymist_BLENormal")});
}

void JuniorHighChymist::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Qt lets the layout handle a resize before this handler runs, so the label already has its
    // new height.
    setTitleBarIconSizes({mainButton, printScreenButton, bleButton}, titleLabel->height());
    fitTitleFont(titleLabel, {mainButton, printScreenButton, bleButton});
}
