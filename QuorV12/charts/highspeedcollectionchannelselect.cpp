/*
 * Builds a modal window in which boxes in a combo's drop-down list pick virtual channel numbers,
 * up to a limit, from several loggers. The chosen numbers are the shared state: they outlive a
 * change of device, which refills the list from them, and exec hands them to the caller once the
 * window has closed. A toggled box updates the numbers first, then the summary text made from
 * them, then the read-only edit of the combo. Signals arrive through queued connections, so each
 * slot runs from the event loop, after the widget that sent the signal has finished its own
 * change.
 */
#include "highspeedcollectionchannelselect.h"

#include "dialogs/accessiblewidgets.h"
#include "dialogs/dialogslog.h"
#include "dialogs/dialogstyle.h"
#include "dialogs/maskwidget.h"
#include "plotdialogstyle.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

highSpeedCollectionChannelSelect::highSpeedCollectionChannelSelect(const QList<loggerChannels> &loggers,
                                                                   int maxChannels, QWidget *parent)
    : BaseWindow(parent), m_loggers(loggers), m_maxChannels(maxChannels)
{
    setObjectName(QStringLiteral("highSpeedCollectionChannelSelect"));
    MaskWidget::instance()->addDialogName(objectName());
    setFixedSize(1000, 600);
    dialogStyle::fill(titleLabel(), themeColor(2), themeColor(11));
    dialogStyle::fill(bodyWidget(), QColor(233, 234, 236));

    titleLabel()->setText(tr("高速采集通道选择"));
    m_deviceLabel = new QLabel(tr("设备"));
    m_channelLabel = new QLabel(tr("通道"));
    m_deviceCombo = new QComboBox;
    m_channelCombo = new QComboBox;
    m_channelList = new QListWidget;
    exposeRowWidgets(m_channelList);
    // The combo has to take the list's own model before it takes the list as its view; a
    // QListWidget works as a combo's view only in this order.
    m_channelCombo->setModel(m_channelList->model());
    m_channelCombo->setView(m_channelList);
    m_channelEdit = new QLineEdit;
    // Read-only, so the user cannot type here and the text changes only through code.
    m_channelEdit->setReadOnly(true);
    m_channelCombo->setLineEdit(m_channelEdit);
    m_cancelButton = new QPushButton(tr("取消"));
    m_okButton = new QPushButton(tr("确定"));

    titleLabel()->setFont(QFont(uiFontFamily, 15));
    for (QLabel *label : {m_deviceLabel, m_channelLabel}) {
        label->setFont(dialogStyle::uiFont(10));
        // Whole beside its choice, however narrow the stretch leaves it.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 4);
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{m_deviceCombo, m_channelCombo, m_cancelButton, m_okButton})
        widget->setFont(dialogStyle::uiFont(16));

    m_cancelButton->setStyleSheet(dialogStyle::outlinedButtonSheet());
    m_okButton->setStyleSheet(dialogStyle::filledButtonSheet());
    const QString labelSheet = QStringLiteral("color:%1;background:transparent;").arg(themeColorHex(2));
    m_deviceLabel->setStyleSheet(labelSheet);
    m_channelLabel->setStyleSheet(labelSheet);
    m_deviceCombo->setStyleSheet(plotDialogStyle::comboBoxSheet(false));
    m_channelCombo->setStyleSheet(plotDialogStyle::comboBoxSheet(false));
    m_channelEdit->setStyleSheet(QStringLiteral("QLineEdit{background:transparent;}QToolTip{font:12pt;}"));

    // With the Ignored policy the size hints no longer count, so long texts cannot push the
    // proportions of the layout around. The minimum width set on the two labels above still holds.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_deviceLabel, m_channelLabel, m_deviceCombo,
                                                             m_channelCombo, m_cancelButton, m_okButton})
        widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    using dialogStyle::stretchRow;
    // Both choice rows carry the same numbers, so their labels and combos line up. The numbers of
    // each row, that of the buttons included, add up to 730; a change to one needs a matching
    // change in its neighbours to keep the columns in place.
    bodyWidget()->setLayout(dialogStyle::stretchColumn({
        57,
        {stretchRow({88, {m_deviceLabel, 36}, 59, {m_deviceCombo, 460}, 87}), 50},
        30,
        {stretchRow({88, {m_channelLabel, 36}, 59, {m_channelCombo, 460}, 87}), 50},
        55,
        50,
        {stretchRow({82, {m_cancelButton, 160}, 248, {m_okButton, 160}, 80}), 70},
        50,
    }));

    // Entries are added in the order of m_loggers, so the combo's current index is also an index
    // into that list; itemSelectionChanged relies on this.
    for (const loggerChannels &logger : m_loggers) {
        m_deviceCombo->addItem(QString::fromStdString(logger.logger.deviceMac),
                               QString::fromStdString(logger.logger.deviceName));
    }
    // Called by hand because the device combo is connected only further down, so its first entry
    // triggers no fill. Without loggers, index 0 is out of range and the list just stays empty.
    fillChannels(0);

    m_channelEdit->installEventFilter(this);
    connect(m_channelEdit, &QLineEdit::textChanged, this, &highSpeedCollectionChannelSelect::textChanged,
            Qt::QueuedConnection);
    connect(m_deviceCombo, &QComboBox::currentIndexChanged, this,
            &highSpeedCollectionChannelSelect::itemSelectionChanged, Qt::QueuedConnection);
    setAcceptButton(m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &highSpeedCollectionChannelSelect::onOkClicked,
            Qt::QueuedConnection);
    connect(m_cancelButton, &QPushButton::clicked, this, &highSpeedCollectionChannelSelect::onCancelClicked,
            Qt::QueuedConnection);
}

bool highSpeedCollectionChannelSelect::exec(QWidget *page, const QList<loggerChannels> &loggers, int maxChannels,
                                            std::vector<int> &channels)
{
    // The window has no parent; the unique_ptr owns it and keeps it alive until its choice and
    // result have been read.
    auto dialog = std::make_unique<highSpeedCollectionChannelSelect>(loggers, maxChannels);
    dialog->placeOverItsWindow(page);
    dialog->runModal();
    // Copied on cancel too, so a caller that wants to keep its earlier channels must look at the
    // return value first.
    channels = dialog->m_chosen;
    qCDebug(lcDialogs) << "result:" << dialog->m_result;
    return dialog->m_result;
}

QString highSpeedCollectionChannelSelect::channelText(const RealSensorInfo &sensor)
{
    return tr("通道%1:%2").arg(QString::number(sensor.channel), QString::fromStdString(sensor.name));
}

// Shows one logger's sensors as boxes. An index outside the list, such as the -1 of an empty
// combo, leaves no rows but still writes the summary.
void highSpeedCollectionChannelSelect::fillChannels(int loggerIndex)
{
    m_updating = true;
    m_channelList->clear();
    if (loggerIndex >= 0 && loggerIndex < m_loggers.size()) {
        for (const RealSensorInfo &sensor : m_loggers.at(loggerIndex).sensors) {
            const int channel = static_cast<int>(sensor.virtualChannel);
            auto *item = new QListWidgetItem(m_channelList);
            // The row keeps the virtual channel, the number that m_chosen holds; the box text
            // shows sensor.channel instead, so the choice must not be read back from the text.
            item->setData(Qt::UserRole, channel);
            auto *box = new QCheckBox(channelText(sensor), this);
            // A channel chosen before the device was switched stays chosen.
            box->setChecked(std::find(m_chosen.cbegin(), m_chosen.cend(), channel) != m_chosen.cend());
            setRowWidget(m_channelList, item, box, box->text());
            // Connected after setChecked, so restoring an earlier choice does not run stateChanged
            // and is not counted against the limit.
            connect(box, &QCheckBox::stateChanged, this, &highSpeedCollectionChannelSelect::stateChanged,
                    Qt::QueuedConnection);
        }
    }
    // Emptying the list and adding its first row make the combo write to its edit, so the summary
    // goes in last. It needs no rebuilding, since it already covers all loggers.
    m_channelEdit->setText(m_summary);
    m_updating = false;
}

QString highSpeedCollectionChannelSelect::summary() const
{
    // The chosen channels of every logger, in the order of the loggers and
    // their sensors.
    QStringList texts;
    for (const loggerChannels &logger : m_loggers) {
        for (const RealSensorInfo &sensor : logger.sensors) {
            const int channel = static_cast<int>(sensor.virtualChannel);
            if (std::find(m_chosen.cbegin(), m_chosen.cend(), channel) != m_chosen.cend())
                texts << channelText(sensor);
        }
    }
    return texts.join(QLatin1Char(';'));
}

// Applies one box's new state to m_chosen. With a limit of 2 and {3, 5} chosen, checking 7 finds 2
// >= 2 and unchecks the box; the queued second run has the state Unchecked, skips the limit, finds
// no 7 to erase and rebuilds the same summary. Unchecking is therefore accepted even at the limit.
void highSpeedCollectionChannelSelect::stateChanged(int state)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    m_updating = true;
    m_summary.clear();
    if (box && state != Qt::Unchecked && static_cast<int>(m_chosen.size()) >= m_maxChannels) {
        // Refused: unchecking the box runs this slot again, which rebuilds the summary.
        box->setChecked(false);
        // m_updating stays true and m_summary empty until the queued second run completes them.
        return;
    }
    // The box itself carries no channel number, so its row is looked up by comparing widgets and
    // the number is read from the row's item.
    for (int row = 0; row < m_channelList->count(); ++row) {
        if (m_channelList->itemWidget(m_channelList->item(row)) != box)
            continue;
        const int channel = m_channelList->item(row)->data(Qt::UserRole).toInt();
        const auto found = std::find(m_chosen.begin(), m_chosen.end(), channel);
        if (state == Qt::Checked && found == m_chosen.end())
            m_chosen.push_back(channel);
        else if (state != Qt::Checked && found != m_chosen.end())
            m_chosen.erase(found);
        qCDebug(lcDialogs).noquote() << QStringLiteral("I am sender...id : %1").arg(channel);
    }
    m_summary = summary();
    m_channelEdit->setText(m_summary);
    m_channelEdit->setToolTip(m_summary);
    m_updating = false;
}

// Puts the summary back when the combo writes the text of its current row into the edit. Setting a
// text that is already there emits no textChanged, so this ends after one correction.
void highSpeedCollectionChannelSelect::textChanged(QString)
{
    if (!m_updating)
        m_channelEdit->setText(m_summary);
}

void highSpeedCollectionChannelSelect::itemSelectionChanged()
{
    fillChannels(m_deviceCombo->currentIndex());
}

bool highSpeedCollectionChannelSelect::eventFilter(QObject *watched, QEvent *event)
{
    // A click into the edit of an editable combo does not open its list, so the press is used to
    // open it 100 ms later. The press itself still goes on to the edit, and the timer is dropped
    // if the combo is destroyed first.
    if (watched == m_channelEdit && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        QTimer::singleShot(100, m_channelCombo, &QComboBox::showPopup);
    return BaseWindow::eventFilter(watched, event);
}

// The result is set before closing because exec reads it as soon as the modal run ends. OK is
// accepted with nothing chosen too: exec then returns true with an empty vector.
void highSpeedCollectionChannelSelect::onOkClicked()
{
    m_result = true;
    close();
}

void highSpeedCollectionChannelSelect::onCancelClicked()
{
    m_result = false;
    close();
}
