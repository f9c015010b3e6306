// Shows the trigger settings dialog with both groups checked on the X
// screen, grabs the screen into a PNG and checks that the title bar's
// colour is on it.
// Usage: acquisition_triggershot <png file>
#include "acquisition/TriggerConfigBox.h"
#include "testing/screenshotchecks.h"

#include "dialogs/maskwidget.h"
#include "testing/kitenvironment.h"

#include "shell/base/themecolors.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <png file>\n", argv[0]);
        return 2;
    }
    KitEnvironment kit;
    // As in the program: the overlay darkens a main window under the dialog.
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 1280, 800);
    mainWindow.setStyleSheet(QStringLiteral("background:#d8e0f0;"));
    mainWindow.show();
    MaskWidget::instance()->setMainWidget(&mainWindow);
    TriggerConfigBox box;
    RealSensorInfo temperature;
    temperature.deviceMac = "usb-1";
    temperature.channel = 1;
    temperature.name = "温度";
    temperature.varName = "T1";
    temperature.sensorID = 30;
    RealSensorInfo drops = temperature;
    drops.channel = 3;
    drops.varName = "Drop1";
    drops.sensorID = 96;
    box.loadDeviceVariables({temperature, drops});
    for (QGroupBox *group : box.findChildren<QGroupBox *>())
        group->setChecked(true);
    box.findChild<QLineEdit *>()->setText(QStringLiteral("25.5"));
    box.move(40, 40);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) {
        std::fprintf(stderr, "the dialog was not shown\n");
        return 1;
    }
    const QImage shot = screenOnceDrawn(QString::fromLocal8Bit(argv[1]), &box, 16);
    if (shot.isNull())
        return 1;
    const QColor title = themeColor(2);
    const QPoint inTitle = box.geometry().topLeft() + QPoint(box.width() / 2, 3);
    if (shot.pixelColor(inTitle) != title) {
        std::fprintf(stderr, "no title bar at %d,%d\n", inTitle.x(), inTitle.y());
        return 1;
    }
    return 0;
}
