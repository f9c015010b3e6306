/*
 * Builds the frame around an experiment: a white label serves as the title bar and carries the
 * buttons in its own layout, and an empty content widget takes the remaining height. Clicks arrive
 * as queued slots. The main button ends in close(), so it shares closeEvent, and with it
 * closeSignals(), with the window system's close. The information button hides the window and puts
 * the launcher page in its place. A resize fits the icons and the title to the bar's new height,
 * and logger reports change the status icon through the set of connected ids.
 */
#include "seniorsecondaryexp.h"

#include "seniorsecondaryexpmanagement.h"

#include "dialogs/ptforpx.h"
#include "dialogs/screenfit.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/delaycall.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// The unlinked picture is also the one connectButton is made with, so the icon is right before the
// first logger report.
const QString kLinkedIcon = QStringLiteral(":/new/ProprietaryExp/SeniorMiddlePhysicsBleHL");
const QString kUnlinkedIcon = QStringLiteral(":/new/ProprietaryExp/SeniorMiddlePhysicsBle");

bool chineseInterface()
{
    return currentLanguage() == QLatin1String("zh");
}

} // namespace

seniorSecondaryExp::seniorSecondaryExp(QWidget *parent, int experimentID)
    : QWidget(parent), m_backGroundPixMap(QStringLiteral(":/new/ProprietaryExp/specialUseExpBg1")),
      titleLabel(new QLabel), mainButton(new QToolButton), screenshotButton(new QToolButton), iButton(new QToolButton),
      connectButton(new QToolButton), contentWidget(new QWidget), m_experimentID(experimentID),
      largeFont(experimentFont(chineseInterface() ? 32 : 20)), valueFont(experimentFont(36)),
      normalFont(experimentFont(uiPointSize(18)))
{
    const QString title = experimentTitles().value(experimentID);
    qCDebug(lcQuorExperiments) << "titleName:" << title;
    setWindowTitle(title);
    titleLabel->setText(title);
    titleLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;"));
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleText = titleFont();
    if (experimentID == 35007 && !chineseInterface())
        titleText.setPointSize(20); // the longest title
    titleLabel->setFont(titleText);

    const std::tuple<QToolButton *, const char *, titleBarAction> buttons[] = {
        {mainButton, ":/new/ProprietaryExp/SeniorMiddlePhysicsMain", titleBarAction::backToList},
        {screenshotButton, ":/new/ProprietaryExp/SeniorMiddlePhysicsPhoto", titleBarAction::screenshot},
        {iButton, ":/new/ProprietaryExp/SeniorMiddlePhysicsInfo", titleBarAction::introduction},
        {connectButton, ":/new/ProprietaryExp/SeniorMiddlePhysicsBle", titleBarAction::loggerLink},
    };
    // A starting size; resizeEvent sets the icons again from the bar's real height.
    const int side = PtForPx::ptToPx(35);
    for (const auto &[button, icon, action] : buttons) {
        makeTitleBarButton(button, QString::fromLatin1(icon), action);
        button->setIconSize(QSize(side, side));
    }
    // Even when hidden, the information button keeps its room, so its neighbours do not shift.
    QSizePolicy kept = iButton->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    iButton->setSizePolicy(kept);

    auto *bar = new QHBoxLayout(titleLabel);
    bar->setSpacing(10);
    bar->setContentsMargins(10, 0, 10, 0); // the end icons clear of the window's edges
    bar->addWidget(mainButton, 1, Qt::AlignLeft | Qt::AlignVCenter);
    bar->addStretch(15);
    for (QToolButton *button : {iButton, screenshotButton, connectButton})
        bar->addWidget(button, 1, Qt::AlignRight | Qt::AlignVCenter);

    // Shares of 2 to 22 after the gap of 25: in a window 985 high the bar gets 80 and the content
    // 880, as far as their minimum sizes allow.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(25);
    layout->addWidget(titleLabel, 2);
    layout->addWidget(contentWidget, 22);

    // Queued, so the click's own event handling is over before a slot closes or hides the window.
    // The SIGNAL and SLOT names are matched at run time, so a renamed slot still compiles.
    connect(mainButton, SIGNAL(clicked()), this, SLOT(mainButtonClicked()), Qt::QueuedConnection);
    connect(screenshotButton, SIGNAL(clicked()), this, SLOT(screenshotButtonClicked()), Qt::QueuedConnection);
    connect(iButton, SIGNAL(clicked()), this, SLOT(iButtonClicked()), Qt::QueuedConnection);
    connect(connectButton, SIGNAL(clicked()), this, SLOT(connectButtonClicked()), Qt::QueuedConnection);
}

void seniorSecondaryExp::setBackGroundPixMap(QPixmap backGroundPixMap)
{
    m_backGroundPixMap = std::move(backGroundPixMap);
    // Emits the member, because the parameter has been moved from.
    emit backGroundPixMapChanged(m_backGroundPixMap);
}

void seniorSecondaryExp::setButtonState(QWidget *button, bool enabled)
{
    if (!button)
        return;
    // One sheet for both states: a button disabled in any other way looks
    // disabled too.
    button->setStyleSheet(buttonSheet("QToolButton",
                                      QStringLiteral("background:#39C5CD;border: 2px solid #39C5CD;border-radius:5px;"
                                                     "color:#ffffff;"),
                                      QStringLiteral("background:#b7b8b5;border-color:#b7b8b5;color:#ffffff;"))
                          + QStringLiteral("QToolButton:hover:enabled{background:#C3DF57;border: 2px solid #C3DF57;}"));
    // The flag picks between the two looks of the sheet. The hover rule names :enabled, so a
    // disabled button stays grey under the pointer.
    button->setEnabled(enabled);
}

void seniorSecondaryExp::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    // The set outlives the call: with two loggers connected, the loss of one still leaves the
    // linked icon.
    showLoggerLink(connectButton, followLoggerStatus(connectedDeviceIds, dataLoggerInfo), {kLinkedIcon, kUnlinkedIcon});
}

void seniorSecondaryExp::mainButtonClicked()
{
    close();
}

void seniorSecondaryExp::iButtonClicked()
{
    // Hidden rather than closed, so no closeSignals() goes out and the experiment's state is kept
    // for the return.
    hide();
    QPointer<seniorSecondaryExpManagement> launcher(seniorSecondaryExpManagement::getInstance());
    showMaximizedOnScreen(launcher, this);
    // Width and height are read after the delay, not at the click; the launcher may be gone by
    // then, hence the guarded pointer.
    delayCall(this, 100, [launcher] {
        if (launcher)
            launcher->setFixedSize(launcher->width(), launcher->height());
    });
}

void seniorSecondaryExp::screenshotButtonClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void seniorSecondaryExp::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Stretched to the whole window without keeping its proportions; the child widgets paint over
    // it.
    painter.drawPixmap(rect(), m_backGroundPixMap);
}

void seniorSecondaryExp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setTitleBarIconSizes({mainButton, screenshotButton, iButton, connectButton}, titleLabel->height());
    fitTitleFont(titleLabel, {mainButton, screenshotButton, iButton, connectButton});
}

void seniorSecondaryExp::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}
