#include "primaryschoolexp.h"

#include "dialogs/ptforpx.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

primarySchoolExp::primarySchoolExp(int experimentID, QWidget *parent)
    : QWidget(parent), titleLabel(new QLabel(this)), sketchLabel(new QLabel(this)), mainButton(new QToolButton(this)),
      printscreenButton(new QToolButton(this)), bleButton(new QToolButton(this)), experimentID(experimentID),
      buttonFont(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 32 : 20), valueFont(uiFontFamily, 40),
      axisFont(uiFontFamily, int(uiZoomFactor * 18))
{
    setAttribute(Qt::WA_DeleteOnClose);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;"));
    sketchLabel->setProperty("img", QStringLiteral(":/new/ProprietaryExp/primarySchool_%1Sketch").arg(experimentID));
    const std::pair<QToolButton *, const char *> buttons[] = {
        {mainButton, ":/new/ProprietaryExp/primarySchoolMain"},
        {printscreenButton, ":/new/ProprietaryExp/primarySchoolPhoto"},
        {bleButton, ":/new/ProprietaryExp/primarySchoolBle"},
    };
    const int side = PtForPx::ptToPx(35);
    for (const auto &[button, icon] : buttons) {
        makeTitleBarButton(button, QString::fromLatin1(icon));
        button->setIconSize(QSize(side, side));
        button->raise();
    }
    titleLabel->lower();
    connect(mainButton, SIGNAL(clicked()), this, SLOT(mainClicked()), Qt::QueuedConnection);
    connect(printscreenButton, SIGNAL(clicked()), this, SLOT(printscreenClicked()), Qt::QueuedConnection);
}

void primarySchoolExp::connectDataLogger()
{
    facade = connectDataLoggerOf(this);
}

void primarySchoolExp::setButtonState(QAbstractButton *button, bool on)
{
    ::setButtonState(button, on);
}

void primarySchoolExp::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    bleButton->setIcon(QIcon(followLoggerStatus(connectedDevices, dataLoggerInfo)
                                 ? QStringLiteral(":/new/ProprietaryExp/primarySchoolBleHL")
                                 : QStringLiteral(":/new/ProprietaryExp/primarySchoolBle")));
}

void primarySchoolExp::mainClicked()
{
    close();
}

void primarySchoolExp::printscreenClicked()
{
    if (saveExperimentScreenshot(this, storedPicturesFolder()))
        emit screenCaptureFinish();
}

void primarySchoolExp::closeEvent(QCloseEvent *event)
{
    emit closeSignals();
    event->accept();
}

void primarySchoolExp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const double sx = w / 1024.0;
    const double sy = h / 768.0;
    const int bar = int(sy * 62);
    backgroundPixmap = QPixmap(QStringLiteral(":/new/ProprietaryExp/primarySchool_backgroundImg"))
                           .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPalette background = palette();
    background.setBrush(QPalette::Window, backgroundPixmap);
    setPalette(background);
    setAutoFillBackground(true);
    titleLabel->setGeometry(0, 0, w, bar);
    titleLabel->setFont(titleFont());
    mainButton->setGeometry(0, 0, bar, bar);
    printscreenButton->setGeometry(int(sx * 900), 0, int(sx * 60), bar);
    bleButton->setGeometry(int(sx * 965), 0, int(sx * 60), bar);
    for (QToolButton *button : {mainButton, printscreenButton, bleButton})
        button->setIconSize(QSize(bar / 2, bar / 2));
    sketchLabel->setGeometry(int(sx * 15), int(sy * 295), int(sx * 200), int(sx * 200));
    sketchLabel->setPixmap(QPixmap(sketchLabel->property("img").toString())
                               .scaled(sketchLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
