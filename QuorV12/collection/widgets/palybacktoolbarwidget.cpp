/*
 * Builds the playback bar and keeps the playback speed as an index into a shared table of factors.
 * The two stepper buttons move that index by one; after a change showSpeed refreshes the label and
 * speedChanged carries the new factor out. At either end of the table the matching stepper is
 * disabled. The remaining setters pass progress, button states and the recorded settings on to the
 * widgets.
 */
#include "palybacktoolbarwidget.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

// The base class, told it is the Playback variant, makes the settings box and the start, stop and
// single buttons; this constructor adds the progress bar and speed controls and lays everything
// out.
palybackToolBarWidget::palybackToolBarWidget(QWidget *parent) : toolBarWidget(parent, Variant::Playback)
{
    startButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/pBStart")));
    stopButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/pBStop")));
    stopButton->setEnabled(false);
    singleButton->hide(); // built, not placed

    progressBar = new QProgressBar;
    progressBar->setOrientation(Qt::Horizontal);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setFixedHeight(10);
    progressBar->setStyleSheet(QStringLiteral("QProgressBar{border:none;text-align:center;height:5px;"
                                              "background-color:#6A6A6A;}"
                                              "QProgressBar::chunk{background-color:#00A0E6;width:10px;}"));
    decelerateButton = new QToolButton;
    decelerateButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/Subtract")));
    quickenButton = new QToolButton;
    quickenButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/Add1")));
    decelerateButton->setObjectName(QStringLiteral("decelerateButton"));
    quickenButton->setObjectName(QStringLiteral("quickenButton"));
    for (QToolButton *button : {decelerateButton, quickenButton}) {
        button->setIconSize(QSize(60, 60));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    speedLabel = new QLabel;
    speedLabel->setObjectName(QStringLiteral("speedLabel"));
    speedLabel->setAlignment(Qt::AlignCenter);
    speedLabel->setStyleSheet(
        QStringLiteral("background:%1;color:%2;border:none;").arg(themeColorRgba(11), themeColorRgba(1)));
    speedLabel->setFixedHeight(2 * speedLabel->fontMetrics().boundingRect(QStringLiteral("1px")).height());
    showSpeed();
    settingsBox->setStyleSheet(settingsBox->styleSheet() + QStringLiteral("QComboBox{font: normal normal 20pt;}"));

    // The second arguments are stretch shares, not pixels. They add up to 1669, so the progress
    // bar's 599 gives it about 36 percent of the free width.
    auto *bar = new QHBoxLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(20, 10, 0, 10);
    bar->addWidget(settingsBox, 525);
    bar->addStretch(30);
    bar->addWidget(startButton, 88);
    bar->addStretch(30);
    bar->addWidget(stopButton, 88);
    bar->addStretch(30);
    bar->addWidget(progressBar, 599);
    bar->addStretch(30);
    bar->addWidget(decelerateButton, 34);
    bar->addStretch(19);
    bar->addWidget(speedLabel, 80);
    bar->addStretch(19);
    bar->addWidget(quickenButton, 34);
    bar->addStretch(63);

    connect(modeGroup, &QButtonGroup::idToggled, this, &palybackToolBarWidget::radioButtonToggled);
    connect(quickenButton, &QToolButton::clicked, this, &palybackToolBarWidget::quickenButtonClicked);
    connect(decelerateButton, &QToolButton::clicked, this, &palybackToolBarWidget::decelerateButtonClicked);
}

double palybackToolBarWidget::speed() const
{
    // An index outside the table falls back to the factor 1.0.
    return playbackSpeedFactors.value(speedIndex, 1.0);
}

void palybackToolBarWidget::showSpeed()
{
    // The locale supplies the decimal sign, and the 'g' format drops trailing zeros: 1.0 shows as
    // 1x, 0.5 as 0.5x or 0,5x.
    speedLabel->setText(QLocale().toString(speed(), 'g', 6) + QLatin1Char('x'));
}

void palybackToolBarWidget::resetSpeed()
{
    speedIndex = 2;
    quickenButton->setEnabled(true);
    decelerateButton->setEnabled(true);
    showSpeed();
    emit speedChanged(speed());
}

void palybackToolBarWidget::quickenButtonClicked()
{
    // The slot is public and can be called while the button is disabled, so the end of the table
    // is tested here as well.
    if (speedIndex + 1 >= playbackSpeedFactors.size())
        return;
    // A step up leaves the lower end, so stepping down becomes possible again.
    decelerateButton->setEnabled(true);
    ++speedIndex;
    showSpeed();
    emit speedChanged(speed());
    if (speedIndex == playbackSpeedFactors.size() - 1)
        quickenButton->setEnabled(false);
}

void palybackToolBarWidget::decelerateButtonClicked()
{
    if (speedIndex <= 0)
        return;
    quickenButton->setEnabled(true);
    --speedIndex;
    showSpeed();
    emit speedChanged(speed());
    if (speedIndex == 0)
        decelerateButton->setEnabled(false);
}

void palybackToolBarWidget::radioButtonToggled(int id, bool checked)
{
    // A change of mode toggles two buttons, one off and one on; the label follows the one switched
    // on.
    if (checked)
        setLimitLabel(id);
}

void palybackToolBarWidget::setProgressRange(int minimum, int maximum)
{
    progressBar->setRange(minimum, maximum);
}

void palybackToolBarWidget::setProgressValue(int value)
{
    progressBar->setValue(value);
}

void palybackToolBarWidget::setStartButtonEnabled(bool enabled)
{
    startButton->setEnabled(enabled);
}

void palybackToolBarWidget::setStopButtonEnabled(bool enabled)
{
    stopButton->setEnabled(enabled);
}

void palybackToolBarWidget::setSingleButtonEnabled(bool enabled)
{
    singleButton->setEnabled(enabled);
}

void palybackToolBarWidget::hideCollectControls()
{
    settingsBox->hide();
    settingsMask->hide();
}

void palybackToolBarWidget::setCollectModeText(int mode, const QString &limitText, const QString &intervalText)
{
    (mode == timeMode ? timeRadio : pointsRadio)->setChecked(true);
    // Set directly as well, because setChecked on a radio button that is already checked emits no
    // toggle and the label would stay as it was.
    setLimitLabel(mode == timeMode ? timeMode : pointsMode);
    for (const auto &[combo, text] : {std::pair{limitCombo, limitText}, std::pair{intervalCombo, intervalText}}) {
        // Keeps clear and addItem from reporting index changes as if the user had chosen
        // something; the block ends with each pass of the loop.
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItem(text);
        combo->setCurrentIndex(0);
    }
}
