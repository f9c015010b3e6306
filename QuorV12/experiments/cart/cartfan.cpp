/*
 * Keeps the fan slider, the presets, the wind-speed field and the logger's fan gear in step. A
 * user's move enters through the slider's valueChanged, updates the display in show() and may send
 * a gear from applyFanGear; a logger report enters through report(), which sets the same slider
 * with its signals blocked. Both paths share m_list, the last known attachment list, which is also
 * what gets sent back to the logger. The stop limits are read straight from their fields whenever
 * a caller asks.
 */
#include "cartfan.h"

#include "cartconduct.h"
#include "experimentwidget.h"

#include "shell/base/fangear.h"
#include "shell/base/typednumbers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFanId = 306;
constexpr double kNoLimit = 10'000'000; // s or m: a run that no limit stops
// Positions are steps, not percent: 19 is the end labelled 100%, -19 the one labelled -100%.
constexpr int kSliderEnd = 19;
const QString kWhite = QStringLiteral("color:#ffffff;");

QLineEdit *limitField(const char *name)
{
    return cartNamed(cartInput(QString(), 12), name);
}

// Unusable text gives the same 10,000,000 as an empty field, so a caller must ask refusedLimit()
// first to tell the two apart.
double limitOf(const QLineEdit *field)
{
    return cartPositiveNumber(field).value_or(kNoLimit);
}

} // namespace

cartFan::cartFan(experimentWidget *window) : QObject(window), m_window(window)
{
    m_windSpeedEdit = limitField("windSpeedEdit");
    m_powerPanel = buildPowerPanel();
    m_stopPanel = buildStopPanel();
    // Connected last, when the power label, presets and wind-speed field that the handler writes
    // to all exist.
    connect(m_slider, &QSlider::valueChanged, this, &cartFan::applyFanGear);
}

QWidget *cartFan::buildPowerPanel()
{
    m_power = cartNamed(cartLabel(fanPowerText(0), 12, Qt::AlignCenter,
                                  QStringLiteral("background-color:#3C96CF;color:#ffffff;border-radius:4px;")),
                        "fanPowerLabel");
    auto *powerRow = new QHBoxLayout;
    powerRow->addWidget(cartLabel(QStringLiteral("-100%"), 12, Qt::AlignLeft, kWhite), 3);
    powerRow->addWidget(m_power, 1);
    powerRow->addWidget(cartLabel(QStringLiteral("100%"), 12, Qt::AlignRight, kWhite), 3);

    m_slider = cartNamed(new QSlider(Qt::Horizontal), "fanSlider");
    m_slider->setRange(-kSliderEnd, kSliderEnd);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setMinimumHeight(40);
    m_slider->setStyleSheet(QStringLiteral("QSlider::handle:horizontal{image:url(:/new/movira/sliderHandle);}"));

    auto *presetRow = new QHBoxLayout;
    for (size_t i = 0; i < m_presets.size(); ++i) {
        const fanPreset &preset = kFanPresets[i];
        m_presets[i] = new QPushButton(QString::fromLatin1(preset.windSpeed) + tr("m/s"));
        m_presets[i]->setObjectName(QStringLiteral("fanPreset%1").arg(i));
        // The style sheet below selects on this property; show() switches it to mark the active
        // preset.
        m_presets[i]->setProperty("select", false);
        m_presets[i]->setStyleSheet(QStringLiteral("QPushButton{background-color:#3C96CF;color:#ffffff;border:none;}"
                                                   "QPushButton[select=\"true\"]{background-color:#ffffff;"
                                                   "color:#3C96CF;}"));
        setCartFont(m_presets[i], 12);
        const int position = preset.sliderPosition;
        // A click only moves the slider, and valueChanged does the rest. If the slider already
        // stands there, no signal comes and nothing is sent. The position is captured by value
        // because the lambda outlives the loop.
        connect(m_presets[i], &QPushButton::clicked, m_slider, [this, position] { m_slider->setValue(position); });
        if (i > 0)
            presetRow->addStretch(1);
        presetRow->addWidget(m_presets[i], 2);
    }

    auto *panel = cartNamed(new QWidget, "fanPowerPanel");
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(powerRow);
    column->addWidget(m_slider);
    column->addWidget(cartLabel(QStringLiteral("0"), 12, Qt::AlignHCenter, kWhite));
    column->addLayout(presetRow);
    return panel;
}

QWidget *cartFan::buildStopPanel()
{
    m_stopTimeEdit = limitField("stopTimeEdit");
    m_stopDisplacementEdit = limitField("stopDisplacementEdit");
    auto *cancel = cartNamed(new QPushButton(tr("取消")), "cancelButton");
    setCartFont(cancel, 12);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_stopTimeEdit->clear();
        m_stopDisplacementEdit->clear();
    });
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, QLineEdit *> limits[] = {{tr("停止时间"), m_stopTimeEdit},
                                                      {tr("停止位移"), m_stopDisplacementEdit}};
    const QString units[] = {QStringLiteral("s"), QStringLiteral("m")};
    for (size_t i = 0; i < std::size(limits); ++i) {
        QLabel *caption = cartLabel(limits[i].first, 12, Qt::AlignLeft, kWhite);
        caption->setBuddy(limits[i].second); // the caption stands above its field
        column->addWidget(caption);
        auto *row = new QHBoxLayout;
        row->addWidget(limits[i].second, 4);
        row->addWidget(cartLabel(units[i], 12, Qt::AlignLeft, kWhite), 1);
        column->addLayout(row);
    }
    auto *cancelRow = new QHBoxLayout;
    cancelRow->addWidget(cancel, 4);
    cancelRow->addStretch(2);
    column->addLayout(cancelRow);
    return panel;
}

// Text of blanks only counts as empty and passes; "0" or "-3" is refused. The time field is
// checked first, so it is the one returned when both are bad.
const QLineEdit *cartFan::refusedLimit() const
{
    for (const QLineEdit *field : {m_stopTimeEdit, m_stopDisplacementEdit})
        if (!field->text().trimmed().isEmpty() && !cartPositiveNumber(field))
            return field;
    return nullptr;
}

double cartFan::stopTime() const
{
    return limitOf(m_stopTimeEdit);
}

double cartFan::stopDisplacement() const
{
    return limitOf(m_stopDisplacementEdit);
}

void cartFan::show(int position)
{
    m_power->setText(fanPowerText(position));
    const int gear = fanGearCode(position);
    const auto preset = std::find_if(std::begin(kFanPresets), std::end(kFanPresets),
                                     [gear](const fanPreset &p) { return p.gear == gear; });
    // A gear between the presets changes the power text only; the marked button and the wind speed
    // stay as they were.
    if (preset == std::end(kFanPresets))
        return;
    for (size_t i = 0; i < m_presets.size(); ++i) {
        // The find above returned a pointer into kFanPresets, so comparing addresses marks the one
        // button with the same index. Buttons and table must keep the same order.
        m_presets[i]->setProperty("select", &kFanPresets[i] == preset);
        // Qt does not re-evaluate property selectors when a property changes; unpolishing and
        // polishing again makes the new colours appear.
        m_presets[i]->style()->unpolish(m_presets[i]);
        m_presets[i]->style()->polish(m_presets[i]);
    }
    m_windSpeedEdit->setText(QString::fromLatin1(preset->windSpeed));
}

void cartFan::applyFanGear(int position)
{
    // The display follows the slider even when no fan has been reported and nothing can be sent.
    show(position);
    const auto fan = std::find_if(m_list.begin(), m_list.end(),
                                  [](const attachmentConfigure &entry) { return entry.id == kFanId; });
    if (fan == m_list.end())
        return;
    const int gear = fanGearCode(position);
    // An entry without any configured gear counts as different, so the gear is sent.
    if (!fan->configure.empty() && fan->configure.front() == gear)
        return;
    // Stored before sending, so the next move is compared with the gear just requested rather than
    // with the older report. The whole list goes out, other attachments included.
    fan->configure = {gear};
    m_window->setAttachmentConfigure(m_list);
}

void cartFan::report(const std::vector<attachmentConfigure> &list)
{
    m_list = list;
    // Entries with an empty configure are skipped here because front() is read below.
    const auto fan = std::find_if(m_list.begin(), m_list.end(), [](const attachmentConfigure &entry) {
        return entry.id == kFanId && !entry.configure.empty();
    });
    const int position = fan == m_list.end() ? 0 : fanSliderPosition(fan->configure.front());
    // Without the blocker, setValue would run applyFanGear and could send a command in answer to a
    // report. As the handler stays silent, show() has to be called by hand.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(position);
    show(position);
}

void cartFan::setRunning(bool running)
{
    if (!m_list.empty())
        m_window->setAttachmentOperatingStatus(QString::fromStdString(m_list.front().masterMac), running ? 1 : 0);
}
