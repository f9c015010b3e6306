/*
 * Shows a modal panel on which the trailer's motion is chosen, either a constant speed or one of
 * two gears, together with a direction, and emits the choice as three integers on start. The
 * choice lives in a property of the indicators and buttons, which the mode, gear and direction
 * methods write together with the matching pictures and start() reads back. Speed and gear exclude
 * each other, and the one touched last counts. Sizes are worked out from the panel's height after
 * it is shown.
 */
#include "trailerwidget.h"

#include "cartpicture.h"

#include "dialogs/customslider.h"
#include "dialogs/dialogkeys.h"
#include "shell/base/delaycall.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kPictures = QStringLiteral(":/new/movira/trailer_%1");
const QString kTextStyle = QStringLiteral("background:transparent;color:#ffffff;border:none;");
// This is a flag of the panel's own and not Qt's enabled state: a button whose flag is false can
// still be clicked.
constexpr char kEnable[] = "enable";

// The name fills the %1 of kPictures, so "v_normal" becomes ":/new/movira/trailer_v_normal".
void showPicture(QToolButton *button, const char *picture)
{
    setPicture(button, kPictures.arg(QLatin1String(picture)));
}

// A property that was never set gives an invalid QVariant, which reads as false here.
bool enabled(const QWidget *button)
{
    return button->property(kEnable).toBool();
}

QFont panelFont()
{
    return QFont(uiFontFamily, 18);
}

// An icon-only button, named for a screen reader by `accessibleName`.
QToolButton *pictureButton(const char *name, const QString &accessibleName, const char *picture,
                           const QString &style = QString())
{
    auto *button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With no style of its own the button takes the panel's style sheet, which cascades to its
    // children.
    if (!style.isEmpty())
        button->setStyleSheet(style);
    showPicture(button, picture);
    return button;
}

QLabel *speedLabel(const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(kTextStyle);
    label->setFont(panelFont());
    label->setAlignment(alignment);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return label;
}

QHBoxLayout *row()
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// The parts are created without a parent; the layouts installed below hand them to the panel, or
// to the title label for the close button, which then deletes them. Both gears start with the
// highlight picture, which chooseGear() uses for a gear that is not chosen.
TrailerWidget::TrailerWidget(QWidget *parent)
    : QWidget(parent), titleLabel(new QLabel(tr("拖车设置面板"))), closeButton(new QToolButton),
      lowestSpeedLabel(speedLabel(tr("2cm/s"), Qt::AlignLeft | Qt::AlignBottom)),
      highestSpeedLabel(speedLabel(tr("20cm/s"), Qt::AlignRight | Qt::AlignBottom)),
      speedIndicator(pictureButton("speedIndicator", tr("匀速"), "v_highlight", kTextStyle)),
      accelerationIndicator(pictureButton("accelerationIndicator", tr("加速"), "a_normal", kTextStyle)),
      slider(new CustomSlider), gear1Button(pictureButton("gear1Button", tr("1档"), "gear1_highlight")),
      gear2Button(pictureButton("gear2Button", tr("2档"), "gear2_highlight")),
      backwardButton(pictureButton("backwardButton", tr("后退"), "back_highlight")),
      forwardButton(pictureButton("forwardButton", tr("前进"), "front_normal")),
      startButton(pictureButton("startButton", tr("启动"), "start_highlight"))
{
    setObjectName(QStringLiteral("TrailerWidget"));
    setStyleSheet(QStringLiteral("background:#146698;border:none;"));
    // A QWidget subclass does not paint the background of its style sheet by itself; this
    // attribute makes it do so.
    setAttribute(Qt::WA_StyledBackground);

    titleLabel->setStyleSheet(
        QStringLiteral("background:transparent;color:#ffffff;border:none;border-bottom:2px solid #3C96CF;"));
    titleLabel->setFont(panelFont());
    titleLabel->setAlignment(Qt::AlignCenter);
    // The extra 10 pixels match the 5 above and 5 below that titleRow leaves around the close
    // button.
    titleLabel->setMinimumHeight(QFontMetrics(titleLabel->font()).boundingRect(titleLabel->text()).height() + 10);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setStyleSheet(QStringLiteral("background:#3C96CF;color:#ffffff;border:none;border-radius:5px;"));
    closeButton->setFont(panelFont());
    closeButton->setText(tr("X"));
    closeButton->setMinimumHeight(QFontMetrics(closeButton->font()).boundingRect(closeButton->text()).height());
    closeButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    slider->setObjectName(QStringLiteral("speedSlider"));
    slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // The layout sits on the label itself, so the close button lies over the title's right end,
    // with 65 of 508 parts of the width, while the text stays centred on the whole label.
    auto *titleRow = new QHBoxLayout(titleLabel);
    titleRow->setContentsMargins(0, 5, 0, 5);
    titleRow->setSpacing(0);
    titleRow->addStretch(443);
    titleRow->addWidget(closeButton, 65);

    // The next three rows share one grid of ten parts: 2 on the left, 6 in the middle and 2 on the
    // right. This keeps the speed labels, the slider and the two gears in line, so a stretch
    // changed in one row must be changed in the others.
    auto *labels = row();
    labels->addStretch(2);
    labels->addWidget(lowestSpeedLabel, 3);
    labels->addWidget(highestSpeedLabel, 3);
    labels->addStretch(2);

    auto *speed = row();
    speed->addWidget(speedIndicator, 2, Qt::AlignRight | Qt::AlignBottom);
    speed->addWidget(slider, 6, Qt::AlignBottom);
    speed->addStretch(2);

    auto *gears = row();
    gears->addWidget(accelerationIndicator, 2, Qt::AlignRight | Qt::AlignBottom);
    gears->addWidget(gear1Button, 3, Qt::AlignBottom);
    gears->addWidget(gear2Button, 3, Qt::AlignBottom);
    gears->addStretch(2);

    auto *directions = row();
    directions->addStretch(2);
    directions->addWidget(backwardButton, 1);
    directions->addStretch(1);
    directions->addWidget(forwardButton, 1);
    directions->addStretch(1);
    directions->addWidget(startButton, 1);
    directions->addStretch(2);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 0, 10, 0);
    column->setSpacing(0);
    column->addWidget(titleLabel, 1);
    column->addLayout(labels, 1);
    column->addLayout(speed, 2);
    column->addLayout(gears, 2);
    column->addLayout(directions, 2);

    // Closing emits nothing and resets nothing, so the choices made are still there at the next
    // showing.
    connect(closeButton, &QToolButton::clicked, this, &QWidget::hide);
    answerDialogKeys(this, nullptr, closeButton);
    connect(slider, &CustomSlider::valueChanged, this, [this] { constantSpeedMode(); });
    connect(gear1Button, &QToolButton::clicked, this, [this] { chooseGear(1); });
    connect(gear2Button, &QToolButton::clicked, this, [this] { chooseGear(2); });
    connect(backwardButton, &QToolButton::clicked, this, [this] { chooseDirection(true); });
    connect(forwardButton, &QToolButton::clicked, this, [this] { chooseDirection(false); });
    connect(startButton, &QToolButton::clicked, this, [this] { start(); });

    // Qt::Window makes the panel a top-level window even when it has a parent, which still owns
    // it. The modality is set here, before any showing, because it has no effect on a window
    // already visible.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
}

// Sets the panel through the same paths a user's clicks take, so flags and pictures stay in step.
// The slider comes first because its valueChanged switches to constant speed; a gear clicked
// afterwards has the last word. With 0, 2, 1 the second gear and backward are chosen, and start()
// would emit 0, 2, 1 again.
void TrailerWidget::setTrailerState(int velocity, int acceleration, int direction)
{
    slider->setValue(velocity, true);
    if (acceleration == 1)
        gear1Button->click();
    else if (acceleration == 2)
        gear2Button->click();
    // A direction other than 0 or 1 leaves the present one as it is, just as an acceleration other
    // than 1 or 2 clicks no gear.
    if (direction == 1)
        backwardButton->click();
    else if (direction == 0)
        forwardButton->click();
}

// The gears keep their flags here, which does no harm to the result: start() looks at them only
// while the acceleration indicator's flag is set.
void TrailerWidget::constantSpeedMode()
{
    showPicture(speedIndicator, "v_highlight");
    showPicture(accelerationIndicator, "a_normal");
    speedIndicator->setProperty(kEnable, true);
    accelerationIndicator->setProperty(kEnable, false);
}

void TrailerWidget::chooseGear(int number)
{
    showPicture(speedIndicator, "v_normal");
    showPicture(accelerationIndicator, "a_highlight");
    // The gear pictures are drawn the other way: the chosen gear's normal picture.
    showPicture(gear1Button, number == 1 ? "gear1_normal" : "gear1_highlight");
    showPicture(gear2Button, number == 2 ? "gear2_normal" : "gear2_highlight");
    gear1Button->setProperty(kEnable, number == 1);
    gear2Button->setProperty(kEnable, number == 2);
    // Clearing this flag makes start() send velocity 0, although the slider keeps its value.
    speedIndicator->setProperty(kEnable, false);
    accelerationIndicator->setProperty(kEnable, true);
}

// Both flags are written in one call, so they are opposite after any choice; start() can therefore
// read the backward one alone.
void TrailerWidget::chooseDirection(bool backward)
{
    backwardButton->setProperty(kEnable, backward);
    forwardButton->setProperty(kEnable, !backward);
    showPicture(backwardButton, backward ? "back_highlight" : "back_normal");
    showPicture(forwardButton, backward ? "front_normal" : "front_highlight");
}

// At most one of velocity and acceleration is nonzero, as the two modes clear each other's flag. A
// slider at 12 in constant speed mode with forward chosen gives 12, 0, 0; the first gear with
// backward gives 0, 1, 1.
void TrailerWidget::start()
{
    const int velocity = enabled(speedIndicator) ? slider->value() : 0;
    int acceleration = 0;
    if (enabled(accelerationIndicator))
        acceleration = enabled(gear1Button) ? 1 : enabled(gear2Button) ? 2 : 0;
    emit trailerConfiguration(velocity, acceleration, enabled(backwardButton) ? 1 : 0);
    hide();
}

void TrailerWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The height may not be final while the show event is being delivered, so the sizing that
    // depends on it is put off.
    delayCall(this, 50, [this] { sizeToHeight(); });
}

void TrailerWidget::sizeToHeight()
{
    // At a height of 321 the factor is 1 and the numbers below are plain pixels. At 642 it is 2:
    // the slider is 116 high, the indicators are 55 square and each gear is 288 by 96.
    const double k = height() / 321.0;
    slider->setFixedHeight(int(k * 58));
    const int indicator = int(k * 27.5);
    speedIndicator->setIconSize(QSize(indicator, indicator));
    accelerationIndicator->setIconSize(QSize(indicator, indicator));
    const int g = int(k * 48);
    for (QToolButton *button : {gear1Button, gear2Button}) {
        button->setIconSize(QSize(3 * g, g));
        button->setFixedWidth(3 * g);
    }
    // Each label is as wide as one gear and the slider as wide as both, 3g + 3g = 6g, which keeps
    // the rows in line at any scale.
    lowestSpeedLabel->setFixedWidth(3 * g);
    highestSpeedLabel->setFixedWidth(3 * g);
    slider->setFixedWidth(6 * g);
    const int d = int(k * 39);
    // The 12 is added after scaling, so the icon is 51 by 39 at a height of 321 and 90 by 78 at
    // 642.
    backwardButton->setIconSize(QSize(d + 12, d));
    forwardButton->setIconSize(QSize(d + 12, d));
    const int t = int(k * 57);
    startButton->setIconSize(QSize(t, t));
}
