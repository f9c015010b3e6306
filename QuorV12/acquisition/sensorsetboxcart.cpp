// The cart attachment panels of sensorSetBox: trailer, fan and launcher, and
// the trailer variant's "Run".

#include "sensorsetbox.h"

#include "dialogs/customslider.h"
#include "acquisitionlog.h"

#include "shell/base/fangear.h"
#include "shell/base/sharedtables.h"

#include "Telvane.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The motor trailer's pictures, the cart windows' own (the kit's).
QIcon icon(const char *name)
{
    return QIcon(QStringLiteral(":/new/movira/") + QLatin1String(name));
}

QFont panelFont(int points)
{
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(points)));
    return font;
}

// An icon-only button, named for a screen reader by `accessibleName`.
QToolButton *iconButton(const QString &name, const QString &accessibleName, const char *iconName)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    button->setIcon(icon(iconName));
    return button;
}

// Qt does not re-evaluate selectors such as [select="true"] when a dynamic property changes.
// Unpolishing and polishing again makes the style read the property anew; without it the old
// colours would stay.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// A property that was never set gives an invalid QVariant, which reads as false, so buttons need
// no initial value.
bool flag(const QWidget *widget, const char *property)
{
    return widget->property(property).toBool();
}

} // namespace

// Builds the trailer panel and wires it up. The mode, gear and direction buttons keep their choice
// in an "enable" property, which setTrailerAttachmentConfigure later reads to make up the
// configuration.
QWidget *sensorSetBox::buildTrailerPage()
{
    m_trailerPanel = new QWidget;
    m_trailerPanel->setObjectName(QStringLiteral("trailerPanel"));
    m_trailerPanel->setStyleSheet(QStringLiteral("QWidget#trailerPanel{background:#7682C4;}"));
    m_trailerPanel->setAttribute(Qt::WA_StyledBackground);
    auto *title = new QLabel(tr("拖车设置面板"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(panelFont(18));
    title->setStyleSheet(QStringLiteral("color:#ffffff;border:none;border-bottom:1px solid #6874B4;"));
    auto *low = new QLabel(QStringLiteral("0cm/s"));
    auto *high = new QLabel(QStringLiteral("20cm/s"));
    for (QLabel *label : {low, high}) {
        label->setFont(panelFont(18));
        label->setStyleSheet(QStringLiteral("color:#ffffff;"));
    }
    m_trailerSpeedMode = iconButton(QStringLiteral("trailerSpeedMode"), tr("匀速"), "trailer_v_highlight");
    m_trailerAccelMode = iconButton(QStringLiteral("trailerAccelMode"), tr("加速"), "trailer_a_normal");
    m_trailerSlider = new CustomSlider;
    m_trailerSlider->setObjectName(QStringLiteral("trailerSlider"));
    m_trailerSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_trailerGear1 = iconButton(QStringLiteral("trailerGear1"), tr("1档"), "trailer_gear1_highlight");
    m_trailerGear2 = iconButton(QStringLiteral("trailerGear2"), tr("2档"), "trailer_gear2_highlight");
    m_trailerDirectionToolButton1 =
        iconButton(QStringLiteral("trailerBackward"), tr("后退"), "trailer_back_highlight");
    m_trailerForward = iconButton(QStringLiteral("trailerForward"), tr("前进"), "trailer_front_normal");
    m_trailerStartStop = iconButton(QStringLiteral("trailerStartStop"), tr("启动"), "trailer_start_highlight");
    m_trailerStartStop->setProperty("state", 0);
    // The widgets setTrailerEnable locks while the trailer runs. The start/stop button is left out
    // on purpose of use: it must stay clickable to stop the trailer.
    m_trailerSettings = {low, high, m_trailerSpeedMode, m_trailerAccelMode, m_trailerSlider,
                         m_trailerGear1, m_trailerGear2, m_trailerDirectionToolButton1, m_trailerForward};

    auto *grid = new QGridLayout;
    grid->addWidget(m_trailerSpeedMode, 0, 0);
    grid->addWidget(low, 0, 1);
    grid->addWidget(m_trailerSlider, 0, 2);
    grid->addWidget(high, 0, 3);
    grid->addWidget(m_trailerAccelMode, 1, 0);
    auto *gears = new QHBoxLayout;
    gears->addWidget(m_trailerGear1);
    gears->addWidget(m_trailerGear2);
    gears->addStretch(1);
    grid->addLayout(gears, 1, 1, 1, 3);
    auto *directions = new QHBoxLayout;
    directions->addStretch(1);
    directions->addWidget(m_trailerDirectionToolButton1);
    directions->addWidget(m_trailerStartStop);
    directions->addWidget(m_trailerForward);
    directions->addStretch(1);
    auto *column = new QVBoxLayout(m_trailerPanel);
    column->addWidget(title);
    column->addStretch(1);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(directions);
    column->addStretch(1);

    // Moving the slider only switches the panel to speed mode; the configuration is sent on
    // release. Sending on each change would stop and restart the collection many times during one
    // drag.
    connect(m_trailerSlider, &CustomSlider::valueChanged, this, [this] { trailerSpeedMode(); });
    connect(m_trailerSlider, &CustomSlider::sliderReleased, this, [this] { trailerSliderReleased(); });
    // Gear and direction clicks go through clicked(), so that the chain they start knows which
    // button to hold. Start/stop sends no configuration chain and is connected directly.
    connect(m_trailerGear1, &QToolButton::clicked, this, [this] { clicked(m_trailerGear1, [this] { trailerGear(1); }); });
    connect(m_trailerGear2, &QToolButton::clicked, this, [this] { clicked(m_trailerGear2, [this] { trailerGear(2); }); });
    connect(m_trailerDirectionToolButton1, &QToolButton::clicked, this,
            [this] { clicked(m_trailerDirectionToolButton1, [this] { trailerDirection(true); }); });
    connect(m_trailerForward, &QToolButton::clicked, this,
            [this] { clicked(m_trailerForward, [this] { trailerDirection(false); }); });
    connect(m_trailerStartStop, &QToolButton::clicked, this, [this] { trailerStartStop(); });
    return m_trailerPanel;
}

QWidget *sensorSetBox::buildFanPage()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("fanPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#fanPanel{background:#E9EAEC;}"));
    auto *low = new QLabel(QStringLiteral("-100%"));
    auto *high = new QLabel(QStringLiteral("100%"));
    m_fanBadge = new QLabel(QStringLiteral("0%"));
    m_fanBadge->setObjectName(QStringLiteral("fanBadge"));
    m_fanBadge->setAlignment(Qt::AlignCenter);
    m_fanBadge->setStyleSheet(QStringLiteral("background:#7682C4;color:#ffffff;border-radius:4px;padding:2px 6px;"));
    m_fanSlider = new QSlider(Qt::Horizontal);
    m_fanSlider->setObjectName(QStringLiteral("fanSlider"));
    m_fanSlider->setRange(-19, 19);
    m_fanSlider->setSingleStep(1);
    m_fanSlider->setPageStep(1);
    m_fanSlider->setStyleSheet(
        QStringLiteral("QSlider::handle:horizontal{image:url(:/new/movira/sliderHandle);}"));
    auto *presets = new QHBoxLayout;
    // m_fanPresets is filled in the order of kFanPresets, and fanGearSliderValueChanged relies on
    // the same index in both. A button added or left out here would light the wrong preset.
    for (int i = 0; i < int(std::size(kFanPresets)); ++i) {
        auto *preset = new QPushButton(QString::fromLatin1(kFanPresets[i].windSpeed) + tr("m/s"));
        preset->setObjectName(QStringLiteral("fanPreset%1").arg(i));
        preset->setStyleSheet(QStringLiteral("QPushButton{background:#C6CDEF;color:#3F4D9B;border:none;}"
                                             "QPushButton[select=\"true\"]{background:#7682C4;color:#ffffff;}"));
        preset->setMinimumHeight(36);
        m_fanPresets << preset;
        presets->addWidget(preset);
        // The position is copied into the lambda by value, since the loop variable is gone by the
        // time the button is clicked.
        const int value = kFanPresets[i].sliderPosition;
        connect(
            preset, &QPushButton::clicked, this, [this, preset, value] { clicked(preset, [this, value] { fanPreset(value); }); },
            Qt::QueuedConnection);
    }
    m_fanStartStop = iconButton(QStringLiteral("fanStartStop"), tr("启动"), "trailer_start_highlight");
    m_fanStartStop->setProperty("state", 0);
    // The widgets setFanGearEnable switches together; the start/stop button is not one of them.
    m_fanSettings = {low, high, m_fanBadge, m_fanSlider};
    for (QPushButton *preset : std::as_const(m_fanPresets))
        m_fanSettings << preset;

    auto *sliderRow = new QHBoxLayout;
    sliderRow->addWidget(low);
    sliderRow->addWidget(m_fanSlider, 1);
    sliderRow->addWidget(high);
    auto *column = new QVBoxLayout(panel);
    column->addStretch(1);
    column->addWidget(m_fanBadge, 0, Qt::AlignCenter);
    column->addLayout(sliderRow);
    column->addLayout(presets);
    column->addStretch(1);
    column->addWidget(m_fanStartStop, 0, Qt::AlignCenter);
    column->addStretch(1);

    // Both slots run from the event loop, after the slider call has returned. Changing the value
    // refreshes only the badge and presets; releasing the handle sends the gear.
    connect(m_fanSlider, SIGNAL(valueChanged(int)), this, SLOT(fanGearSliderValueChanged(int)), Qt::QueuedConnection);
    connect(m_fanSlider, SIGNAL(sliderReleased()), this, SLOT(debounceTimerOut()), Qt::QueuedConnection);
    connect(m_fanStartStop, &QToolButton::clicked, this, [this] { fanStartStop(); });
    return panel;
}

QWidget *sensorSetBox::buildLauncherPage()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("launcherPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("QWidget#launcherPanel{background:#E9EAEC;}"));
    m_railgunGear1 = new QPushButton(tr("1档"));
    m_railgunGear1->setObjectName(QStringLiteral("launcherGear1"));
    m_railgunGear2 = new QPushButton(tr("2档"));
    m_railgunGear2->setObjectName(QStringLiteral("launcherGear2"));
    // The chosen gear is drawn by the select property in this sheet, so launcherGear has to
    // repolish both buttons after changing it.
    for (QPushButton *gear : {m_railgunGear1, m_railgunGear2})
        gear->setStyleSheet(QStringLiteral(
            "QPushButton{border-image:url(:/new/prefix1/launcherGear);color:#3F4D9B;}"
            "QPushButton[select=\"true\"]{border-image:url(:/new/prefix1/launcherGearChosen);color:#ffffff;}"));
    m_fireButton = new QToolButton;
    m_fireButton->setObjectName(QStringLiteral("fireButton"));
    m_fireButton->setText(tr("发射"));
    // A starting size only: the radius of 70 is half the side and makes a circle. sizePanels sets
    // both again from the width of the page.
    m_fireButton->setFixedSize(140, 140);
    m_fireButton->setStyleSheet(
        QStringLiteral("QToolButton{background:#707CC1;border:none;border-radius:70px;color:#ffffff;}"));
    auto *row = new QHBoxLayout(panel);
    row->addStretch(1);
    row->addWidget(m_railgunGear1);
    row->addWidget(m_railgunGear2);
    row->addWidget(m_fireButton);
    row->addStretch(1);

    // The second argument asks launcherGear to send the choice. Reports from the logger call it
    // with false, so that they only change the picture.
    connect(
        m_railgunGear1, &QPushButton::clicked, this,
        [this] { clicked(m_railgunGear1, [this] { launcherGear(1, true); }); }, Qt::QueuedConnection);
    connect(
        m_railgunGear2, &QPushButton::clicked, this,
        [this] { clicked(m_railgunGear2, [this] { launcherGear(2, true); }); }, Qt::QueuedConnection);
    connect(m_fireButton, &QToolButton::clicked, this, [this] { fireLauncher(); });
    return panel;
}

// Sizes the widgets of the current page only, so it has to be called after a page change as well
// as after a resize. Pages other than the three attachment panels are left alone.
void sensorSetBox::sizePanels()
{
    const int h = m_content->height();
    switch (m_pages->currentIndex()) {
    case TrailerPage: {
        // Sizes scale with the content height, 321 being the height at which the factors apply as
        // written. At 642, x is 2 and b is 96: the slider is 116 high and between 192 and 576
        // wide, and each gear button is 288 by 96.
        const double x = h / 321.0;
        const int b = int(x * 48);
        m_trailerSlider->setFixedHeight(int(x * 58));
        // Six gear widths, or what its row leaves beside the mode's picture
        // and the two speeds (the grid gives it that), never narrower than a
        // third of that to be dragged (the dialog of a 4:3 screen's width
        // leaves it little more).
        m_trailerSlider->setMinimumWidth(2 * b);
        m_trailerSlider->setMaximumWidth(6 * b);
        const int mode = int(x * 27.5);
        m_trailerSpeedMode->setIconSize(QSize(mode, mode));
        m_trailerAccelMode->setIconSize(QSize(mode, mode));
        for (QToolButton *gear : {m_trailerGear1, m_trailerGear2}) {
            gear->setFixedSize(3 * b, b);
            gear->setIconSize(QSize(3 * b, b));
        }
        // The direction pictures are 12 pixels wider than high at any scale: 78 high gives 90
        // wide.
        const int f = int(x * 39);
        m_trailerDirectionToolButton1->setIconSize(QSize(f + 12, f));
        m_trailerForward->setIconSize(QSize(f + 12, f));
        const int start = int(x * 57);
        m_trailerStartStop->setIconSize(QSize(start, start));
        break;
    }
    case FanPage: {
        const int start = int(h / 321.0 * 57);
        m_fanStartStop->setIconSize(QSize(start, start));
        break;
    }
    case LauncherPage: {
        // With pages 800 wide, q is 200: the fire button is 160 by 160 with a radius of 79, and
        // the gears are 180 wide. The radius is kept just under half the side, as Qt style sheets
        // do not draw a radius that exceeds half the widget.
        const int q = m_pages->width() / 4;
        m_fireButton->setFixedSize(q - 40, q - 40);
        m_fireButton->setStyleSheet(
            QStringLiteral("QToolButton{background:#707CC1;border:none;border-radius:%1px;color:#ffffff;}"
                           "QToolButton:disabled{background:#9f9f9f;}")
                .arg((q - 42) / 2));
        m_railgunGear1->setFixedSize(q - 20, m_pages->height() / 2);
        m_railgunGear2->setFixedSize(q - 20, m_pages->height() / 2);
        break;
    }
    default:
        break;
    }
}

// Brings the panels in line with what the logger reports and keeps the records for later sending.
// The setters used here are the ones the buttons call, so most of the care goes into not sending
// the report straight back.
void sensorSetBox::updateDataLoggerAttachmentConfigure(std::vector<attachmentConfigure> attachmentConfigureList)
{
    // Only the attachments of this dialog's logger count.
    std::vector<attachmentConfigure> own;
    for (const attachmentConfigure &record : attachmentConfigureList)
        if (record.masterMac == m_sensor.deviceMac)
            own.push_back(record);
    // A report with nothing for this logger leaves the panels and the known attachments as they
    // were.
    if (own.empty())
        return;
    // Empty while the report is shown: trailerGear and trailerDirection end in
    // setTrailerAttachmentConfigure, which returns at once on an empty list. With the old list
    // still in place, each report would send a configuration to the logger.
    m_attachments.clear();
    for (const attachmentConfigure &record : own) {
        // A record without values has nothing to show, but it stays in own and so can still be
        // filled and sent later.
        if (record.configure.empty())
            continue;
        const int value = int32_t(record.configure.front());
        qCDebug(lcAcquisition).noquote() << "masterMac:" + QString::fromStdString(record.masterMac) + ",channel:"
                                                + QString::number(record.channel) + ",id:" + QString::number(record.id)
                                                + ",configure:" + QString::number(value);
        switch (record.id) {
        // The speed is held to the slider's scale of 0 to 20, so a reported 25 is shown as 20.
        case 261: m_trailerSlider->setValue(std::clamp(value, 0, 20), false); break;
        case 262:
            // A gear of 0 is what this dialog writes when the trailer is in speed mode, so it is
            // passed over and the mode on display is kept.
            if (value == 1 || value == 2)
                trailerGear(value);
            break;
        case 263:
            // 1 means backward and 0 forward, the same coding setTrailerAttachmentConfigure
            // writes.
            if (value == 0 || value == 1)
                trailerDirection(value == 1);
            break;
        // The record holds a gear code, not a position, so it is converted first. If the slider
        // moves, its queued valueChanged refreshes the badge and presets; nothing is sent, as
        // sending hangs on the release of the handle.
        case 306: m_fanSlider->setValue(fanSliderPosition(record.configure.front())); break;
        case 307:
            if (value == 1 || value == 2)
                launcherGear(value, false);
            break;
        default: break;
        }
    }
    // Set last, once the setters above have run. From here on the user's actions have records to
    // change and send.
    m_attachments = own;
}

// Marks constant speed as the active mode and acceleration as inactive. The two exclude each
// other, and the configuration is built from these flags, not from the pictures.
void sensorSetBox::trailerSpeedMode()
{
    m_trailerSpeedMode->setIcon(icon("trailer_v_highlight"));
    m_trailerSpeedMode->setProperty("enable", true);
    m_trailerAccelMode->setIcon(icon("trailer_a_normal"));
    m_trailerAccelMode->setProperty("enable", false);
}

void sensorSetBox::trailerSliderReleased()
{
    // One configuration per drag: the logger gets the speed the drag ends on.
    trailerSpeedMode();
    setTrailerAttachmentConfigure();
}

// Choosing a gear also switches to acceleration mode, so the slider's speed is then sent as 0.
void sensorSetBox::trailerGear(int gear)
{
    m_trailerSpeedMode->setIcon(icon("trailer_v_normal"));
    m_trailerSpeedMode->setProperty("enable", false);
    m_trailerAccelMode->setIcon(icon("trailer_a_highlight"));
    m_trailerAccelMode->setProperty("enable", true);
    m_trailerGear1->setProperty("enable", gear == 1);
    m_trailerGear2->setProperty("enable", gear == 2);
    // For the gears, the chosen one takes the _normal picture and the other _highlight, the
    // reverse of the mode and direction buttons. Check against the flags above rather than the
    // picture names when changing this.
    m_trailerGear1->setIcon(icon(gear == 1 ? "trailer_gear1_normal" : "trailer_gear1_highlight"));
    m_trailerGear2->setIcon(icon(gear == 1 ? "trailer_gear2_highlight" : "trailer_gear2_normal"));
    setTrailerAttachmentConfigure();
}

void sensorSetBox::trailerDirection(bool backward)
{
    m_trailerDirectionToolButton1->setProperty("enable", backward);
    m_trailerForward->setProperty("enable", !backward);
    m_trailerDirectionToolButton1->setIcon(icon(backward ? "trailer_back_highlight" : "trailer_back_normal"));
    m_trailerForward->setIcon(icon(backward ? "trailer_front_normal" : "trailer_front_highlight"));
    setTrailerAttachmentConfigure();
}

// Writes the panel's state into the trailer's records and sends the whole list. With the slider at
// 12 in speed mode, 261 gets 12 and 262 gets 0; after a click on gear 2, 261 gets 0 and 262 gets
// 2. Records with other IDs go out unchanged.
void sensorSetBox::setTrailerAttachmentConfigure()
{
    if (m_attachments.empty())
        return;
    const bool speedMode = flag(m_trailerSpeedMode, "enable");
    const bool accelMode = flag(m_trailerAccelMode, "enable");
    for (attachmentConfigure &record : m_attachments) {
        switch (record.id) {
        case 261:
            qCDebug(lcAcquisition) << "m_trailerSlider->value():" << m_trailerSlider->value();
            record.configure = {speedMode ? m_trailerSlider->value() : 0};
            break;
        case 262:
            // A gear flag outlives a return to speed mode, so the mode is tested first; otherwise
            // the old gear would be sent next to the new speed.
            record.configure = {!accelMode ? 0 : flag(m_trailerGear2, "enable") ? 2 : flag(m_trailerGear1, "enable") ? 1 : 0};
            break;
        case 263: {
            const bool backward = flag(m_trailerDirectionToolButton1, "enable");
            qCDebug(lcAcquisition) << "m_trailerDirectionToolButton1:" << backward;
            record.configure = {backward ? 1 : 0};
            break;
        }
        default: break;
        }
    }
    sendAttachmentConfigure(500);
}

// Makes the button known to sendAttachmentConfigure while the handler runs, without passing it
// through each setter. It works only for calls made directly inside the handler: afterwards the
// pointer is null again, as it is for a slider drag.
void sensorSetBox::clicked(QWidget *button, const std::function<void()> &handler)
{
    m_clickedButton = button;
    handler();
    m_clickedButton = nullptr;
}

// Sends m_attachments between a stop and a restart of the collection. The caller chooses the pause
// given for the sending step: 500 ms for trailer and launcher, 200 ms for the fan.
void sensorSetBox::sendAttachmentConfigure(int stopToSendMs)
{
    // The button whose click sent the configuration waits for the chain.
    runChain(m_clickedButton, {{0, [this] { stopCollect(); }},
                      {stopToSendMs, [this] { m_facade->setAttachmentConfigure(m_attachments); }},
                      {800, [this] { restartCollect(); }}});
}

// The picture shows what a click will do next, so a running attachment shows stop. The state
// property is what the start/stop slots read to decide the direction of the next click.
void sensorSetBox::showRunningState(QToolButton *button, int operatingStatus)
{
    button->setIcon(icon(operatingStatus != 0 ? "trailer_stop_highlight" : "trailer_start_highlight"));
    button->setProperty("state", operatingStatus);
}

// Toggles the trailer. With a state of 0 the button turns to 1, the logger is told to run and the
// settings are locked; the next click does the reverse. Without known attachments nothing changes,
// so the button cannot show a run that was never requested.
void sensorSetBox::trailerStartStop()
{
    if (m_attachments.empty())
        return;
    const int s = m_trailerStartStop->property("state").toInt();
    showRunningState(m_trailerStartStop, s == 0 ? 1 : 0);
    setTrailerOperatingStatus(s == 0);
    setTrailerEnable(s != 0);
}

// Works like trailerStartStop and uses the same status call, but leaves the fan's settings as they
// are.
void sensorSetBox::fanStartStop()
{
    if (m_attachments.empty())
        return;
    const int s = m_fanStartStop->property("state").toInt();
    showRunningState(m_fanStartStop, s == 0 ? 1 : 0);
    setTrailerOperatingStatus(s == 0);
}

void sensorSetBox::setTrailerEnable(bool enable)
{
    for (QWidget *widget : std::as_const(m_trailerSettings))
        widget->setEnabled(enable);
}

void sensorSetBox::setFanGearEnable(bool enable)
{
    for (QWidget *widget : std::as_const(m_fanSettings))
        widget->setEnabled(enable);
}

// Updates the display only. A preset lights up when its gear equals the code of the slider's
// position, so dragging to that gear selects it just as a click does.
void sensorSetBox::fanGearSliderValueChanged(int value)
{
    m_fanBadge->setText(fanPowerText(value));
    const int code = fanGearCode(value);
    for (int i = 0; i < m_fanPresets.size(); ++i) {
        m_fanPresets[i]->setProperty("select", kFanPresets[i].gear == code);
        repolish(m_fanPresets[i]);
    }
}

// setValue does not emit sliderReleased, so the sending slot is called by hand. It reads the
// slider itself and does not depend on the queued badge update.
void sensorSetBox::fanPreset(int sliderValue)
{
    m_fanSlider->setValue(sliderValue);
    debounceTimerOut();
}

// Sends the fan's gear, after a drag or a preset click. There is no timer in it: each call
// compares and sends at once.
void sensorSetBox::debounceTimerOut()
{
    if (m_attachments.empty())
        return;
    const int code = fanGearCode(m_fanSlider->value());
    for (attachmentConfigure &record : m_attachments) {
        if (record.id != 306)
            continue;
        const int64_t kept = record.configure.empty() ? -100 : record.configure.front();
        // An unchanged gear ends the whole call, which spares the logger a stop and restart of the
        // collection for nothing. Clicking the same preset twice therefore sends one
        // configuration.
        if (kept == code)
            return;
        record.configure = {code};
    }
    sendAttachmentConfigure(200);
}

// Shows a launcher gear as chosen and, if asked, sends it. The select flags are set before sending
// because setRailgunAttachmentConfigure reads the gear from them.
void sensorSetBox::launcherGear(int gear, bool send)
{
    m_railgunGear1->setProperty("select", gear == 1);
    m_railgunGear2->setProperty("select", gear == 2);
    repolish(m_railgunGear1);
    repolish(m_railgunGear2);
    if (send)
        setRailgunAttachmentConfigure();
}

void sensorSetBox::setRailgunAttachmentConfigure()
{
    if (m_attachments.empty())
        return;
    const bool first = flag(m_railgunGear1, "select");
    const bool second = flag(m_railgunGear2, "select");
    for (attachmentConfigure &record : m_attachments) {
        if (record.id != 307)
            continue;
        record.configure.clear();
        // With no gear chosen the record is left empty and nothing is sent. Otherwise the first
        // gear is written as 1 and the second as 2.
        if (!first && !second)
            return;
        record.configure = {first ? 1 : 2};
    }
    sendAttachmentConfigure(500);
}

// Fires by setting the operating status to running. The button is locked before the call and
// released after four seconds, so repeated clicks cannot fire again in that time.
void sensorSetBox::fireLauncher()
{
    if (m_attachments.empty())
        return;
    m_fireButton->setEnabled(false);
    setTrailerOperatingStatus(true);
    later(4000, [this] { m_fireButton->setEnabled(true); });
}

// Tells the logger to run or stop its attachment; despite the name, the fan and the launcher use
// it too.
void sensorSetBox::setTrailerOperatingStatus(bool status)
{
    qCDebug(lcAcquisition) << "setAttachmentOperatingStatus";
    if (m_attachments.empty())
        return;
    // Starts from a bare parameter that carries only the logger's MAC. If the connected logger has
    // reported parameters, the first of them replaces it, so its other fields go back as reported
    // and only OperatingStatus is changed.
    attachmentParameter parameter;
    parameter.deviceMac = m_attachments.front().masterMac;
    for (const DataLoggerInfo &logger : m_facade->getCurrentConnectDevice())
        if (logger.deviceMac == parameter.deviceMac && !logger.attachmentParameterList.empty())
            parameter = logger.attachmentParameterList.front();
    parameter.OperatingStatus = status ? 1 : 0;
    qCDebug(lcAcquisition) << "Parameter.OperatingStatus:" << parameter.OperatingStatus;
    m_facade->setAttachmentOperatingStatus(parameter);
}

// Sends a fixed state to this dialog's own logger. It needs neither the attachment records nor the
// stop and restart of the collection, so it also works before an attachment report has come in.
void sensorSetBox::trailerRunButton()
{
    qCDebug(lcAcquisition) << "trailerRunButton";
    TrailerStateInfo info;
    info.deviceMac = m_sensor.deviceMac;
    info.value1 = 0;
    info.value2 = 15;
    info.value3 = 0;
    m_facade->setTrailerStateInfo(info);
}
