// Shows the custom variables dialog with two listed sensor variables and
// three custom variables over a main window, grabs the screen into a PNG and
// checks that the dialog, its table and its list are drawn.
// Usage: acquisition_variableshot <png file>
#include "acquisition/customvariablebox.h"

#include "testing/kitenvironment.h"
#include "testing/screenshotchecks.h"
#include "testing/themedmainwindow.h"

#include "shell/base/sharedtables.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace {

// Raised by fail() and read once at the end of main, where any count above zero becomes status 1.
int g_failures = 0;

// Does not stop the run, so the later checks still report.
void fail(const char *what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++g_failures;
}

// The entries share sensor ID 30 and two decimals, and differ in what the caller passes. The
// formula is left empty except for a variable computed from others, such as T2 with "T*2".
sensorView entry(const char *varName, const char *name, int type, int channel, QColor color, const char *unit,
                 const char *formula = "")
{
    sensorView view;
    view.color = color;
    view.sensorInfo.sensorID = 30;
    view.variableInfo.varName = varName;
    view.variableInfo.name = name;
    view.variableInfo.type = type;
    view.variableInfo.channel = channel;
    view.variableInfo.unit = unit;
    view.variableInfo.decimalNum = 2;
    view.variableInfo.formula = formula;
    return view;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <png file>\n", argv[0]);
        return 2;
    }
    KitEnvironment environment;
    // The variableEditWidget constructor calls this too and then fills its unit box from
    // customUnitList.
    buildCustomUnitList();

    QWidget mainWindow;
    if (!showThemedMainWindow(mainWindow))
        return 3;

    customVariableBox box;
    QMap<int, QMap<int, sensorView>> map;
    // The outer key 0 holds the two sensor variables under their channel numbers, and 10000 holds
    // the three custom ones under negative keys. QMap keeps keys in ascending order, so -3, -2, -1
    // walks through T2, P1, C1. Their types 3, 4 and 5 are a formula, a plain variable and an
    // increment, as in the editor's type list.
    map[0].insert(1, entry("T", "温度", 1, 1, QColor(95, 186, 254), "℃"));
    map[0].insert(2, entry("F", "力", 1, 2, QColor(95, 186, 254), "N"));
    map[10000].insert(-3, entry("T2", "两倍温度", 3, 0, QColor(), "°C", "T*2"));
    map[10000].insert(-2, entry("P1", "压强", 4, 0, QColor(), "kPa"));
    map[10000].insert(-1, entry("C1", "计数", 5, 0, QColor(), "c"));
    box.sensorSortMap(map);
    box.move(100, 40);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return 3;
    const QImage shot = screenOnceDrawn(QString::fromLocal8Bit(argv[1]), &box, 32);
    if (shot.isNull())
        return 4;
    const QRect area = onScreen(&box);
    std::printf("dialog at %d,%d %dx%d\n", area.x(), area.y(), area.width(), area.height());
    // Size alone would accept a dialog lying outside the grabbed picture, so its centre must also
    // fall within the picture.
    if (area.width() < 300 || area.height() < 250 || !shot.rect().contains(area.center()))
        fail("the dialog is not on the screen");
    if (distinctColours(shot, area) < 32)
        fail("the dialog is blank");
    const QTableWidget *table = box.variableTable();
    // The count of 3 matches the entries put under key 10000. A wrong count already fails the
    // check, and the colours are then not counted.
    if (table->rowCount() != 3 || distinctColours(shot, onScreen(table)) < 16)
        fail("the table is blank");
    if (distinctColours(shot, onScreen(box.sensorVariableList())) < 16)
        fail("the list of sensor variables is blank");
    return g_failures ? 1 : 0;
}
