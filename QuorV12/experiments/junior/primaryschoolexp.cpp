/*
 * Frames a primary-school experiment without layouts: title, buttons and sketch are direct
 * children of the window, and each resize places them on a 1024 × 768 grid. Derived windows add
 * their own widgets, call connectDataLogger() and line up their command buttons with
 * placeCommandButtons(). That method works from the window's current size, so its result holds
 * only until the next resize. Every accepted close is announced by closeSignals() first.
 */
#include "primaryschoolexp.h"

#include "dialogs/ptforpx.h"
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"
#include "shell/base/storagefolders.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <tuple>

primarySchoolExp::primarySchoolExp(int experimentID, QWidget *parent)
    : QWidget(parent), titleLabel(new QLabel(this)), sketchLabel(new QLabel(this)), mainButton(new QToolButton(this)),
      printscreenButton(new QToolButton(this)), bleButton(new QToolButton(this)), experimentID(experimentID),
      buttonFont(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 32 : 20), valueFont(uiFontFamily, 40),
      axisFont(uiFontFamily, int(uiPointSize(18)))
{
    setAttribute(Qt::WA_DeleteOnClose);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("background:#ffffff;color:#000000;"));
    // The sketch's path, for id 4206 ending in "primarySchool_4206Sketch", is kept so that each
    // resize can scale from the original picture.
    sketchLabel->setProperty("img", QStringLiteral(":/new/ProprietaryExp/primarySchool_%1Sketch").arg(experimentID));
    const std::tuple<QToolButton *, const char *, titleBarAction> buttons[] = {
        {mainButton, ":/new/ProprietaryExp/primarySchoolMain", titleBarAction::backToList},
        {printscreenButton, ":/new/ProprietaryExp/primarySchoolPhoto", titleBarAction::screenshot},
        {bleButton, ":/new/ProprietaryExp/primarySchoolBle", titleBarAction::loggerLink},
    };
    const int side = PtForPx::ptToPx(35);
    for (const auto &[button, icon, action] : buttons) {
        makeTitleBarButton(button, QString::fromLatin1(icon), action);
        button->setIconSize(QSize(side, side));
        // The title label spans the whole width of the window, so the buttons must stay above it
        // to be seen and clicked.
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

// The :: calls the free function; without it the method would call itself without end.
void primarySchoolExp::setButtonState(QAbstractButton *button, bool on)
{
    ::setButtonState(button, on);
}

void primarySchoolExp::updateDataLoggerStatus(dInfo dataLoggerInfo)
{
    showLoggerLink(bleButton, followLoggerStatus(connectedDevices, dataLoggerInfo),
                   {QStringLiteral(":/new/ProprietaryExp/primarySchoolBleHL"),
                    QStringLiteral(":/new/ProprietaryExp/primarySchoolBle")});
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
    // Comes before the event is accepted: after that WA_DeleteOnClose deletes the window, and
    // directly connected receivers can still use it here.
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
    // Scaled to the full window because a palette brush would tile a smaller picture. The copy
    // stays in the member, within reach of derived windows.
    backgroundPixmap = QPixmap(QStringLiteral(":/new/ProprietaryExp/primarySchool_backgroundImg"))
                           .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPalette background = palette();
    background.setBrush(QPalette::Window, backgroundPixmap);
    setPalette(background);
    setAutoFillBackground(true);
    titleLabel->setGeometry(0, 0, w, bar);
    titleLabel->setFont(titleFont());
    mainButton->setGeometry(0, 0, bar, bar);
    // At 1024 wide this button covers 900 to 960 and the status button 964 to 1024, which leaves 4
    // pixels between them.
    printscreenButton->setGeometry(int(sx * 900), 0, int(sx * 60), bar);
    bleButton->setGeometry(w - int(sx * 60), 0, int(sx * 60), bar); // flush with the right edge, not beyond it
    for (QToolButton *button : {mainButton, printscreenButton, bleButton})
        button->setIconSize(QSize(bar / 2, bar / 2));
    fitTitleFont(titleLabel, {mainButton, printscreenButton, bleButton});
    // Width and height both use the horizontal scale, so the sketch stays square whatever the
    // window's proportions: 200 × 200 at 1024 wide.
    sketchLabel->setGeometry(int(sx * 15), int(sy * 295), int(sx * 200), int(sx * 200));
    sketchLabel->setPixmap(QPixmap(sketchLabel->property("img").toString())
                               .scaled(sketchLabel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Places a row of equally large buttons at the given design positions. Their texts must be set
// before the call, as the widest one can decide the width. Buttons grow to the right only, so a
// long text takes up the gap to the next button.
void primarySchoolExp::placeCommandButtons(std::initializer_list<std::pair<QToolButton *, int>> places, int designY)
{
    const double sx = width() / 1024.0;
    const double sy = height() / 768.0;
    // The cast to int comes before the division, so the height is a multiple of 7: at 768 high, 84
    // / 10 × 7 is 56, not 58.
    const QSize icon(int(sx * 110), int(sy * 84) / 10 * 7);
    const QFontMetrics text(buttonFont);
    int buttonWidth = icon.width();
    for (const auto &[button, x] : places)
        buttonWidth = std::max(buttonWidth, text.horizontalAdvance(button->text()));
    const int buttonHeight = icon.height() + text.height();
    // Moves the row up when it would reach below the window: at 768 high, with buttons 96 high, a
    // designY of 700 becomes 672.
    const int buttonY = std::min(int(sy * designY), height() - buttonHeight);
    for (const auto &[button, x] : places) {
        button->setFont(buttonFont);
        button->setIconSize(icon);
        button->setGeometry(int(sx * x), buttonY, buttonWidth, buttonHeight);
    }
}
