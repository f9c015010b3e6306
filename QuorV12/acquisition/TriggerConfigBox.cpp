/*
 * Builds the dialog for the two triggers and turns its widgets into the TriggerApply and
 * FeedbackControlTrigger signals. loadDeviceVariables fills both drop-downs from one sensor list,
 * sending sensor 96 to the titration box and the others to the feedback box. applyBtnClicked then
 * reads the widgets, emits a signal for each half that is valid or switched off, and hides the
 * window only if neither half was rejected. The settings live in the widgets alone, so hiding the
 * window keeps them for the next showing.
 */
#include "TriggerConfigBox.h"

#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "dialogs/ptforpx.h"
#include "dialogs/typednumberrefusal.h"

#include "Telvane.h"
#include "shell/base/delaycall.h"
#include "shell/base/themecolors.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TriggerConfigBox::TriggerConfigBox(QWidget *parent) : BaseWindow(parent)
{
    setWindowModality(Qt::ApplicationModal);

    // A checkable group box disables its children while it is unchecked, so both triggers start
    // switched off with their fields locked until the user ticks the title.
    m_titrationGroup = new QGroupBox;
    m_titrationGroup->setCheckable(true);
    m_titrationGroup->setChecked(false);
    m_titrationLabel = new QLabel;
    m_titrationCombo = new QComboBox;
    auto *titrationRow = new QHBoxLayout(m_titrationGroup);
    titrationRow->setSpacing(20);
    titrationRow->setContentsMargins(0, 0, 0, 10);
    titrationRow->addWidget(m_titrationLabel, 3);
    titrationRow->addWidget(m_titrationCombo, 4);
    titrationRow->addStretch(2);

    m_feedbackGroup = new QGroupBox;
    m_feedbackGroup->setCheckable(true);
    m_feedbackGroup->setChecked(false);
    m_feedbackLabel = new QLabel;
    m_feedbackCombo = new QComboBox;
    m_conditionLabel = new QLabel;
    m_conditionCombo = new QComboBox;
    // The threshold stays as typed; applying reads it (typedNumberOrNone).
    m_thresholdEdit = new QLineEdit;
    auto *variableRow = new QHBoxLayout;
    variableRow->setSpacing(20);
    variableRow->addWidget(m_feedbackLabel, 3);
    variableRow->addWidget(m_feedbackCombo, 4);
    variableRow->addStretch(2);
    auto *conditionRow = new QHBoxLayout;
    conditionRow->setSpacing(20);
    conditionRow->addWidget(m_conditionLabel, 3);
    conditionRow->addWidget(m_conditionCombo, 2);
    conditionRow->addWidget(m_thresholdEdit, 2);
    conditionRow->addStretch(2);
    auto *feedbackRows = new QVBoxLayout(m_feedbackGroup);
    feedbackRows->setSpacing(10);
    feedbackRows->setContentsMargins(0, 0, 0, 10);
    feedbackRows->addLayout(variableRow);
    feedbackRows->addLayout(conditionRow);

    m_applyButton = new QPushButton;
    auto *applyRow = new QHBoxLayout;
    applyRow->setContentsMargins(0, 0, 10, 0);
    applyRow->addStretch(8);
    applyRow->addWidget(m_applyButton, 2);

    auto *content = new QVBoxLayout(bodyWidget());
    content->setContentsMargins(10, 0, 10, 10);
    content->setSpacing(10);
    content->addWidget(m_titrationGroup, 3);
    content->addWidget(m_feedbackGroup, 5);
    content->addLayout(applyRow);
    setAcceptButton(m_applyButton);
    // Queued, so the slot runs from the event loop after the button has finished its own click
    // handling, not inside it.
    connect(m_applyButton, &QPushButton::clicked, this, &TriggerConfigBox::applyBtnClicked, Qt::QueuedConnection);

    titleLabel()->setText(tr("触发设置"));
    m_titrationGroup->setTitle(tr("滴定触发"));
    m_feedbackGroup->setTitle(tr("回控触发"));
    m_titrationLabel->setText(tr("触发变量"));
    m_feedbackLabel->setText(tr("触发变量"));
    m_conditionLabel->setText(tr("条件"));
    // The order of these two entries is part of the signal's meaning: applyBtnClicked emits the
    // index itself, 0 for ">=" and 1 for "<=".
    m_conditionCombo->addItem(tr(">="));
    m_conditionCombo->addItem(tr("<="));
    m_applyButton->setText(tr("应用"));
    for (QLabel *label : {m_titrationLabel, m_feedbackLabel, m_conditionLabel}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("background:transparent;color:%1;").arg(themeColorHex(2)));
    }

    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), Qt::white);
    const QSize size(PtForPx::ptToPxX(500), PtForPx::ptToPxY(300));
    resize(size);
    setFixedSize(size);
    // Set before the next line, which reads the name back to register the dialog with the mask
    // widget.
    setObjectName(QStringLiteral("TriggerConfigBox"));
    MaskWidget::instance()->addDialogName(objectName());
}

void TriggerConfigBox::loadDeviceVariables(QList<RealSensorInfo> sensors)
{
    const QList<DataLoggerInfo> loggers = Telvane::getDataLoggerCommunication()->getCurrentConnectDevice();
    // Has to be read before the boxes are cleared, since clearing drops the current data. Only the
    // feedback choice is carried over; the titration box falls back to its first entry.
    QString remembered = m_feedbackCombo->currentData().toString();
    m_titrationCombo->clear();
    m_feedbackCombo->clear();
    for (const RealSensorInfo &sensor : sensors) {
        const QString varName = QString::fromStdString(sensor.varName);
        if (sensor.sensorID == 96) {
            // Added with its variable name as text and no extra data, which is why applyBtnClicked
            // reads currentText for this box but currentData for the feedback box.
            m_titrationCombo->addItem(varName);
            continue;
        }
        // Stays empty when no connected logger has the sensor's deviceMac; the entry is still
        // offered, with nothing between its brackets.
        QString loggerName;
        for (const DataLoggerInfo &logger : loggers) {
            if (logger.deviceMac == sensor.deviceMac) {
                loggerName = QString::fromStdString(logger.deviceName);
                break;
            }
        }
        m_feedbackCombo->addItem(
            tr("通道:%1%2(%3)").arg(QString::number(sensor.channel), QString::fromStdString(sensor.name), loggerName),
            varName);
        // Selects the entry just added when it is the earlier choice. Clearing the remembered name
        // makes the first match win if a variable name occurs twice.
        if (!remembered.isEmpty() && varName == remembered) {
            m_feedbackCombo->setCurrentIndex(m_feedbackCombo->count() - 1);
            remembered.clear();
        }
    }
}

// Handles the two halves independently: a rejected half keeps the window open but does not hold
// back the other half's signal. A ticked titration group with an empty drop-down counts as
// rejected, while an unticked group reports "off".
void TriggerConfigBox::applyBtnClicked()
{
    bool close = true;
    if (m_titrationGroup->isChecked()) {
        const QString trigger = m_titrationCombo->currentText();
        if (trigger.isEmpty())
            close = false;
        else
            emit TriggerApply(true, trigger);
    } else {
        emit TriggerApply(false, m_titrationCombo->currentText());
    }

    if (m_feedbackGroup->isChecked()) {
        const QString vName = m_feedbackCombo->currentData().toString();
        const int condition = m_conditionCombo->currentIndex();
        const QString typed = m_thresholdEdit->text();
        const std::optional<double> threshold = typedNumberOrNone(typed);
        // Needs a variable, a comparison and a number together. For example, the second comparison
        // with "7.5" typed gives condition 1 and threshold 7.5.
        if (!vName.isEmpty() && condition >= 0 && threshold)
            emit FeedbackControlTrigger(true, vName, condition, *threshold);
        else
            close = false;
        // The message appears only for text that is not a number; a blank field leaves the window
        // open without one.
        if (!threshold && !typed.trimmed().isEmpty())
            refuseTypedNumber(this, typed);
    } else {
        emit FeedbackControlTrigger(false, QString(), 0, 0.0);
    }

    if (close)
        hide();
}

void TriggerConfigBox::switchClicked() {}

void TriggerConfigBox::onButtonCloseClicked()
{
    hide();
}

void TriggerConfigBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event); // the sizes below replace the base's show handling
    delayCall(this, 10, [this] { fitSizes(); });
}

// Derives sizes from the rendered text height, so they follow the fonts in force at showing time.
// With a title text 20 pixels high, the title bar gets a minimum height of 40 and the close button
// a minimum of 20 by 20.
void TriggerConfigBox::fitSizes()
{
    const int h = QFontMetrics(titleLabel()->font()).boundingRect(titleLabel()->text()).height();
    titleLabel()->setMinimumWidth(width());
    titleLabel()->setMinimumHeight(2 * h);
    closeButton()->setMinimumSize(h, h);
    closeButton()->setIconSize(QSize(h, h));
    const int h2 = 2 * QFontMetrics(m_titrationCombo->font()).boundingRect(m_titrationLabel->text()).height();
    for (QWidget *field : std::initializer_list<QWidget *>{m_titrationCombo, m_feedbackCombo, m_conditionCombo,
                                                            m_thresholdEdit})
        field->setFixedHeight(h2);
}
