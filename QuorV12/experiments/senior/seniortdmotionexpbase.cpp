/*
 * Builds the frame that an experiment window fills: a title label that carries three tool buttons,
 * above a content widget, their heights shared 2 to 22. The title comes from the experiment's ID.
 * Resizing derives the icon sizes from the title bar's height, logger reports update a set of
 * devices that decides the status icon, and each close request is put to the kit's run state
 * first.
 */
#include "seniortdmotionexpbase.h"

#include "dialogs/ptforpx.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

const QString kLinkedIcon = QStringLiteral(":/new/ProprietaryExp/2D_BLEClick");
const QString kUnlinkedIcon = QStringLiteral(":/new/ProprietaryExp/2D_BLEEnable");

} // namespace

// The three lists are matched by index: entry 1 is "50ms", code 5, 0.05 s and stride 4, so a
// redraw comes every 4 × 50 = 200 ms. The other two give 10 × 20 and 2 × 100, the same 200 ms.
SeniorTDMotionExpBase::SeniorTDMotionExpBase(QWidget *parent, int experimentID)
    : QWidget(parent), titleLabel(new QLabel), mainButton(new QToolButton), screenshotButton(new QToolButton),
      connectButton(new QToolButton), contentWidget(new QWidget), experimentID(experimentID),
      intervalCodes{{tr("20ms"), 4}, {tr("50ms"), 5}, {tr("100ms"), 6}},
      intervalSeconds{{tr("20ms"), 0.02}, {tr("50ms"), 0.05}, {tr("100ms"), 0.1}}, redrawStrides{10, 4, 2},
      buttonFont(experimentFont(currentLanguage() == QLatin1String("zh") ? 32 : 20)),
      axisFont(experimentFont(uiPointSize(18)))
{
    const QString title = experimentTitles().value(experimentID);
    setWindowTitle(title);
    titleLabel->setText(title);
    titleLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;"));
    // With its size hint ignored, a long title cannot force the window wider or upset the 2 to 22
    // split.
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setFont(titleFont());

    const std::tuple<QToolButton *, const char *, titleBarAction> buttons[] = {
        {mainButton, ":/new/ProprietaryExp/2DMainEnable", titleBarAction::backToList},
        {screenshotButton, ":/new/ProprietaryExp/2D_CaptureEnable", titleBarAction::screenshot},
        {connectButton, ":/new/ProprietaryExp/2D_BLEEnable", titleBarAction::loggerLink},
    };
    const int side = PtForPx::ptToPx(35);
    for (const auto &[button, icon, action] : buttons) {
        makeTitleBarButton(button, QString::fromLatin1(icon), action);
        button->setIconSize(QSize(side, side));
    }

    // The layout sits on the label itself, so the buttons become its children and lie over the
    // title. The shares add up to 2048.
    auto *bar = new QHBoxLayout(titleLabel);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addStretch(36);
    bar->addWidget(mainButton, 90);
    bar->addStretch(1731);
    bar->addWidget(screenshotButton, 90);
    bar->addStretch(9);
    bar->addWidget(connectButton, 73);
    bar->addStretch(19);

    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    // The ID selector keeps the dark ground off the child widgets an experiment places inside.
    contentWidget->setStyleSheet(QStringLiteral("#contentWidget{background:#22324B;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleLabel, 2);
    layout->addWidget(contentWidget, 22);

    connect(mainButton, &QToolButton::clicked, this, &SeniorTDMotionExpBase::mainButtonClicked);
    connect(screenshotButton, &QToolButton::clicked, this, &SeniorTDMotionExpBase::screenshotButtonClicked);
    connect(connectButton, &QToolButton::clicked, this, &SeniorTDMotionExpBase::connectButtonClicked);
}

void SeniorTDMotionExpBase::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    showLoggerLink(connectButton, followLoggerStatus(connectedDevices, dataLoggerInfo), {kLinkedIcon, kUnlinkedIcon});
}

void SeniorTDMotionExpBase::mainButtonClicked()
{
    // Goes through closeEvent, so the back button is refused during a run just like the window's
    // own close.
    close();
}

void SeniorTDMotionExpBase::screenshotButtonClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void SeniorTDMotionExpBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The division comes first and drops the remainder: a height of 70 gives 30, and 69 gives 27.
    const int s = titleLabel->height() / 7 * 3;
    mainButton->setIconSize(QSize(s, s));
    for (QToolButton *button : {screenshotButton, connectButton}) {
        button->setFixedSize(s + 5, s + 5);
        button->setIconSize(QSize(s, s));
    }
    fitTitleFont(titleLabel, {mainButton, screenshotButton, connectButton});
}

void SeniorTDMotionExpBase::closeEvent(QCloseEvent *event)
{
    // A run counts from its Start's press, before its loggers start for it.
    if (!experimentRunBegun(this)) {
        // Emitted before the event is accepted, so directly connected slots run while the window
        // is still open.
        emit closeSignals();
        event->accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, tr("警告"), tr("数据采集中，请停止采集！"), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("rotationCloseWarning"));
    box.exec();
    event->ignore();
}
