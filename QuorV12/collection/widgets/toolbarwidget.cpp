/*
 * Builds the bar on which a collection is set up and started, and turns the chosen settings into a
 * number of points. The mode radio selects one of two tables, the limit's item data is the key
 * into that table, and the entry found fills the interval list, whose items carry complete
 * records. A mode change refills both lists at once, while a limit change refills the intervals
 * through a queued call, so an interval must be set after that call has run. The getters read the
 * widgets directly, with no second copy of the settings. Each resize rescales the icons and
 * rebuilds the style sheets.
 */
#include "toolbarwidget.h"

#include "collectionlog.h"
#include "dialogs/dialogstyle.h"

#include "shell/base/themecolors.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A start, stop or single-sample button: its name, for a screen reader, is
// its tool tip.
QToolButton *collectButton(const QString &icon, const QString &tip)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setAccessibleName(tip);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(120, 120));
    // With the Ignored policy the icon size sets no minimum, so the layout's stretch factors alone
    // decide how large the button is.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;}QToolTip{font:12pt;}"));
    return button;
}

// Enabled state and picture change together. The disabled picture is the enabled name plus
// "DisEnable", so "stop" becomes ":/new/prefix1/stopDisEnable"; a new button needs both resources.
void setButtonState(QToolButton *button, bool enabled, const char *icon)
{
    button->setEnabled(enabled);
    const QString name = QStringLiteral(":/new/prefix1/") + QLatin1String(icon);
    button->setIcon(QIcon(enabled ? name : name + QStringLiteral("DisEnable")));
}

// The least gap between a caption and what stands beside it: the stretches
// between them give way as the bar narrows or its type grows.
constexpr int kCaptionGap = 6;

// One line of the settings box. The factors add up to 525 (48 + 88 + 49 + 90 + 20 + 175 + 55), the
// same number the box has as its stretch in the bar. Both rows use the same factors, which keeps
// their columns aligned.
QHBoxLayout *settingsRow(QWidget *radio, QWidget *label, QWidget *combo)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(48);
    row->addWidget(radio, 88);
    row->addSpacing(kCaptionGap);
    row->addStretch(49);
    row->addWidget(label, 90);
    row->addSpacing(kCaptionGap);
    row->addStretch(20);
    row->addWidget(combo, 175);
    row->addStretch(55);
    return row;
}

} // namespace

toolBarWidget::toolBarWidget(QWidget *parent) : toolBarWidget(parent, Variant::Collection) {}

// Builds the widgets for every variant, but lays out the bar and connects the mode radios to the
// refill only for Variant::Collection. With another variant the settings box and the three
// collection buttons leave here without a parent.
toolBarWidget::toolBarWidget(QWidget *parent, Variant variant) : QWidget(parent)
{
    const QFont font = dialogStyle::uiFont(18);
    settingsBox = new QGroupBox;
    // A cover over the settings that belongs to no layout, so its geometry is set by hand wherever
    // it matters.
    settingsMask = new QWidget(settingsBox);
    settingsMask->hide();
    timeRadio = new QRadioButton;
    pointsRadio = new QRadioButton;
    modeGroup = new QButtonGroup(this);
    // The button ids are the mode values themselves, so checkedId() can go straight to
    // choicesFor() and collectLimit().
    modeGroup->addButton(timeRadio, timeMode);
    modeGroup->addButton(pointsRadio, pointsMode);
    timeRadio->setChecked(true);
    intervalLabel = new QLabel;
    limitLabel = new QLabel;
    intervalCombo = new QComboBox;
    limitCombo = new QComboBox;
    for (QWidget *w : std::initializer_list<QWidget *>{timeRadio, pointsRadio, intervalLabel, limitLabel,
                                                       intervalCombo, limitCombo})
        w->setFont(font);
    for (QLabel *label : {intervalLabel, limitLabel}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setIndent(2); // room for the ink a last letter puts beyond its advance ("Points")
    }
    // As wide as the longest choice beside the arrow: the layout gives a
    // combo no less than that, so no choice runs under the arrow.
    for (QComboBox *combo : {intervalCombo, limitCombo})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The trigger section is built for its owners but not placed in the bar.
    triggerBox = new QGroupBox(this);
    auto *triggerLabel = new QLabel(tr("触发条件"));
    switchButton = new QToolButton;
    // This property is the switch's only record of being on or off; switchButtonClicked() reads
    // and flips it.
    switchButton->setProperty("status", false);
    switchButton->setIcon(QIcon(QStringLiteral(":/new/prefix1/noOpened")));
    startSetButton = new QToolButton;
    endSetButton = new QToolButton;
    for (QToolButton *button : {startSetButton, endSetButton})
        button->setIcon(QIcon(QStringLiteral(":/new/prefix1/set1")));
    auto *triggerRows = new QVBoxLayout(triggerBox);
    auto *triggerTitle = new QHBoxLayout;
    triggerTitle->addWidget(triggerLabel);
    triggerTitle->addWidget(switchButton);
    triggerRows->addLayout(triggerTitle);
    for (const auto &[text, button] : {std::pair{tr("开始条件"), startSetButton}, std::pair{tr("结束条件"), endSetButton}}) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(text));
        row->addWidget(new QLabel(QStringLiteral("0")));
        row->addWidget(button);
        triggerRows->addLayout(row);
    }
    // The box is a child of the bar without a place in its layout, so it would appear over the
    // other widgets if it were not hidden.
    triggerBox->hide();

    startButton = collectButton(QStringLiteral(":/new/prefix1/continuationCollection"), tr("连续采集"));
    stopButton = collectButton(QStringLiteral(":/new/prefix1/stopDisEnable"), tr("停止"));
    stopButton->setEnabled(false);
    singleButton = collectButton(QStringLiteral(":/new/prefix1/singleCollection"), tr("手动采集"));

    const QList<frequencyLimit> &durations = timeFrequencyTable().limits();
    for (const frequencyLimit &limit : durations)
        limitCombo->addItem(limit.text, QVariant::fromValue<qint64>(limit.limit));
    // Entry 7 is the preferred start, held to the last entry of a shorter table. An empty table
    // gives -1, which means no selection.
    limitCombo->setCurrentIndex(std::min(7, limitCombo->count() - 1));
    // The limit's signal is not connected yet, so the intervals have to be filled here. The start
    // is index 3, not the middle that later changes use.
    fillIntervals(choicesFor(timeMode, limitCombo->currentData().toLongLong()), 3);

    auto *rows = new QVBoxLayout(settingsBox);
    rows->setSpacing(5);
    rows->setContentsMargins(0, 10, 0, 10);
    rows->addLayout(settingsRow(timeRadio, intervalLabel, intervalCombo), 1);
    rows->addLayout(settingsRow(pointsRadio, limitLabel, limitCombo), 1);
    settingsBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    if (variant == Variant::Collection) {
        auto *bar = new QHBoxLayout(this);
        bar->setSpacing(0);
        bar->setContentsMargins(20, 10, 0, 10);
        bar->addWidget(settingsBox, 525);
        // The three stretches in a row act as one gap of 474 between the settings and the start
        // button.
        bar->addStretch(30);
        bar->addStretch(367);
        bar->addStretch(77);
        bar->addWidget(startButton, 88);
        bar->addStretch(112);
        bar->addWidget(stopButton, 88);
        bar->addStretch(112);
        bar->addWidget(singleButton, 88);
        bar->addStretch(34);
        connect(modeGroup, &QButtonGroup::buttonToggled, this, &toolBarWidget::radioButtonToggled);
    }

    // Queued, so the interval list is rebuilt only when events are next delivered, not inside
    // setCurrentIndex(). Until then the intervals still belong to the previous limit.
    connect(limitCombo, &QComboBox::currentIndexChanged, this, &toolBarWidget::collectTimeIndexChanged,
            Qt::QueuedConnection);
    connect(switchButton, &QToolButton::clicked, this, &toolBarWidget::switchButtonClicked);

    timeRadio->setText(tr("时间"));
    pointsRadio->setText(tr("点数"));
    intervalLabel->setText(tr("采集间隔"));
    limitLabel->setText(tr("采集时间"));
    triggerLabel->setText(tr("触发条件"));
    // The indicator and spacing for scale 1, until the first resize event computes the real ones.
    applySkin(40, 30);
}

// The key is a duration in milliseconds in time mode and a number of points in points mode. An id
// that is neither mode, such as the -1 of a group with nothing checked, gives an empty list.
QList<frequenceStrcut> toolBarWidget::choicesFor(int mode, qint64 key) const
{
    if (mode == timeMode)
        return timeFrequencyTable().entry(key);
    if (mode == pointsMode)
        return pointFrequencyTable().entry(key);
    return {};
}

// Replaces the interval list and selects `current`, held to the last entry: asking for 3 among two
// choices selects 1. With no choices the combo stays empty, and currentFrequency() then returns a
// default record.
void toolBarWidget::fillIntervals(const QList<frequenceStrcut> &choices, int current)
{
    intervalCombo->clear();
    for (const frequenceStrcut &choice : choices)
        intervalCombo->addItem(choice.text, QVariant::fromValue(choice));
    if (!choices.isEmpty())
        intervalCombo->setCurrentIndex(std::min(current, int(choices.size()) - 1));
}

frequenceStrcut toolBarWidget::currentFrequency() const
{
    return intervalCombo->currentData().value<frequenceStrcut>();
}

// In points mode the key is already the answer. In time mode it is divided by the interval, both
// in milliseconds, and the fraction is dropped: 120000 / 200 = 600, and 1000 / 300 would give 3.
// The 64-bit type is needed because the longest limit exceeds the int range.
qint64 toolBarWidget::collectLimit() const
{
    const qint64 key = limitCombo->currentData().toLongLong();
    if (modeGroup->checkedId() != timeMode)
        return key;
    const double interval = currentFrequency().frequency;
    // No interval offered: no points rather than a division by zero.
    const qint64 points = interval > 0 ? qint64(double(key) / interval) : 0;
    qCDebug(lcCollection) << "collectTimeComboBox->currentData().toLongLong():" << key;
    qCDebug(lcCollection) << "freequence.frequence:" << interval;
    qCDebug(lcCollection) << "pointCount:" << points;
    return points;
}

int toolBarWidget::limitModeId() const
{
    return modeGroup->checkedId();
}

void toolBarWidget::conditionTexts(QString &limitText, QString &intervalText) const
{
    limitText = limitCombo->currentText();
    intervalText = intervalCombo->currentText();
}

// The flag speaks of the cover, not of the settings: false lays the mask over them and keeps the
// mouse from the controls, true takes it away.
void toolBarWidget::setAuxWidgetHidden(bool hidden)
{
    settingsMask->setGeometry(0, 0, settingsBox->width(), settingsBox->height());
    // The controls joined the box after the mask was created and so lie above it until it is
    // raised.
    settingsMask->raise();
    settingsMask->setVisible(!hidden);
}

void toolBarWidget::setStartEnabled(bool enabled)
{
    setButtonState(startButton, enabled, "continuationCollection");
}

void toolBarWidget::setStopEnabled(bool enabled)
{
    setButtonState(stopButton, enabled, "stop");
}

void toolBarWidget::setSingleEnabled(bool enabled)
{
    setButtonState(singleButton, enabled, "singleCollection");
}

void toolBarWidget::collectTimeIndexChanged(int index)
{
    // A combo reports -1 when it loses its selection, and there is no limit to look up then.
    if (index < 0)
        return;
    const QList<frequenceStrcut> choices =
        choicesFor(modeGroup->checkedId(), limitCombo->itemData(index).toLongLong());
    // The middle entry by integer division: index 2 of five. The interval chosen before is not
    // kept.
    fillIntervals(choices, int(choices.size()) / 2);
}

void toolBarWidget::radioButtonToggled(QAbstractButton *button, bool checked)
{
    const int id = modeGroup->id(button);
    qCDebug(lcCollection) << "radioButtonToggled:" << id << checked;
    // A mode change toggles two buttons, the one released and the one pressed. Only the pressed
    // one refills the lists, otherwise they would be filled twice, once for the mode being left.
    if (!checked)
        return;
    fillLimits(id);
}

// Rebuilds both lists for a mode and selects its first limit. The limit's signal is disconnected
// meanwhile because clear() and the first addItem() change the current index, and each change
// would queue another interval refill.
void toolBarWidget::fillLimits(int mode)
{
    disconnect(limitCombo, &QComboBox::currentIndexChanged, this, &toolBarWidget::collectTimeIndexChanged);
    limitCombo->clear();
    intervalCombo->clear();
    setLimitLabel(mode);
    if (mode == timeMode) {
        for (const frequencyLimit &limit : timeFrequencyTable().limits())
            limitCombo->addItem(limit.text, QVariant::fromValue<qint64>(limit.limit));
    } else {
        // A default-constructed QLocale follows QLocale::setDefault(), so 1000 reads "1.000" under
        // German. The item data keeps the raw number for the table lookup.
        const QLocale locale;
        for (const frequencyLimit &limit : pointFrequencyTable().limits())
            limitCombo->addItem(locale.toString(limit.limit), QVariant::fromValue<qint64>(limit.limit));
    }
    const QList<frequenceStrcut> choices = choicesFor(mode, limitCombo->itemData(0).toLongLong());
    fillIntervals(choices, int(choices.size()) / 2);
    // Must match the constructor's connection, queued type included, or limit changes would behave
    // differently after the first mode change.
    connect(limitCombo, &QComboBox::currentIndexChanged, this, &toolBarWidget::collectTimeIndexChanged,
            Qt::QueuedConnection);
    // Qt already made the first item current when it was added, so this normally emits nothing and
    // the intervals filled above stand.
    limitCombo->setCurrentIndex(0);
}

void toolBarWidget::setLimitLabel(int mode)
{
    limitLabel->setText(mode == timeMode ? tr("采集时间") : tr("采集点数"));
}

void toolBarWidget::switchButtonClicked()
{
    const bool status = switchButton->property("status").toBool();
    // `status` is still the old state here, so an open switch gets the closed picture before the
    // property is flipped.
    switchButton->setIcon(QIcon(status ? QStringLiteral(":/new/prefix1/noOpened") : QStringLiteral(":/new/prefix1/open")));
    switchButton->setProperty("status", !status);
}

// Rebuilds the sheets from the current theme colours and the given pixel sizes. Only the radio
// indicator and spacing scale; the combo's measures are fixed.
void toolBarWidget::applySkin(double indicator, double spacing)
{
    radioStyle = QStringLiteral("QRadioButton::indicator {width: %1px;height: %2px;}"
                                "QRadioButton::indicator::unchecked {image: url(:/new/prefix1/uncheck1);}"
                                "QRadioButton::indicator::checked {image: url(:/new/prefix1/checked2);}"
                                "QRadioButton ,QLabel{spacing: %3px;color:%4;}");
    const QString radios = radioStyle.arg(int(indicator)).arg(int(indicator)).arg(spacing).arg(themeColorHex(11));
    // The right padding of 18px equals the drop-down's width, which keeps the text out of the
    // arrow's area. Changing one means changing the other.
    comboStyle = QStringLiteral("QComboBox {border: 1px solid gray;border-radius: 3px;padding: 1px 18px 1px 3px;"
                                "color: %1;background-color:%2 ;}"
                                "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;"
                                "width:18px;border:none;}"
                                "QComboBox::down-arrow{width:12px;height:12px;image:url(:/new/prefix1/down);}"
                                "QComboBox::down-arrow:on{image:url(:/new/prefix1/up);}"
                                "QComboBox QAbstractItemView {outline: 0px solid gray;border: 1px solid %3;"
                                "color: %4;background-color: %5;selection-background-color: %6; }");
    const QString combos = comboStyle.arg(themeColorHex(1), themeColorHex(11), themeColorHex(12), themeColorHex(1),
                                          themeColorHex(11), themeColorHex(13));
    // Replaces the whole sheet before the box rule is appended below. Without this reset each
    // resize would add one more copy of that rule.
    settingsBox->setStyleSheet(radios + combos);
    const QString box = QStringLiteral("QGroupBox{border:2px dotted %1;background-color:%2;}")
                            .arg(themeColorHex(12), themeColorHex(22));
    settingsBox->setStyleSheet(settingsBox->styleSheet() + box);
    triggerBox->setStyleSheet(box);
    settingsMask->setStyleSheet(
        QStringLiteral("QWidget{border:none;background-color:%1;}").arg(themeColorRgbaAlpha(22, 150)));
    for (QToolButton *button : {switchButton, startSetButton, endSetButton})
        button->setStyleSheet(QStringLiteral("background:transparent;"));
}

// Scales the bar against a design size of 2880 x 217, using the tighter direction so nothing
// outgrows the other. At 760 x 130 the ratios are 0.264 and 0.599, so k is 0.264 and the icons
// become 31 pixels.
void toolBarWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double k = std::min(width() / 2880.0, height() / 217.0);
    const int icon = int(k * 120);
    for (QToolButton *button : {startButton, stopButton, singleButton})
        button->setIconSize(QSize(icon, icon));
    applySkin(k * 40, k * 30);
    for (QRadioButton *radio : {timeRadio, pointsRadio}) {
        const QString longer = timeRadio->text().size() >= pointsRadio->text().size() ? timeRadio->text()
                                                                                        : pointsRadio->text();
        // Indicator, spacing and 5 spare pixels plus the longer caption, the same for both radios
        // so that their columns line up. At k = 0.264 that is 10 + 7 + 5 = 22 pixels plus the
        // text.
        radio->setFixedWidth(int(k * 40) + int(k * 30) + 5 + radio->fontMetrics().horizontalAdvance(longer));
    }
    // Longest is judged by character count, the first winning a tie, and the added digit gives
    // some slack. Both captions of the limit label are included, so a mode change does not alter
    // the label widths.
    const QString longest = [this] {
        QString text;
        for (const QString &t : {tr("采集间隔"), tr("采集时间"), tr("采集点数")})
            if (t.size() > text.size())
                text = t;
        return text + QLatin1Char('1');
    }();
    for (QLabel *label : {intervalLabel, limitLabel})
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(longest));
    // No layout manages the mask, so it has to follow the box here, even while hidden.
    settingsMask->setGeometry(0, 0, settingsBox->width(), settingsBox->height());
}
