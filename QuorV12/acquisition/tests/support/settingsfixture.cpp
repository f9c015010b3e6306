#include "settingsfixture.h"

#include "dialogdriver.h"

#include <QAbstractButton>
#include <QListView>
#include <QRegularExpression>

void SettingsFixture::TearDown()
{
    box.reset();
    TreeFixture::TearDown();
}

sensorSetBox *SettingsFixture::open(const RealSensorInfo &sensor, int decimals)
{
    box = std::make_unique<sensorSetBox>();
    box->setSensor(sensor, decimals);
    DialogDriver::deliverPosted();
    return box.get();
}

void SettingsFixture::click(const char *name)
{
    if (auto *button = child<QAbstractButton>(name))
        button->click();
    DialogDriver::deliverPosted();
}

QStringList SettingsFixture::requestsSince(qint64 start)
{
    static const QRegularExpression time(QStringLiteral("^(\\d+) "));
    QStringList timed;
    for (const QString &request : takeRequests()) {
        const auto match = time.match(request);
        timed << QString::number(match.captured(1).toLongLong() - start) + request.mid(match.capturedLength() - 1);
    }
    return timed;
}

bool SettingsFixture::rowEnabled(int row) const
{
    const auto *list = child<QListView>("pageList");
    return list->model()->flags(list->model()->index(row, 0)) & Qt::ItemIsEnabled;
}

void SettingsFixture::connectLogger(const char *mac, int model)
{
    facade->setCommType(CONNECTTYPE_USB);
    const DataLoggerInfo connected = logger(mac, CONNECTTYPE_USB, 2, model);
    usb->connected.append(connected);
    reportStatus(connected);
    takeRequests();
}
