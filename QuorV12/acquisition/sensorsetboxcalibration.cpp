// The calibration, two-point, ambient-temperature, ion and titration pages of
// sensorSetBox on their logic (sensorCalibration): the slots pass the user's
// actions and the facade's reports on and show what comes back.

#include "sensorsetbox.h"

#include "calibrationrules.h"
#include "dialogs/mymessagebox.h"
#include "sensorcalibration.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolTip>

namespace {

// Each string is a whole style sheet, because setStyleSheet replaces the widget's previous sheet
// rather than adding to it. The border and background therefore have to be stated in both.
const char *const kSwitchOn = "background:transparent;border-image:url(:/new/prefix1/open);";
const char *const kSwitchOff = "background:transparent;border-image:url(:/new/prefix1/noOpened2);";

} // namespace

// Binds the calibration logic to the dialog's current sensor. The facade report slots below use
// m_calibration without a null check, so this has to run before one of them is called.
void sensorSetBox::setUpCalibration()
{
    // A later call only hands over the new sensor. Going on would create a second logic object and
    // repeat the connections, and each thermal button click would then start two calibrations.
    if (m_calibration) {
        m_calibration->setSensor(m_sensor);
        return;
    }
    // The dialog's own slots take the facade's reports and pass them on.
    m_calibration =
        new sensorCalibration(m_sensor, this, m_facade, sensorCalibration::Reports::AcknowledgementsOnly);
    connect(m_calibration, &sensorCalibration::liveValuesChanged, this, &sensorSetBox::showLiveValues);
    connect(m_calibration, &sensorCalibration::busyChanged, this, &sensorSetBox::calibrationBusy);
    connect(m_calibration, &sensorCalibration::pointTaken, this, &sensorSetBox::showPointTaken);
    // Ends both kinds of chain. A cover on screen is what marks a factory ion calibration, so the
    // test is kept in a local first: uncoverAfterFactoryCalibration sets m_cover to null, and the
    // ion list could no longer tell that it should reopen.
    connect(m_calibration, &sensorCalibration::chainFinished, this, [this](const QString &text) {
        const bool factory = m_cover != nullptr;
        if (factory)
            uncoverAfterFactoryCalibration();
        // The list opens first: opening it would hide the tooltip.
        if (factory && isVisible())
            m_ionList->showPopup();
        showSuccessTip(text);
    });
    connect(m_calibration, &sensorCalibration::notice, this, [this](const QString &text, int ms) {
        showToolTip(text, ms);
    });
    connect(m_calibration, &sensorCalibration::ionsReported, this, &sensorSetBox::fillIonLists);
    connect(m_calibration, &sensorCalibration::titrationStateReported, this, &sensorSetBox::showTitrationState);
    connect(m_calibration, &sensorCalibration::closeRequested, this, &sensorSetBox::onButtonCloseClicked);
    connect(m_calibration, &sensorCalibration::thermalRadiationResult, this,
            &sensorSetBox::showThermalRadiationResult);
    // The button bypasses the dialog and calls the logic directly. The outcome comes back through
    // thermalRadiationResult and ends in a message box.
    connect(m_thermalButton, &QPushButton::clicked, m_calibration, &sensorCalibration::calibrateThermalRadiation);
}

// ---- facade reports ----------------------------------------------------------------

void sensorSetBox::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    m_calibration->updateDataLoggerData(std::move(dataInfoMap));
}

void sensorSetBox::updateDataLoggeritrationChannelPowerSwitchStatus(TCPSStatus status)
{
    m_calibration->updateDataLoggeritrationChannelPowerSwitchStatus(std::move(status));
}

void sensorSetBox::updateDataLoggerIonsCalibrateList(std::vector<RealSensorInfo> rsInfoList)
{
    m_calibration->updateDataLoggerIonsCalibrateList(std::move(rsInfoList));
}

void sensorSetBox::calibrationThermalRadiationSensorResult(CalibrationThermalRadiationSensorResult result)
{
    m_calibration->calibrationThermalRadiationSensorResult(std::move(result));
}

// ---- live values, busy state, tooltips ---------------------------------------------

void sensorSetBox::showLiveValues(const QString &valueText, const QString &rawText)
{
    m_calibrationCurrent->setText(valueText);
    m_twoPointCurrent->setText(valueText);
    m_calibrationAD->setText(rawText);
    m_twoPointAD->setText(rawText);
}

// Follows busyChanged. Each true raises m_pendingSteps and each false lowers it again, so the two
// must come in pairs: a missing false would leave the count above zero and the dialog held.
void sensorSetBox::calibrationBusy(bool busy)
{
    // A running chain keeps the dialog alive until it has restarted the
    // collection, as the dialog's own chains do.
    setBusy(busy);
    m_okButton->setEnabled(!busy);
    if (busy) {
        ++m_pendingSteps;
        m_lowButton->setEnabled(false);
        m_highButton->setEnabled(false);
        return;
    }
    // When the chain ends, a button comes back only if its point is not taken yet. With the low
    // point taken and the high one open, only the high button is enabled. A taken point is freed
    // by enablePointButton.
    m_lowButton->setEnabled(!m_calibration->lowPoint());
    m_highButton->setEnabled(!m_calibration->highPoint());
    // The count has to drop before releaseWhenIdle looks at it, otherwise this chain would still
    // count as running.
    --m_pendingSteps;
    releaseWhenIdle();
}

// Shows why the logic turned an action down. An empty text means it was accepted, so callers can
// pass the logic's answer straight in without testing it. A field given as the place must lie
// inside m_pages, because mapTo needs an ancestor; without one the dialog's general tooltip is
// used.
void sensorSetBox::showRefusal(QWidget *at, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!at) {
        showToolTip(text);
        return;
    }
    // At the field's place within the page stack.
    QToolTip::showText(m_pages->mapToGlobal(at->mapTo(m_pages, QPoint(0, 0))), text, this);
}

void sensorSetBox::showSuccessTip(const QString &text)
{
    // The font is measured as well as set, because the tip is centred by hand: in a dialog 800
    // wide, a text 200 wide starts at 400 - 100 = 300. QToolTip::setFont applies to the
    // application's tooltips as a whole, not just to this one.
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(24)));
    QToolTip::setFont(font);
    const QRect box = QFontMetrics(font).boundingRect(text);
    QToolTip::showText(mapToGlobal(QPoint(width() / 2 - box.width() / 2, height() / 2 - box.height() / 2)), text,
                       nullptr, QRect());
}

// ---- single and two points -----------------------------------------------------------

void sensorSetBox::lowDemarcateClicked()
{
    takePoint(0);
}

void sensorSetBox::heightDemarcateClicked()
{
    takePoint(1);
}

void sensorSetBox::highPrecisionIonCalibrate(int index)
{
    // The logic averages the readings of sensors 213 to 217.
    takePoint(index);
}

// Takes the low point for 0 and the high point for any other value. Only a refusal is shown here;
// a point that was taken arrives through the pointTaken signal in showPointTaken, which marks the
// field and button.
void sensorSetBox::takePoint(int which)
{
    QLineEdit *field = which == 0 ? m_lowValue : m_highValue;
    showRefusal(field, m_calibration->takePoint(which, field->text()));
}

void sensorSetBox::showPointTaken(int which)
{
    QLineEdit *field = which == 0 ? m_lowValue : m_highValue;
    QPushButton *button = which == 0 ? m_lowButton : m_highButton;
    const std::optional<sensorCalibration::point> &p = which == 0 ? m_calibration->lowPoint() : m_calibration->highPoint();
    // The point is read back from the logic instead of being carried by the signal, so it may be
    // gone by now; the field then stays as it is.
    if (!p)
        return;
    // For these sensors the high value is worked out by the logic, not typed, so the field has to
    // be filled with the result. Only then is the offset stored too.
    if (which == 1 && calibrationRules::computesHighPoint(m_sensor.sensorID)) {
        field->setText(typedNumberText(p->value));
        field->setProperty("offset", qint64(p->offset));
    }
    // The field carries the point's value and raw reading as dynamic properties. enablePointButton
    // removes them under the same names, so a name added here must be added to its list as well.
    field->setProperty("value", p->value);
    field->setProperty("AD", qint64(p->raw));
    button->setEnabled(false);
    button->setStyleSheet(QStringLiteral("QPushButton{border:2px solid %1;border-radius:5px;color:%2;background:#F0F0F0;}")
                              .arg(themeColorHex(12), themeColorHex(12)));
}

void sensorSetBox::enablePointButton(int which)
{
    // An edited field gives its point up: it is taken again from the new text.
    m_calibration->clearPoint(which);
    QLineEdit *field = which == 0 ? m_lowValue : m_highValue;
    // Setting an invalid QVariant removes a dynamic property, so the field is left as if no point
    // had ever been taken, with no stale zero in it.
    for (const char *name : {"value", "AD", "offset"})
        field->setProperty(name, QVariant());
    QPushButton *button = which == 0 ? m_lowButton : m_highButton;
    // If a chain is running the button stays off for now. The point is already cleared, so
    // calibrationBusy(false) enables it when the chain ends.
    button->setEnabled(!m_calibration->busy());
    button->setStyleSheet(QStringLiteral("QPushButton{border:2px solid %1;border-radius:5px;color:%2;background:%3;font:30px;}")
                              .arg(themeColorHex(12), themeColorHex(11), themeColorHex(12)));
}

void sensorSetBox::lowValueEdited()
{
    enablePointButton(0);
}

void sensorSetBox::heightValueEdited()
{
    enablePointButton(1);
}

// ---- ions --------------------------------------------------------------------------------

void sensorSetBox::fillIonLists(const QList<RealSensorInfo> &ions, const QList<RealSensorInfo> &highPrecisionIons)
{
    // Refilling the list must not choose an ion on the logger.
    disconnect(m_highPrecisionIonList, SIGNAL(currentIndexChanged(int)), this, SLOT(highPrecisionIonSelect(int)));
    // Clearing, adding the first item and setting the current text each may change the current
    // index. That is why the slot is disconnected up to the end of the function; a return added in
    // between would leave the list dead.
    m_highPrecisionIonList->clear();
    for (const RealSensorInfo &ion : highPrecisionIons) {
        const QString name = QString::fromStdString(ion.name);
        m_highPrecisionIonList->addItem(name, qint64(ion.sensorID));
        if (ion.sensorID == m_sensor.sensorID)
            m_highPrecisionIonList->setCurrentText(name);
    }
    // The cast holds as long as m_ionList keeps a QStandardItemModel, which is what QComboBox
    // creates by itself. Another kind of model would need different access here.
    auto *model = static_cast<QStandardItemModel *>(m_ionList->model());
    for (const RealSensorInfo &ion : ions) {
        for (int row = 0; row < model->rowCount(); ++row) {
            QStandardItem *item = model->item(row);
            // Roles on an ion row: UserRole + 1 is the sensor ID the row was built with, + 2 the
            // channel and + 3 the whole reported record. chooseIonFromList recognises a reported
            // ion by the last one.
            if (item->data(Qt::UserRole + 1).toLongLong() != qint64(ion.sensorID))
                continue;
            item->setFlags(item->flags() | Qt::ItemIsSelectable);
            item->setData(ion.channel, Qt::UserRole + 2);
            item->setData(QVariant::fromValue(ion), Qt::UserRole + 3);
        }
    }
    connect(m_highPrecisionIonList, SIGNAL(currentIndexChanged(int)), this, SLOT(highPrecisionIonSelect(int)),
            Qt::QueuedConnection);
}

void sensorSetBox::chooseIonFromList()
{
    if (m_ionList->count() == 0)
        return;
    const QVariant record = m_ionList->currentData(Qt::UserRole + 3);
    // A row no report has filled yields an invalid QVariant, which cannot be converted, so the
    // user is told the ion was not reported and nothing goes to the logic.
    if (!record.canConvert<RealSensorInfo>()) {
        showToolTip(tr("传感器未报告此离子"));
        return;
    }
    showRefusal(nullptr, m_calibration->chooseIon(int(record.value<RealSensorInfo>().sensorID)));
}

void sensorSetBox::highPrecisionIonSelect(int)
{
    bool number = false;
    // An empty list gives no data, and toInt then reports failure through the flag. Without it the
    // ion would be taken for ID 0.
    const int ionType = m_highPrecisionIonList->currentData().toInt(&number);
    if (number)
        showRefusal(nullptr, m_calibration->chooseIon(ionType));
}

// Starts the factory calibration of the ion in the given row. The cover goes up only once the
// logic has accepted, because it is taken down by chainFinished, which a refused calibration would
// not bring.
void sensorSetBox::ionDemarcate(QModelIndex index)
{
    const QString refused = m_calibration->calibrateIon(index.data(Qt::UserRole + 1).toInt());
    if (!refused.isEmpty()) {
        showRefusal(nullptr, refused);
        return;
    }
    coverForFactoryCalibration();
}

void sensorSetBox::coverForFactoryCalibration()
{
    // The cover is a top-level window without a parent, so Qt does not delete it along with the
    // dialog. The connection to destroyed does that if the dialog goes first; otherwise closing it
    // is enough, through WA_DeleteOnClose.
    m_cover = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    m_cover->setObjectName(QStringLiteral("factoryCalibrationCover"));
    m_cover->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, m_cover, &QObject::deleteLater);
    m_cover->setWindowOpacity(0.3);
    QPalette palette = m_cover->palette();
    palette.setColor(QPalette::Window, Qt::black);
    m_cover->setPalette(palette);
    m_cover->setAutoFillBackground(true);
    m_cover->setGeometry(geometry());
    m_cover->raise();
    m_cover->show();
    m_ionList->hidePopup();
    // The busy indicator in the middle of the covered dialog.
    m_okButton->setText(QString());
    // Two thirds of the button's height, divided first in whole numbers: a height of 60 gives (60
    // / 3) * 2 = 40, and in a dialog 800 wide the indicator starts at (800 - 40) / 2 = 380.
    const int side = (m_okButton->height() / 3) * 2;
    m_busyLabel->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
    m_busyLabel->raise();
    m_busyLabel->show();
    m_busyMovie->start();
}

void sensorSetBox::uncoverAfterFactoryCalibration()
{
    m_busyMovie->stop();
    m_busyLabel->hide();
    m_okButton->setText(tr("确定"));
    // Closing also deletes the cover, so the pointer is cleared right away. A null m_cover is also
    // what tells chainFinished that the next chain is no factory calibration.
    m_cover->close();
    m_cover = nullptr;
}

// ---- titration ---------------------------------------------------------------------------

void sensorSetBox::titrationSwitchButton()
{
    // The switch's state lives in its "state" property. Before it is first set it reads as false,
    // so the first click asks for on.
    const bool on = !m_titrationSwitch->property("state").toBool();
    const QString refused = m_calibration->switchTitration(on);
    if (!refused.isEmpty()) {
        showRefusal(nullptr, refused);
        return;
    }
    // The new state is shown as soon as the logic accepts it. A later report from the logger comes
    // through the same function and overrides it.
    showTitrationState(on);
}

void sensorSetBox::showTitrationState(bool on)
{
    m_titrationSwitch->setProperty("state", on);
    m_titrationSwitch->setStyleSheet(QLatin1String(on ? kSwitchOn : kSwitchOff));
}

// ---- ambient temperature -------------------------------------------------------------------

void sensorSetBox::showThermalRadiationResult(const CalibrationThermalRadiationSensorResult &result)
{
    const QString title = tr("热辐射标定");
    // resultValue1 is the success flag, with zero meaning failure; resultValue2 is the
    // temperature, shown with two decimals in the user's number format.
    if (result.resultValue1 != 0)
        MyMessageBox::exec(nullptr, title,
                           tr("环境温度标定成功，当前温度:%1").arg(QLocale().toString(double(result.resultValue2), 'f', 2)));
    else
        MyMessageBox::exec(nullptr, title, tr("环境温度标定失败"), 1);
}
