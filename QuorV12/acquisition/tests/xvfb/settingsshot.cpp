// Shows the sensor settings dialog for a temperature sensor (its general
// page) or for the cart's fan (its panel), grabs the screen into a PNG and
// checks that the dialog and its page are drawn.
// Usage: settings_shot <png file> general|fan
#include "acquisition/sensorsetbox.h"

#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"
#include "testing/themedmainwindow.h"

#include "Telvane.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>

namespace {

// The fan variant has an empty unit and no unit list, while the temperature variant's current unit
// "°C" stands third in its list, so that unit is not simply the first entry.
RealSensorInfo sensorFor(bool fan)
{
    RealSensorInfo s;
    s.deviceMac = "shot";
    s.deviceID = fan ? 1 : 41;
    s.channel = 1;
    s.virtualChannel = 1;
    s.sensorID = fan ? 306 : 30;
    s.name = fan ? "风扇" : "温度";
    s.unit = fan ? "" : "°C";
    s.unitList = fan ? std::vector<std::string>{} : std::vector<std::string>{"°F", "K", "°C"};
    s.varName = "T1";
    sensorParam range;
    range.lowReal = -20;
    range.highReal = 120;
    range.decimal = 2;
    s.sensorParamList = {range, range};
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // With any argument count other than one file and one kind, the kind stays empty and matches
    // neither word, so the single test below also refuses a wrong count. argv[1] is therefore read
    // further down only when it exists.
    const QString kind = argc == 3 ? QString::fromLatin1(argv[2]) : QString();
    if (kind != QLatin1String("general") && kind != QLatin1String("fan")) {
        std::fprintf(stderr, "usage: %s <png file> general|fan\n", argv[0]);
        return 2;
    }
    IsolatedFolders folders;
    KitEnvironment environment;
    Telvane::getDataLoggerCommunication();

    // The main window the dialog darkens while it is shown.
    QWidget mainWindow;
    if (!showThemedMainWindow(mainWindow))
        return 3;

    sensorSetBox box;
    box.setSensor(sensorFor(kind == QLatin1String("fan")), -1);
    // Centres the dialog on a 1280x800 screen: a width of 600 gives x = (1280 - 600) / 2 = 340.
    box.move((1280 - box.width()) / 2, (800 - box.height()) / 2);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return 3;
    const QImage shot = screenOnceDrawn(QString::fromLocal8Bit(argv[1]), &box, 32);
    if (shot.isNull())
        return 4;
    int failures = 0;
    // A failed check is counted and the run goes on, so one run reports all the checks that fail
    // and then ends with 1. The other statuses leave at once: 2 for wrong arguments, 3 for a
    // window that was not shown, 4 for no picture.
    const auto fail = [&](const char *what) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    };
    const QRect area = onScreen(&box);
    std::printf("dialog at %d,%d %dx%d\n", area.x(), area.y(), area.width(), area.height());
    if (area.width() < 300 || area.height() < 200)
        fail("the dialog is too small");
    if (distinctColours(shot, area) < 32)
        fail("the dialog is blank");
    const auto *pages = box.findChild<QStackedWidget *>(QStringLiteral("pages"));
    const int expected = kind == QLatin1String("fan") ? sensorSetBox::FanPage : sensorSetBox::GeneralPage;
    if (pages->currentIndex() != expected)
        fail("the dialog shows another page");
    // The page is measured apart from the dialog, because a drawn frame and title around an empty
    // page could reach the dialog's 32 colours by themselves.
    if (distinctColours(shot, onScreen(pages->currentWidget())) < 16)
        fail("the page is blank");
    box.close();
    Telvane::releaseDataLoggerCommunication();
    return failures ? 1 : 0;
}
