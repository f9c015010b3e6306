// Shows the device tree with two loggers and their sensors, the data table
// with a few samples and the check-list drop-down, opens the drop-down,
// grabs the screen into a PNG and checks that the rows and the pop-up are
// on it.
// Usage: dialogs_kitshot <png file>
#include "dialogs/customdropdown/popupwidget.h"
#include "dialogs/customdropdown/qcustomdropdownlist.h"
#include "dialogs/tablewidgetex/qtablewidgetex.h"
#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"
#include "testing/screenshotchecks.h"

#include "testing/kitenvironment.h"

#include "shell/base/themecolors.h"

#include "DataLoggerTypes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QListView>
#include <QStandardItem>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// A failed check is counted and the run goes on, so one run reports all that is wrong with the
// picture. The count becomes exit code 1; the codes 2, 3 and 4 stand for wrong usage, a window
// that did not appear and a missing screenshot.
int g_failures = 0;

void fail(const char *what)
{
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++g_failures;
}

// Pixels of that colour inside the rectangle.
int count(const QImage &image, const QRect &area, const QColor &colour)
{
    int found = 0;
    // Clipped to the image, so no pixel outside it is read. If the area misses the image
    // altogether, the rectangle is empty, the loops do not run and the result is 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            found += image.pixelColor(x, y) == colour;
    return found;
}

// The key given here is also the one setItemChecked() takes further down.
sensorView variable(const char *key, const char *name, int channel, QColor colour)
{
    sensorView view;
    view.color = colour;
    view.variableInfo.varName = key;
    view.variableInfo.name = name;
    view.variableInfo.channel = channel;
    view.variableInfo.type = 1;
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
    // Declared after the application and before the window, so it is there for every widget and is
    // destroyed after them.
    KitEnvironment environment;

    QWidget window;
    window.setWindowTitle(QStringLiteral("kitshot"));
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, themeColor(0));
    window.setPalette(palette);
    auto *layout = new QHBoxLayout(&window);

    // Created without a parent; adding it to the layout below makes the window its owner. The
    // table and the drop-down are handled the same way, so nothing is deleted by hand.
    auto *tree = new TreeWidgetEx::QTreeWidgetEx;
    tree->setRowHeight(80);
    tree->setHeaderText(QStringLiteral("已连接设备(2)"));
    tree->setHeaderHeight(60);
    tree->setDeviceBackground(themeColor(4));
    tree->setSensorBackground(themeColor(5));
    tree->setFixedWidth(380);
    // Two loggers with three and two sensors. The checks on the picture count on 2 device rows and
    // 5 sensor rows, and look for each accent colour, so a change here has to be carried over to
    // them.
    const struct
    {
        const char *key;
        const char *name;
        QColor accent;
        bool connected;
        QList<const char *> sensors;
    } loggers[] = {
        {"A1", "数据采集器 A1", QColor(46, 204, 113), true, {"温度", "压强", "电压"}},
        {"B2", "数据采集器 B2", QColor(231, 76, 60), false, {"电流", "光照"}},
    };
    double value = 21.5;
    for (const auto &logger : loggers) {
        QStandardItem *device = tree->addDeviceItem(QString::fromUtf8(logger.name), QString::fromLatin1(logger.key));
        device->setData(logger.connected, TreeWidgetEx::ConnectedRole);
        device->setData(logger.accent, TreeWidgetEx::AccentColorRole);
        int channel = 0;
        for (const char *sensor : logger.sensors) {
            RealSensorInfo info;
            // Raised before use, so channels start at 1 and the keys run A1.1, A1.2, A1.3, then
            // B2.1 and B2.2.
            ++channel;
            QStandardItem *row = tree->addSensorItem(device, channel, QString::fromUtf8(sensor), 2,
                                                     QStringLiteral("°C"),
                                                     QStringLiteral("%1.%2").arg(logger.key).arg(channel),
                                                     QVariant::fromValue(info));
            row->setData(value, TreeWidgetEx::ValueRole);
            value += 13.37;
        }
    }
    // Sensor rows under a collapsed device are not painted, and the check on their background
    // would fail.
    tree->expandAll();
    layout->addWidget(tree);

    // The table as the collection page shows it, on the page's background.
    auto *table = new TableWidgetEx::QTableWidgetEx;
    table->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    table->addColumn(QStringLiteral("序号"), QStringLiteral("index"), true);
    table->addColumn(QStringLiteral("时间 [s]"), QStringLiteral("time"), true);
    for (const char *key : {"T1", "P1"}) {
        varNameInfo info;
        info.varName = key;
        info.decimalNum = 2;
        table->addColumn(QString::fromLatin1(key), QString::fromLatin1(key), true, QVariant::fromValue(info));
    }
    // Eight times from 0 to 3.5 s, each with a value for T1 and one for P1. With the index and
    // time columns that makes the 8 rows of 4 cells the check on the table reckons with.
    for (int sample = 0; sample < 8; ++sample) {
        table->appendRowValues(sample * 0.5, 1, QStringLiteral("T1"), 20 + sample * 0.25);
        table->appendRowValues(sample * 0.5, 1, QStringLiteral("P1"), 101.3 - sample * 0.1);
    }
    table->setRowHeight(60);
    table->setColumnWidth(120);
    layout->addWidget(table, 1);

    // The drop-down at the right, its pop-up growing under it.
    auto *column = new QVBoxLayout;
    auto *dropDown = new CustomDropDown::QCustomDropDownList(0);
    dropDown->setFixedSize(200, 73);
    dropDown->setItems({variable("T1", "温度", 1, Qt::red), variable("P1", "压强", 2, Qt::yellow),
                        variable("U1", "电压", 3, Qt::cyan), variable("I1", "电流", 4, Qt::magenta)});
    dropDown->setItemChecked(QStringLiteral("P1"), false);
    column->addWidget(dropDown);
    column->addStretch(1);
    layout->addLayout(column);

    window.resize(1080, 760);
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;

    // Open the drop-down and wait until its pop-up has grown.
    QTest::mousePress(dropDown, Qt::LeftButton, {}, QPoint(50, 30));
    CustomDropDown::popupWidget *popup = dropDown->popup();
    // The full height is one 73 px row, the drop-down's own height, for each of its four items:
    // 292 px. Adding an item changes it.
    const QSize grown(358, 73 * 4);
    // A pop-up that stays small is noted as a failure, but the picture is still taken and shows
    // how far it got.
    if (!QTest::qWaitFor([&] { return popup->size() == grown; }, 5000))
        fail("the pop-up did not grow");

    const QImage shot = screenOnceDrawn(QString::fromLocal8Bit(argv[1]), popup, 16);
    if (shot.isNull())
        return 4;
    // The picture is of the screen and the pop-up is placed in it too, so the areas are taken in
    // global coordinates and not in those of the window.
    const QRect treeArea(tree->mapToGlobal(QPoint(0, 0)), tree->size());
    const QRect popupArea(popup->mapToGlobal(QPoint(0, 0)), popup->size());
    const QRect tableArea(table->mapToGlobal(QPoint(0, 0)), table->size());
    std::printf("tree at %d,%d %dx%d, pop-up at %d,%d %dx%d\n", treeArea.x(), treeArea.y(), treeArea.width(),
                treeArea.height(), popupArea.x(), popupArea.y(), popupArea.width(), popupArea.height());
    if (!popup->isVisible())
        fail("the pop-up is hidden");
    // Asks for 300 x 40 px of background per row, out of 380 x 80. The rest is left to the text,
    // the triangle, the bar and the button, so small changes of layout do not matter.
    if (count(shot, treeArea, themeColor(4)) < 2 * 300 * 40)
        fail("the two logger rows are not on the screen");
    if (count(shot, treeArea, themeColor(5)) < 5 * 300 * 40)
        fail("the five sensor rows are not on the screen");
    for (const auto &logger : loggers) {
        // A few dozen pixels are enough, because the bar is a narrow strip.
        if (count(shot, treeArea, logger.accent) < 40)
            fail("a logger's bar is not on the screen");
    }
    if (count(shot, tableArea, QColor(0x3F, 0x4D, 0x9B)) < tableArea.width() * 60)
        fail("the table's header is not on the screen");
    // The top 90 px are left out so that white in the header does not count. What remains must
    // have 8 x 4 x 20 = 640 white pixels, 20 for each cell.
    if (count(shot, tableArea.adjusted(0, 90, 0, 0), Qt::white) < 8 * 4 * 20)
        fail("the table's cells are not on the screen");
    // A third of the fully grown pop-up, 358 x 292 / 3, is about 34,800 pixels; text and check
    // buttons may cover the rest.
    if (count(shot, popupArea, themeColor(5)) < popupArea.width() * popupArea.height() / 3)
        fail("the pop-up's rows are not on the screen");
    if (count(shot, popupArea, themeColor(11)) < 200)
        fail("the pop-up shows no text or check buttons");
    return g_failures ? 1 : 0;
}
