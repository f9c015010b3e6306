// Shows the main window and, over it and its overlay, the question box, the
// curve editor with three curves (and in English, where a curve's name is
// longer than its cell), the high-speed channel choice and the role switch
// confirmation, and saves a screenshot of the whole screen for each.
// Usage: dialogscreens <screenshot folder>   (run in the program folder)
#include "charts/grapheditbox.h"
#include "charts/highspeedcollectionchannelselect.h"
#include "charts/itemdelegatecolumn2.h"
#include "dialogs/authenticationbox.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "shell/mainwindow.h"

#include "testing/dialogdriver.h"
#include "testing/screenshotchecks.h"
#include "testing/WaitUntil.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"
#include "shell/base/uifontfamily.h"
#include "testing/quietloggerlink.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <functional>

namespace {

QString g_folder;
int g_failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++g_failures;
}

// A point at the right edge of the screen, beside every dialog: the main
// window's colour there, darkened while the overlay covers it.
QPoint besideTheDialogs()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.width() - 20, screen.height() / 2};
}

int brightness(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

QRgb g_plain = 0; // the main window's colour there, alone on the screen
QRgb g_centre = 0; // and at the centre of the screen, where the dialogs stand

QPoint centre()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.width() / 2, screen.height() / 2};
}

// Saves the screen once the window system shows `drawn` (a window draws, and
// the overlay darkens the main window, a moment after they are shown, later
// on a busy machine); gives the picture.
QImage shoot(const QString &name, const std::function<bool(const QImage &)> &drawn)
{
    QImage screen;
    if (!waitUntil(
            [&] {
                screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
                return drawn(screen);
            },
            15000))
        fail(name + QStringLiteral(" was never drawn"));
    const QString file = QDir(g_folder).filePath(name + QStringLiteral(".png"));
    if (!screen.save(file))
        fail(QStringLiteral("cannot save ") + file);
    std::printf("shot %s\n", qPrintable(file));
    return screen;
}

// The dialog drawn at the centre of the screen, over the main window, which
// the overlay darkens.
void shootOver(const QString &name, const QWidget *dialog)
{
    shoot(name, [dialog](const QImage &screen) {
        return distinctColours(screen, onScreen(dialog)) > 16 && screen.pixel(centre()) != g_centre &&
               brightness(screen.pixel(besideTheDialogs())) * 100 < brightness(g_plain) * 80;
    });
}

void checkChineseFont(QWidget *dialog)
{
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QString family = QFontInfo(label->font()).family();
        if (family != uiFontFamily)
            fail(QStringLiteral("%1: \"%2\" drawn in %3, not %4")
                     .arg(dialog->objectName(), label->text(), family, uiFontFamily));
    }
}

lT_curveProerty curve(const QString &key, const QString &name, int colorKey, bool points, bool line, bool shown)
{
    lT_curveProerty record;
    record.curveKey = key;
    record.curveName = name;
    record.visible = shown;
    record.pointProerty.show = points;
    record.lineProerty.show = line;
    record.lineProerty.color = curveColorMap.value(colorKey);
    record.xName = QStringLiteral("时间");
    record.yName = name;
    return record;
}

loggerChannels logger(const char *id, const char *name, QList<std::pair<int, const char *>> sensors, int firstChannel)
{
    loggerChannels entry;
    entry.logger.deviceMac = id;
    entry.logger.deviceName = name;
    int virtualChannel = firstChannel;
    for (const auto &[channel, sensorName] : sensors) {
        RealSensorInfo sensor;
        sensor.channel = channel;
        sensor.virtualChannel = static_cast<uint32_t>(virtualChannel++);
        sensor.name = sensorName;
        entry.sensors.append(sensor);
    }
    return entry;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <screenshot folder>\n", argv[0]);
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    uiFontFamily = installedUiFontFamily(uiFontFamily);
    loadColorTheme(0);
    PtForPx scaling(&app);
    QApplication::setFont(QFont(uiFontFamily, 12));

    QuietLoggerLink link; // the window needs one for its set-up; these dialogs use none
    setLoggerLink(&link);
    MainWindow window;
    window.selectStartPage();
    window.enterMainWindows();
    if (!QTest::qWaitForWindowExposed(&window))
        fail(QStringLiteral("the main window was not shown"));
    const QImage alone = shoot(QStringLiteral("main-window"), [&](const QImage &screen) {
        return distinctColours(screen, onScreen(&window)) > 16;
    });
    g_plain = alone.pixel(besideTheDialogs());
    g_centre = alone.pixel(centre());

    DialogDriver driver(15000);
    driver.then(QStringLiteral("MyMessageBox"), [](QWidget *box) {
        checkChineseFont(box);
        shootOver(QStringLiteral("message-box"), box);
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    if (MyMessageBox::exec(nullptr, QStringLiteral("提示"), QStringLiteral("切换采集模式会清除数据"), 0, 1) != 1)
        fail(QStringLiteral("the question box did not answer OK"));

    {
        graphEditBox editor;
        editor.setCurveList({{"T1", "温度"}, {"P1", "压强"}, {"U1", "电压"}});
        editor.applyCurveProperties({curve("time_T1", "时间-温度", 2, true, true, true),
                                     curve("time_P1", "时间-压强", 3, true, false, true),
                                     curve("time_U1", "时间-电压", 4, false, true, false)});
        editor.move((window.width() - editor.width()) / 2, (window.height() - editor.height()) / 2);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            fail(QStringLiteral("the curve editor was not shown"));
        checkChineseFont(&editor);
        shootOver(QStringLiteral("curve-editor"), &editor);
        editor.close();
    }
    {
        // In English a name longer than its cell ends in an ellipsis (its
        // tool tip gives it whole); a short one shows whole.
        QTranslator english;
        if (!english.load(QStringLiteral("translations/QuorV12_en.qm")))
            fail(QStringLiteral("no English translation in the program folder"));
        QCoreApplication::installTranslator(&english);
        graphEditBox editor;
        editor.setCurveList({{"T1", "Temperature (digital)"}, {"F1", "Force"}});
        QList<lT_curveProerty> curves = {curve("time_T1", "Time-Temperature (digital) of the water bath", 2, true, true,
                                               true),
                                         curve("time_F1", "Time-Force", 3, true, false, true)};
        for (lT_curveProerty &c : curves)
            c.xName = QStringLiteral("Time");
        editor.applyCurveProperties(curves);
        editor.move((window.width() - editor.width()) / 2, (window.height() - editor.height()) / 2);
        editor.show();
        if (!QTest::qWaitForWindowExposed(&editor))
            fail(QStringLiteral("the English curve editor was not shown"));
        shoot(QStringLiteral("curve-editor-en"),
              [&](const QImage &screen) { return distinctColours(screen, onScreen(&editor)) > 16; });
        const QTableWidget *table = editor.findChild<QTableWidget *>();
        const auto shown = [table](int row) {
            QStyleOptionViewItem option;
            const QModelIndex index = table->model()->index(row, 1);
            option.rect = table->visualRect(index);
            return ItemDelegateColumn2::shownName(option, index);
        };
        if (!shown(0).endsWith(QChar(0x2026)) || shown(1) != QStringLiteral(" Time-Force"))
            fail(QStringLiteral("curve names shown as \"%1\" and \"%2\"").arg(shown(0), shown(1)));
        editor.close();
        QCoreApplication::removeTranslator(&english);
    }

    driver.then(QStringLiteral("highSpeedCollectionChannelSelect"), [](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>();
        qobject_cast<QCheckBox *>(list->itemWidget(list->item(0)))->click();
        qobject_cast<QCheckBox *>(list->itemWidget(list->item(2)))->click();
        checkChineseFont(dialog);
        shootOver(QStringLiteral("high-speed-channels"), dialog);
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    std::vector<int> channels;
    const QList<loggerChannels> loggers = {
        logger("AA:BB:CC:DD:EE:01", "XS-2301", {{1, "温度"}, {2, "压强"}, {3, "电压"}}, 1),
        logger("AA:BB:CC:DD:EE:02", "XS-2302", {{1, "电流"}}, 4),
    };
    if (!highSpeedCollectionChannelSelect::exec(nullptr, loggers, 2, channels) || channels != std::vector<int>{1, 3})
        fail(QStringLiteral("the high-speed choice did not give channels 1 and 3"));

    driver.then(QStringLiteral("AuthenticationBox"), [](QWidget *box) {
        checkChineseFont(box);
        shootOver(QStringLiteral("role-switch"), box);
        DialogDriver::pressButton(box, QStringLiteral("closeButton"));
    });
    AuthenticationBox::exec(nullptr);
    // The overlay gone with the last dialog.
    shoot(QStringLiteral("main-window-after"),
          [](const QImage &screen) { return screen.pixel(besideTheDialogs()) == g_plain; });

    if (!driver.finished())
        fail(QString::fromStdString(driver.report()));
    return g_failures == 0 ? 0 : 1;
}
