/*
 * Shows the readings of the sensor chosen in a combo box and, on a click, sends its raw values out
 * through calibrationValue(). showReading() keeps the latest reading as properties of valueLabel,
 * and calibrationClicked() takes it from there, both under the mutex. Choosing another sensor
 * drops the stored reading, and a click is then answered with a tip until a new one arrives. The
 * caller marks a running calibration with setButtonsEnabled(false) and ends it with
 * finishCalibration().
 */
#include "calibrationpanel.h"

#include "experimentwindows.h"

#include "stretchbox.h"

#include "dialogs/dialogkeys.h"
#include "shell/base/localehelpers.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QToolButton>
#include <QToolTip>

calibrationPanel::calibrationPanel(QWidget *parent)
    : QWidget(parent), titleLabel(new QLabel), chooseLabel(new QLabel), sensorCombo(new QComboBox),
      valueLabel(new QLabel), calibrateButton(new QToolButton), cancelButton(new QToolButton),
      loadingLabel(new QLabel(this)),
      loadingMovie(new QMovie(QStringLiteral(":/new/prefix1/loading"), QByteArray(), this))
{
    // Signals that carry this vector through a queued connection need its type registered under
    // this name.
    qRegisterMetaType<std::vector<int32>>("std::vector<int32>");
    setObjectName(QStringLiteral("calibrationPanel"));
    initUi();
    titleLabel->setText(tr("校准传感器"));
    titleLabel->setAlignment(Qt::AlignCenter);
    chooseLabel->setText(tr("选择传感器"));
    chooseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chooseLabel->setIndent(4); // the last letter's ink right of its advance stays inside
    valueLabel->setText(QStringLiteral("0.00N"));
    valueLabel->setAlignment(Qt::AlignCenter);
    calibrateButton->setText(tr("校准"));
    cancelButton->setText(tr("取消"));
    for (QToolButton *button : {calibrateButton, cancelButton})
        button->setStyleSheet(QStringLiteral("background-color:#F16E7E;color:#ffffff;border-radius:10px;"));
    // An explicit hide keeps the panel from appearing together with its parent; it waits for
    // open().
    hide();
}

void calibrationPanel::initUi()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{titleLabel, chooseLabel, sensorCombo, valueLabel,
                                                             calibrateButton, cancelButton})
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const auto row = [](std::initializer_list<boxItem> items) { return stretchBox(QBoxLayout::LeftToRight, items); };
    stretchBox(QBoxLayout::TopToBottom,
               {{titleLabel, 50},
                boxItem(10),
                {row({{chooseLabel, 200}, boxItem(10), {sensorCombo, 80}, boxItem(160)}), 35},
                {valueLabel, 115},
                {row({boxItem(144), {calibrateButton, 58}, boxItem(54), {cancelButton, 58}, boxItem(155)}), 35},
                boxItem(15)},
               this);
    // Without this the background brush that resizeEvent() puts into the palette would not be
    // painted.
    setAutoFillBackground(true);

    titleLabel->setFont(QFont(uiFontFamily, 38));
    const QFont chooser(uiFontFamily, int(uiPointSize(12)));
    chooseLabel->setFont(chooser);
    sensorCombo->setFont(chooser);
    valueLabel->setFont(QFont(uiFontFamily, 40));
    const QFont buttons(uiFontFamily, currentLanguage() == QLatin1String("zh") ? 32 : 20);
    calibrateButton->setFont(buttons);
    cancelButton->setFont(buttons);

    connect(calibrateButton, SIGNAL(clicked()), this, SLOT(calibrationClicked()), Qt::QueuedConnection);
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(cancelClicked()), Qt::QueuedConnection);
    answerDialogKeys(this, calibrateButton, cancelButton);
    // The stored raw values belong to the sensor chosen before and must not be sent under the new
    // index.
    connect(sensorCombo, &QComboBox::currentIndexChanged, this, &calibrationPanel::forgetReading);

    loadingLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    loadingLabel->setAlignment(Qt::AlignCenter);
    loadingLabel->setMovie(loadingMovie);
    loadingLabel->hide();
}

void calibrationPanel::setButtonsEnabled(bool enabled)
{
    if (enabled) {
        loadingMovie->stop();
        loadingLabel->hide();
        // Empty if the buttons were never disabled; the button then keeps the text it has.
        if (!calibrateText.isEmpty())
            calibrateButton->setText(calibrateText);
    } else {
        // On a second call in a row the text is already empty, and saving it would lose the real
        // one.
        if (!calibrateButton->text().isEmpty())
            calibrateText = calibrateButton->text();
        calibrateButton->setText(QString());
        // Two thirds of the button's height, divided first: a height of 35 gives 11 * 2 = 22. The
        // square is then centred on the button, in the panel's coordinates.
        const int side = calibrateButton->height() / 3 * 2;
        const QPoint origin = calibrateButton->mapTo(this, QPoint(0, 0));
        loadingLabel->setGeometry(origin.x() + (calibrateButton->width() - side) / 2,
                                  origin.y() + (calibrateButton->height() - side) / 2, side, side);
        loadingMovie->setScaledSize(QSize(side, side));
        loadingLabel->raise();
        loadingLabel->show();
        loadingMovie->start();
    }
    calibrateButton->setEnabled(enabled);
    cancelButton->setEnabled(enabled);
}

void calibrationPanel::open(const QSize &size)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowModal);
    // The background picture and the combo box's height limit follow the size through
    // resizeEvent().
    resize(size);
    showOverWindow(this, parentWidget());
}

void calibrationPanel::finishCalibration(const QString &text)
{
    showTip(text);
    setButtonsEnabled(true);
}

void calibrationPanel::showTip(const QString &text)
{
    const QFont font(uiFontFamily, tipPointSize);
    QToolTip::setFont(font);
    const QRect box = QFontMetrics(font).boundingRect(text);
    // Centres the text in the panel: with a width of 450 and a text 90 wide, x is 180. The tip
    // needs global coordinates.
    QToolTip::showText(mapToGlobal(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2)), text, this);
}

void calibrationPanel::calibrationClicked()
{
    QMutexLocker lock(&mutex);
    // A missing property gives an empty vector, which is how a sensor without a reading is
    // noticed.
    const std::vector<int32> raws = valueLabel->property("ADList").value<std::vector<int32>>();
    if (raws.empty()) {
        showTip(tr("尚未收到传感器的读数"));
        return;
    }
    emit calibrationValue(sensorCombo->currentIndex(), raws, valueLabel->property("value").toDouble());
}

void calibrationPanel::cancelClicked()
{
    // Only hides the panel; the stored reading and the chosen sensor stay.
    hide();
}

void calibrationPanel::showReading(int index, const std::vector<int32> &ADList, double value, const QString &text)
{
    QMutexLocker lock(&mutex);
    // A reading of a sensor other than the chosen one is dropped, so the label and its properties
    // describe the sensor in the combo box.
    if (index != sensorCombo->currentIndex())
        return;
    valueLabel->setProperty("ADList", QVariant::fromValue(ADList));
    valueLabel->setText(text);
    valueLabel->setProperty("value", value);
}

void calibrationPanel::forgetReading(int index)
{
    QMutexLocker lock(&mutex);
    if (index != sensorCombo->currentIndex())
        return;
    // An invalid QVariant removes the property. The label's text stays until the next reading.
    valueLabel->setProperty("ADList", QVariant());
    valueLabel->setProperty("value", QVariant());
}

void calibrationPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPalette background = palette();
    background.setBrush(QPalette::Window,
                        QPixmap(QStringLiteral(":/new/ProprietaryExp/specialUseExpSetBg1"))
                            .scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setPalette(background);
    sensorCombo->setMaximumHeight(height() / 9);
}
