/*
 * Frames a physics experiment with a title bar, its text looked up by the experiment's id, above a
 * content area. The back click is left to the derived window; screenshot and information are
 * handled here, the latter hiding the window and showing the shared introduction page instead.
 * Logger status reports only change the icon of the status button. Each resize fits the bar's
 * icons and title again and rescales the content's background picture.
 */
#include "juniorhighphysics.h"

#include "juniormiddleexpmanagement.h"

#include "dialogs/screenfit.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/delaycall.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

JuniorHighPhysics::JuniorHighPhysics(int experimentID, QWidget *parent)
    : QWidget(parent), titleLabel(new QLabel(this)), mainButton(new QToolButton), iButton(new QToolButton),
      printScreenButton(new QToolButton), bleButton(new QToolButton), contentWidget(new QWidget(this)),
      experimentID(experimentID), buttonFont(experimentFont(32)), valueFont(experimentFont(40)),
      tableFont(experimentFont(uiPointSize(18)))
{
    valueFont.setBold(true);
    setAttribute(Qt::WA_DeleteOnClose);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setText(experimentTitles().value(experimentID));
    const std::tuple<QToolButton *, const char *, titleBarAction> buttons[] = {
        {mainButton, ":/new/ProprietaryExp/juniorMiddlePhysicsReturn", titleBarAction::backToList},
        {iButton, ":/new/ProprietaryExp/juniorMiddlePhysicsInfo", titleBarAction::introduction},
        {printScreenButton, ":/new/ProprietaryExp/juniorMiddlePhysicsPhoto", titleBarAction::screenshot},
        {bleButton, ":/new/ProprietaryExp/juniorMiddlePhysicsBLE", titleBarAction::loggerLink},
    };
    for (const auto &[button, icon, action] : buttons)
        makeTitleBarButton(button, QString::fromLatin1(icon), action);

    // The layout sits on the title label and makes the parentless buttons its children. The three
    // stretches in a row act as one gap of 14 out of 18 parts, which pushes the last three buttons
    // to the right end.
    auto *bar = new QHBoxLayout(titleLabel);
    bar->setSpacing(10);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(mainButton, 1);
    bar->addStretch(3);
    bar->addStretch(10);
    bar->addStretch(1);
    bar->addWidget(iButton, 1);
    bar->addWidget(printScreenButton, 1);
    bar->addWidget(bleButton, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel, 2);
    layout->addWidget(contentWidget, 22);
    titleLabel->setAutoFillBackground(true);
    contentWidget->setAutoFillBackground(true);

    connect(mainButton, SIGNAL(clicked()), this, SLOT(mainClicked()), Qt::QueuedConnection);
    connect(iButton, SIGNAL(clicked()), this, SLOT(iButtonClicked()), Qt::QueuedConnection);
    connect(printScreenButton, SIGNAL(clicked()), this, SLOT(printScreenButtonClicked()), Qt::QueuedConnection);
}

void JuniorHighPhysics::connectDataLogger()
{
    facade = connectDataLoggerOf(this);
}

// The leading :: is needed: the bare name would find this method again and recurse without end.
void JuniorHighPhysics::setButtonState(QAbstractButton *button, bool on)
{
    ::setButtonState(button, on);
}

void JuniorHighPhysics::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    showLoggerLink(bleButton, followLoggerStatus(connectedDevices, dataLoggerInfo),
                   {QStringLiteral(":/new/ProprietaryExp/juniorMiddlePhysicsBLEHL"),
                    QStringLiteral(":/new/ProprietaryExp/juniorMiddlePhysicsBLE")});
}

// The window is hidden, not closed, because closing would delete it together with its trial data.
// The page is given no id here: it shows what its updateExperimentInfo() last filled in.
void JuniorHighPhysics::iButtonClicked()
{
    hide();
    juniorMiddleExpManagement *introduction = juniorMiddleExpManagement::getInstance();
    showMaximizedOnScreen(introduction, this);
    // Turns null if the page is destroyed within the 100 ms, and the call then does nothing. The
    // size is read when the call runs, not at the click.
    QPointer<juniorMiddleExpManagement> shown(introduction);
    delayCall(this, 100, [this, shown] {
        if (shown)
            shown->setFixedSize(width(), height());
    });
}

void JuniorHighPhysics::printScreenButtonClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void JuniorHighPhysics::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPalette bar = titleLabel->palette();
    bar.setColor(QPalette::Window, QColor(255, 255, 255));
    titleLabel->setPalette(bar);
    // Puts the full title size back before each fit, so that a title reduced for a narrow window
    // does not start from the reduced size.
    titleLabel->setFont(titleFont());
    setTitleBarIconSizes({mainButton, iButton, printScreenButton, bleButton}, titleLabel->height());
    fitTitleFont(titleLabel, {mainButton, iButton, printScreenButton, bleButton});
    // A palette brush tiles its picture instead of stretching it, so the picture is scaled to
    // exactly the content's size. Loading it anew from the resource each time keeps repeated
    // resizes from scaling an already scaled copy.
    QPalette content = contentWidget->palette();
    content.setBrush(QPalette::Window,
                     QPixmap(QStringLiteral(":/new/ProprietaryExp/JuniorHighPhysicsBackground"))
                         .scaled(contentWidget->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    contentWidget->setPalette(content);
}
