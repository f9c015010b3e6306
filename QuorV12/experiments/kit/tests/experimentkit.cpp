// The experiment kit's rules without the logger link: decimals, rounding and
// shown numbers, the sensor slots, the sample slots of a run, the window's
// minimum size and the fonts' scale down to the smallest body size, the
// logger status set, the button icons and disabled looks, texts too small or
// too faint on what is painted behind them, pictures that do not load, the
// title bar's names and title, the widening axes and the screenshot files.
#include "experiments/kit/experimentscreenshot.h"
#include "experiments/kit/experimenttitlebar.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/headersections.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorslots.h"
#include "experiments/kit/sensorvalues.h"
#include "dialogs/tablewidgetex/headerviewex.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/layoutchecks.h"
#include "testing/manualclock.h"
#include "testing/programtranslation.h"

#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

RealSensorInfo sensorWithDecimals(std::vector<int> decimals)
{
    RealSensorInfo sensor;
    for (int d : decimals) {
        sensorParam range;
        range.decimal = d;
        sensor.sensorParamList.push_back(range);
    }
    return sensor;
}

TEST(ExperimentKit, DecimalsAndShownNumbersInTheProgramsLocale)
{
    EXPECT_EQ(sensorDecimals(sensorWithDecimals({})), 2);
    EXPECT_EQ(sensorDecimals(sensorWithDecimals({1, 3})), 1);
    EXPECT_EQ(sensorDecimals(sensorWithDecimals({0})), 0);

    // Each as the window shows it, read back as the number shown.
    struct Case
    {
        QLocale::Language language;
        double value;
        int decimals;
        const char *shown;
        double read;
    };
    const Case cases[] = {
        {QLocale::C, 25.0, 1, "25.0", 25},
        {QLocale::C, -0.256, 2, "-0.26", -0.26},
        {QLocale::German, 25.04, 1, "25,0", 25},
        {QLocale::German, 1234.5, 0, "1235", 1235}, // "1.235" would read as no number
        {QLocale::English, 1234.5, 1, "1234.5", 1234.5},
    };
    const QLocale previous;
    for (const Case &c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(shownNumber(c.value, c.decimals), QString::fromLatin1(c.shown)) << c.value;
        EXPECT_EQ(typedNumberOrNone(shownNumber(c.value, c.decimals)), c.read) << c.value;
    }
    QLocale::setDefault(previous);
}

TEST(ExperimentKit, RoundingToTheShownDecimalsTakesHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        int decimals;
        double rounded;
        const char *shown;
    };
    const Case cases[] = {
        {1.23456, 2, 1.23, "1.23"}, {-1.23456, 2, -1.23, "-1.23"}, {0.25, 1, 0.3, "0.3"},  {-0.25, 1, -0.3, "-0.3"},
        {2.5, 0, 3, "3"},           {101.325, 1, 101.3, "101.3"},  {-0.004, 2, 0, "0.00"}, {7, 3, 7, "7.000"},
    };
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    for (const Case &c : cases) {
        const double rounded = roundedToDecimals(c.value, c.decimals);
        EXPECT_DOUBLE_EQ(rounded, c.rounded) << c.value << " at " << c.decimals;
        EXPECT_EQ(shownNumber(rounded, c.decimals), QLatin1String(c.shown)) << c.value;
    }
    QLocale::setDefault(previous);
}

TEST(ExperimentKit, SensorsKeepTheirSlotsAndWaitingOnesFillTheFreeOnesInTheSameReport)
{
    // Sensors by variable name, pressure (1) unless the name starts with 't'
    // (a temperature sensor the slots do not take); slots as names, "" empty.
    const auto report = [](std::initializer_list<const char *> names) {
        std::map<int32_t, RealSensorInfo> sensors;
        int channel = 0;
        for (const char *name : names) {
            RealSensorInfo s;
            s.varName = name;
            s.channel = ++channel;
            s.virtualChannel = uint32_t(channel);
            s.sensorID = name[0] == 't' ? 30 : 1;
            sensors[channel] = s;
        }
        return sensors;
    };
    struct Case
    {
        const char *name;
        std::vector<const char *> before;
        std::initializer_list<const char *> reported;
        std::vector<const char *> after;
        std::vector<size_t> changed;
    };
    const Case cases[] = {
        {"first report", {"", "", ""}, {"A", "t1", "B", "C", "D"}, {"A", "B", "C"}, {0, 1, 2}},
        {"all kept, a fourth waits", {"A", "B", "C"}, {"D", "C", "B", "A"}, {"A", "B", "C"}, {}},
        {"a waiting one takes the slot freed", {"A", "B", "C"}, {"B", "D", "C"}, {"D", "B", "C"}, {0}},
        {"a complete change fills from the first slot", {"A", "B", "C"}, {"X", "Y"}, {"X", "Y", ""}, {0, 1, 2}},
        {"kept where they are", {"A", "", "C"}, {"C", "A"}, {"A", "", "C"}, {}},
        {"a newcomer into the empty slot", {"A", "", "C"}, {"C", "N", "A"}, {"A", "N", "C"}, {1}},
        {"only accepted sensors", {"A", "", ""}, {"t1", "t2"}, {"", "", ""}, {0}},
        {"one slot a variable", {"", "", ""}, {"E", "E"}, {"E", "", ""}, {0}},
        {"nothing reported", {"A", "B", ""}, {}, {"", "", ""}, {0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::optional<RealSensorInfo>> places;
        for (const char *name : c.before) {
            if (*name) {
                RealSensorInfo held;
                held.varName = name;
                held.virtualChannel = 99; // the record of an earlier report
                places.emplace_back(held);
            } else {
                places.emplace_back();
            }
        }
        const std::map<int32_t, RealSensorInfo> sensors = report(c.reported);
        const std::vector<size_t> changed =
            placeSensors(places, sensors, [](const RealSensorInfo &s) { return s.sensorID == 1; });
        EXPECT_EQ(changed, c.changed);
        ASSERT_EQ(places.size(), c.after.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i] ? places[i]->varName : std::string(), c.after[i]) << "slot " << i;
            // A slot holds the report's own record of its sensor.
            if (places[i]) {
                EXPECT_NE(places[i]->virtualChannel, 99u) << "slot " << i;
            }
        }
    }
}

TEST(ExperimentKit, ASampleIndexIsASlotOnlyWithinTheRun)
{
    struct Case
    {
        int64_t index;
        int64_t runLength;
        int64_t lastSlot;
        std::optional<int> slot;
    };
    const Case cases[] = {
        {0, 26, -1, 0},           {25, 26, 24, 25},       {26, 26, 25, std::nullopt},
        {-1, 26, -1, std::nullopt}, {9999, 0, -1, 9999},  {10000, 0, -1, std::nullopt},
        {10030, 0, 30, 10030},    {10031, 0, 30, std::nullopt}, {int64_t(1) << 40, 0, 5, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sampleSlot(c.index, c.runLength, c.lastSlot), c.slot) << c.index << " of " << c.runLength;
}

TEST(ExperimentKit, MinimumSizeIsTheStandardOrASmallerWorkArea)
{
    EXPECT_EQ(experimentMinimumSize(QSize(1000, 700)), QSize(1000, 700));
    EXPECT_EQ(experimentMinimumSize(QSize(1920, 1040)), QSize(1024, 768));
    EXPECT_EQ(experimentMinimumSize(QSize(1280, 720)), QSize(1280, 720));
    EXPECT_EQ(experimentMinimumSize(QSize(1024, 768)), QSize(1024, 768));
}

TEST(ExperimentKit, FontsShrinkWithAWorkAreaLowerThanTheDesignsNeverGrowing)
{
    const struct
    {
        QSize workArea;
        double scale;
    } cases[] = {
        {QSize(1920, 1080), 1.0}, {QSize(1366, 768), 768 / 1080.0}, {QSize(1280, 720), 720 / 1080.0},
        {QSize(2560, 1440), 1.0}, {QSize(), 1.0}, // no screen: the design
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(experimentFontScale(c.workArea), c.scale) << c.workArea.height();
}

constexpr char kTwoScreensVariable[] = "EXPERIMENT_KIT_TWO_SCREENS";

// Runs only as the child of the next test, on a large primary screen beside
// a projector's 1280 x 720: the window the pupil works in lies on the
// projector, and the experiment window it opens is made for the projector.
TEST(ExperimentKitOnTwoScreens, ANewWindowIsMadeForTheScreenOfTheActiveWindow)
{
    if (!qEnvironmentVariableIsSet(kTwoScreensVariable))
        GTEST_SKIP() << "child run only";
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QWidget working;
    working.setGeometry(QRect(1930, 10, 800, 600));
    working.show();
    QApplication::setActiveWindow(&working);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&working));
    EXPECT_EQ(experimentMinimumSize(), QSize(1280, 720));
    EXPECT_EQ(experimentPoints(30), int(scaledBodyPoints(30, 720 / 1080.0)));
}

TEST(ExperimentKit, ANewWindowIsMadeForTheProjectorThePupilWorksOn)
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens":[{"name":"laptop","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"dpr":1},)"
               R"({"name":"projector","x":1920,"y":0,"width":1280,"height":720,"logicalDpi":96,"dpr":1}]})");
    file.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QString::fromLatin1(kTwoScreensVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ExperimentKitOnTwoScreens.*")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

TEST(ExperimentKit, TypeShrinksNoFurtherThanTheSmallestBodySize)
{
    const struct
    {
        double design;
        double scale;
        double points;
    } cases[] = {
        {18, 768 / 1080.0, 12.8},  // shrunk in proportion
        {14, 768 / 1080.0, 10},    // 9.96: held at the smallest body size
        {12, 900 / 1100.0, 10},    // a cart window's scale
        {8, 1.0, 10},              // a design below it is raised
        {40, 1.0, 40},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(scaledBodyPoints(c.design, c.scale), c.points, 1e-9) << c.design << " x " << c.scale;
    EXPECT_EQ(kSmallestBodyPoints, 10);
}

// A widget that paints its text itself, in its font (a dial's scale).
class PaintedText : public QWidget
{
public:
    PaintedText(const QString &text, const QFont &font, QWidget *parent) : QWidget(parent), text(text)
    {
        setFont(font);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignCenter, text);
    }

private:
    QString text;
};

// The texts drawn below a size are found in every form a window draws them:
// a label, a part of a rich text, a table cell in a font of its own, a
// plot's tick labels, a widget's own painting; those at the size or above
// are not.
TEST(ExperimentKit, TextsBelowTheSmallestBodySizeAreFoundWhereverTheyAreDrawn)
{
    KitEnvironment kit;
    const auto sized = [](double points) {
        QFont font(uiFontFamily);
        font.setPointSizeF(points);
        return font;
    };
    const int minimum = QFontInfo(sized(kSmallestBodyPoints)).pixelSize();
    QWidget window;
    window.resize(600, 400);
    auto *small = new QLabel(QStringLiteral("Found by the fit"), &window);
    small->setObjectName(QStringLiteral("small"));
    small->setFont(sized(7));
    small->setGeometry(0, 0, 200, 30);
    auto *body = new QLabel(QStringLiteral("Band spacing"), &window);
    body->setObjectName(QStringLiteral("body"));
    body->setFont(sized(kSmallestBodyPoints));
    body->setGeometry(0, 40, 200, 30);
    auto *rich = new QLabel(QStringLiteral("F<span style='font-size:6pt'>11</span> (N)"), &window);
    rich->setObjectName(QStringLiteral("rich"));
    rich->setFont(sized(12));
    rich->setGeometry(0, 80, 200, 30);
    auto *table = new QTableWidget(1, 2, &window);
    table->setObjectName(QStringLiteral("table"));
    table->setFont(sized(12));
    table->horizontalHeader()->setFont(sized(12));
    table->setGeometry(0, 120, 300, 100);
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0.10")));
    auto *own = new QTableWidgetItem(QStringLiteral("0.20"));
    own->setFont(sized(8));
    table->setItem(0, 1, own);
    auto *plot = new QCustomPlot(&window);
    plot->setObjectName(QStringLiteral("plot"));
    plot->setGeometry(300, 0, 300, 300);
    plot->xAxis->setTickLabelFont(sized(8));
    plot->yAxis->setTickLabelFont(sized(12));
    plot->xAxis->setLabelFont(sized(12));
    plot->yAxis->setLabelFont(sized(12));
    auto *painted = new PaintedText(QStringLiteral("0.0°"), sized(8), &window);
    painted->setObjectName(QStringLiteral("painted"));
    painted->setGeometry(0, 230, 100, 30);
    auto *paintedBody = new PaintedText(QStringLiteral("45°"), sized(kSmallestBodyPoints), &window);
    paintedBody->setObjectName(QStringLiteral("paintedBody"));
    paintedBody->setGeometry(0, 270, 100, 30);
    window.show();
    plot->replot();

    QStringList found = smallTexts(&window, minimum);
    for (QString &line : found)
        line = line.section(QLatin1Char(' '), 0, 0);
    found.removeDuplicates(); // a cell's runs
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("painted"), QStringLiteral("plot"), QStringLiteral("rich"),
                                  QStringLiteral("small"), QStringLiteral("table")}))
        << smallTexts(&window, minimum).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(smallTexts(&window, minimum).filter(QStringLiteral("cell 0,1")).size() == 1);
}

// A text in a family the system lacks is drawn in another face than the
// interface's: found on a label and in a widget's own painting, not in the
// interface's family.
TEST(ExperimentKit, TextsInAnotherFaceThanTheInterfacesAreFound)
{
    KitEnvironment kit;
    QWidget window;
    window.resize(300, 200);
    const QString missing = QStringLiteral("No Such Family Here");
    ASSERT_NE(QFontInfo(QFont(missing)).family(), QFontInfo(QFont(uiFontFamily)).family());
    auto *other = new QLabel(QStringLiteral("Cart mass"), &window);
    other->setObjectName(QStringLiteral("other"));
    other->setFont(QFont(missing, 12));
    other->setGeometry(0, 0, 200, 30);
    auto *own = new QLabel(QStringLiteral("Cart mass"), &window);
    own->setObjectName(QStringLiteral("own"));
    own->setFont(QFont(uiFontFamily, 12));
    own->setGeometry(0, 40, 200, 30);
    auto *dial = new PaintedText(QStringLiteral("90°"), QFont(missing, 18), &window);
    dial->setObjectName(QStringLiteral("dial"));
    dial->setGeometry(0, 80, 200, 40);
    window.show();

    QStringList found = textsInOtherFaces(&window, uiFontFamily);
    for (QString &line : found)
        line = line.section(QLatin1Char(' '), 0, 0);
    found.removeDuplicates();
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("dial"), QStringLiteral("other")}))
        << textsInOtherFaces(&window, uiFontFamily).join(QLatin1Char('\n')).toStdString();
}

// A button whose icon names a picture that does not load, or one that draws
// nothing, shows an empty square: it is found, as is a style sheet naming a
// picture that does not load; a picture that draws, or no picture given, is
// not.
TEST(ExperimentKit, PicturesThatDoNotLoadAreFound)
{
    KitEnvironment kit;
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString drawn = folder.filePath(QStringLiteral("drawn.png"));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(drawn));
    const QString clear = folder.filePath(QStringLiteral("clear.png"));
    picture.fill(Qt::transparent);
    ASSERT_TRUE(picture.save(clear));
    const QString lost = folder.filePath(QStringLiteral("lost"));
    const struct
    {
        const char *name;
        QString icon;       // empty: none given
        QString styleSheet; // empty: none
        bool found;
    } cases[] = {
        {"drawn", drawn, {}, false},
        {"none", {}, {}, false},
        {"lostIcon", lost, {}, true},
        {"clearIcon", clear, {}, true},
        {"lostResource", QStringLiteral(":/new/prefix1/none"), {}, true},
        {"drawnSheet", {}, QStringLiteral("QToolButton{border-image:url(%1);}").arg(drawn), false},
        {"lostSheet", {}, QStringLiteral("QToolButton{image: url(\"%1\");}").arg(lost), true},
    };
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    for (const auto &c : cases) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(c.name));
        button->setAccessibleName(QLatin1String(c.name));
        if (!c.icon.isEmpty())
            button->setIcon(QIcon(c.icon));
        button->setStyleSheet(c.styleSheet);
        column->addWidget(button);
    }
    window.show();
    QStringList found = missingPictures(&window);
    for (QString &line : found)
        line = line.section(QLatin1Char(' '), 0, 0);
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("clearIcon"), QStringLiteral("lostIcon"),
                                  QStringLiteral("lostResource"), QStringLiteral("lostSheet")}))
        << missingPictures(&window).join(QLatin1Char('\n')).toStdString();
}

// A text a widget paints beyond its edge is cut; a header's text that the
// edge of its viewport cuts where the table scrolls is only out of sight.
TEST(ExperimentKit, PaintedTextsCutByTheirWidgetAreFoundThoseScrolledOutOfSightAreNot)
{
    KitEnvironment kit;
    QWidget window;
    window.resize(600, 300);
    QFont font(uiFontFamily);
    font.setPointSize(kSmallestBodyPoints);
    auto *narrow = new PaintedText(QStringLiteral("时间-电压"), font, &window);
    narrow->setObjectName(QStringLiteral("narrow"));
    narrow->setGeometry(0, 0, 20, 30);
    auto *table = new QTableWidget(3, 10, &window);
    table->setObjectName(QStringLiteral("table"));
    table->setGeometry(100, 0, 350, 200);
    // The data table's header draws its texts without a clip.
    table->setHorizontalHeader(new TableWidgetEx::headerViewEx(Qt::Horizontal, table));
    for (int column = 0; column < 10; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(QStringLiteral("Column %1").arg(column)));
    table->horizontalHeader()->setDefaultSectionSize(90);
    window.show();
    ASSERT_GT(table->horizontalScrollBar()->maximum(), 0);

    const QStringList cut = cutPaintedTexts(&window);
    ASSERT_EQ(cut.size(), 1) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut.first().startsWith(QStringLiteral("narrow paints"))) << cut.first().toStdString();
}

// A caption over a painted background (a transparent button on a picture,
// as the primary windows draw their hill) is measured against what is
// painted behind it, disabled too: a pale caption on the light green is
// found, the kit's disabled grey and a black caption are not.
TEST(ExperimentKit, ACaptionIsReadAgainstWhatIsPaintedBehindIt)
{
    KitEnvironment kit;
    QWidget window;
    window.resize(480, 120);
    QImage hill(window.size(), QImage::Format_RGB32);
    QPainter painter(&hill);
    QLinearGradient green(0, 0, 0, hill.height());
    green.setColorAt(0, QColor(0xAC, 0xD4, 0x8A));
    green.setColorAt(1, QColor(0xA6, 0xD3, 0x76));
    painter.fillRect(hill.rect(), green);
    painter.end();
    QPalette background = window.palette();
    background.setBrush(QPalette::Window, QPixmap::fromImage(hill));
    window.setPalette(background);
    window.setAutoFillBackground(true);
    const QFont font(uiFontFamily, 20);
    const auto place = [&](QToolButton *button, const char *name, int x) {
        button->setParent(&window);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 10, 150, 100);
        button->setEnabled(false);
    };
    auto *pale = new QToolButton;
    pale->setText(QStringLiteral("Start"));
    pale->setFont(font);
    pale->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;color:#000000;}"
                                       "QToolButton:disabled{color:#C9DDBE;}"));
    place(pale, "pale", 0);
    auto *kitGrey = new QToolButton;
    makeToolButton(kitGrey, QStringLiteral("Stop"), font, "none");
    place(kitGrey, "kitGrey", 160);
    auto *black = new QToolButton;
    makeToolButton(black, QStringLiteral("Clear"), font, "none");
    place(black, "black", 320);
    black->setEnabled(true);
    window.show();

    const QStringList faint = textsFaintOnWhatIsBehind(&window, 2.0, 1.8);
    ASSERT_EQ(faint.size(), 1) << faint.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faint.first().startsWith(QStringLiteral("pale "))) << faint.first().toStdString();
    EXPECT_EQ(pale->text(), QStringLiteral("Start")); // the text is back
}

// A window with a disabled command button of the kit (its captions grey
// while disabled) and one whose style sheet fixes its caption's colour.
TEST(ExperimentKit, ADisabledButtonOfTheKitLooksDisabled)
{
    KitEnvironment kit;
    QWidget window;
    window.resize(300, 120);
    auto *command = new QToolButton(&window);
    makeCommandButton(command, QStringLiteral("开始"), QFont(uiFontFamily, 16), "start", "startDisabled");
    command->setGeometry(0, 0, 140, 100);
    auto *fixed = new QToolButton(&window);
    fixed->setText(QStringLiteral("停止"));
    fixed->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;color:#789CFF;}"));
    fixed->setGeometry(150, 0, 140, 100);
    fixed->setEnabled(false);
    window.show();
    EXPECT_FALSE(command->isEnabled());
    const QStringList alike = buttonsLookingEnabledWhenDisabled(&window);
    ASSERT_EQ(alike.size(), 1) << alike.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(alike.first().contains(QStringLiteral("停止")));

    // The same colour, with the kit's disabled look over it.
    fixed->setStyleSheet(buttonSheet("QToolButton", QStringLiteral("border:none;background:transparent;color:#789CFF;")));
    EXPECT_TRUE(buttonsLookingEnabledWhenDisabled(&window).isEmpty());
    EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(fixed->isEnabled());
}

TEST(ExperimentKit, TitleBarButtonsAreNamedForWhatTheyDo)
{
    KitEnvironment kit;
    const std::pair<titleBarAction, const char *> names[] = {{titleBarAction::backToList, "返回实验列表"},
                                                             {titleBarAction::introduction, "实验介绍"},
                                                             {titleBarAction::screenshot, "保存截图"},
                                                             {titleBarAction::loggerLink, "数据采集器未连接"},
                                                             {titleBarAction::enterExperiment, "进入实验"}};
    for (const auto &[action, name] : names) {
        QToolButton button;
        makeTitleBarButton(&button, QStringLiteral(":/none"), action);
        EXPECT_EQ(button.accessibleName(), QString::fromUtf8(name));
        EXPECT_TRUE(button.text().isEmpty());
    }
}

// A window's logger button tells a screen reader what its icon shows, in
// the interface's language: none linked as it is made, then each state the
// window shows, its picture and its name together.
TEST(ExperimentKit, TheLoggerButtonSaysWhetherALoggerIsLinked)
{
    KitEnvironment kit;
    const loggerLinkIcons icons{QStringLiteral(":/new/ProprietaryExp/sIcon"),
                                QStringLiteral(":/new/ProprietaryExp/specialUseExpSetBg1")};
    const auto picture = [](const QIcon &icon) { return icon.pixmap(32).toImage(); };
    ASSERT_NE(picture(QIcon(icons.linked)), picture(QIcon(icons.unlinked)));
    const struct
    {
        const char *language; // of the translation installed, none for Chinese
        const char *unlinked;
        const char *linked;
    } languages[] = {
        {nullptr, "数据采集器未连接", "数据采集器已连接"},
        {"en", "No data logger connected", "Data logger connected"},
    };
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language ? l.language : "zh");
        const ProgramTranslation translation(l.language);
        ASSERT_TRUE(translation.installed());
        QToolButton button;
        makeTitleBarButton(&button, icons.unlinked, titleBarAction::loggerLink);
        EXPECT_EQ(button.accessibleName(), QString::fromUtf8(l.unlinked));
        for (const bool linked : {true, false, true}) {
            showLoggerLink(&button, linked, icons);
            EXPECT_EQ(picture(button.icon()), picture(QIcon(linked ? icons.linked : icons.unlinked)));
            EXPECT_EQ(button.accessibleName(), QString::fromUtf8(linked ? l.linked : l.unlinked));
        }
    }
}

// The title keeps a fifth of its bar clear above and below its ink and
// the buttons beside it clear; on a bar with room it keeps its size, and
// it grows back to it when the bar grows.
TEST(ExperimentKit, TheTitleFitsItsBar)
{
    KitEnvironment kit;
    QLabel title(QStringLiteral("相对旋转角度测量（转动实验器）"));
    title.setAlignment(Qt::AlignCenter);
    title.setFont(QFont(uiFontFamily, 42));
    auto *left = new QToolButton(&title);
    auto *right = new QToolButton(&title);
    const auto lay = [&](int width, int height) {
        title.resize(width, height);
        left->setGeometry(0, 0, height, height);
        right->setGeometry(width - height, 0, height, height);
        fitTitleFont(&title, {left, right});
        const QFontMetrics metrics(title.font());
        EXPECT_LE(metrics.tightBoundingRect(title.text()).height(), height * 3 / 5) << width << "x" << height;
        EXPECT_LE(metrics.horizontalAdvance(title.text()), width - 2 * height) << width << "x" << height;
        return title.font().pointSize();
    };
    EXPECT_LT(lay(1366, 62), 42);
    EXPECT_LT(lay(700, 90), 42);
    EXPECT_EQ(lay(2400, 140), 42);
}

// The sections' widths, left to right.
static QList<int> sectionWidths(const QHeaderView *header)
{
    QList<int> widths;
    for (int section = 0; section < header->count(); ++section)
        widths << header->sectionSize(section);
    return widths;
}

TEST(ExperimentKit, StretchedColumnsKeepTheirHeadingsWholeAndShareTheRestEqually)
{
    KitEnvironment kit;
    const struct
    {
        const char *what;
        QStringList headings;
        bool wraps;
        int columnWidth; // narrow: an equal share cuts a heading
    } cases[] = {
        {"a wrapped header", {"No.", "Voltage\r\nU (V)", "Charge\r\nQ (mC)", "Capacitance\r\nC (mF)"}, true, 90},
        {"a header on one line", {"Time (s)", "Magnesium", "Zinc", "Iron", "Copper"}, false, 75},
    };
    for (const auto &c : cases) {
        QTableWidget table(3, int(c.headings.size()));
        table.setFont(QFont(uiFontFamily, 12));
        table.verticalHeader()->hide();
        QHeaderView *header = table.horizontalHeader();
        header->setFont(table.font());
        header->setSectionResizeMode(QHeaderView::Stretch);
        header->setMinimumHeight(50);
        if (c.wraps)
            header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        table.setHorizontalHeaderLabels(c.headings);
        keepStretchedSectionsAsWideAsTheirHeadings(header);
        // Narrow: every heading whole, the columns filling the table.
        table.resize(int(c.headings.size()) * c.columnWidth, 300);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        QApplication::processEvents();
        EXPECT_EQ(cutTexts(&table).join(u'\n'), QString()) << c.what;
        const QList<int> narrow = sectionWidths(header);
        int sum = 0;
        for (int width : narrow)
            sum += width;
        EXPECT_EQ(sum, table.viewport()->width()) << c.what;
        EXPECT_NE(*std::min_element(narrow.cbegin(), narrow.cend()), *std::max_element(narrow.cbegin(), narrow.cend()))
            << c.what;
        // Wide: equal shares, as a plain stretch gives them.
        table.resize(int(c.headings.size()) * 200, 300);
        QApplication::processEvents();
        const QList<int> wide = sectionWidths(header);
        EXPECT_LE(*std::max_element(wide.cbegin(), wide.cend()) - *std::min_element(wide.cbegin(), wide.cend()), 1)
            << c.what;
        EXPECT_EQ(cutTexts(&table).join(u'\n'), QString()) << c.what;
    }
    // A column the window sized itself keeps its size.
    QTableWidget table(2, 3);
    table.setHorizontalHeaderLabels({"No.", "Position x (cm)", "Force F (N)"});
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    keepStretchedSectionsAsWideAsTheirHeadings(table.horizontalHeader());
    table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table.horizontalHeader()->resizeSection(0, 33);
    table.resize(400, 200);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    QApplication::processEvents();
    EXPECT_EQ(table.horizontalHeader()->sectionSize(0), 33);
    EXPECT_EQ(33 + table.horizontalHeader()->sectionSize(1) + table.horizontalHeader()->sectionSize(2),
              table.viewport()->width());
}

TEST(ExperimentKit, TheStatusSetStaysLinkedWhileAnyLoggerIsConnected)
{
    const auto status = [](const char *mac, int state) {
        DataLoggerInfo info;
        info.deviceMac = mac;
        info.connectState = state;
        return info;
    };
    QSet<QString> connected;
    EXPECT_FALSE(followLoggerStatus(connected, status("A", 0))); // never added: nothing to remove
    EXPECT_TRUE(followLoggerStatus(connected, status("A", 2)));
    EXPECT_TRUE(followLoggerStatus(connected, status("B", 2)));
    EXPECT_TRUE(followLoggerStatus(connected, status("A", 1)));
    EXPECT_TRUE(followLoggerStatus(connected, status("B", 2))); // again: still one
    EXPECT_FALSE(followLoggerStatus(connected, status("B", 0)));
}

TEST(ExperimentKit, ButtonStateTakesTheIconOfItsProperty)
{
    KitEnvironment kit;
    IsolatedFolders folders;
    const auto picture = [&](const char *name, Qt::GlobalColor colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folders.root() + QLatin1Char('/') + QLatin1String(name);
        image.save(path, "PNG");
        return path;
    };
    const QString original = picture("original.png", Qt::blue);
    const QString enabled = picture("enabled.png", Qt::green);
    const QString disabled = picture("disabled.png", Qt::gray);
    const auto colourOf = [](const QToolButton &b) { return b.icon().pixmap(16).toImage().pixelColor(8, 8); };

    QToolButton button;
    button.setIcon(QIcon(original));
    setButtonState(&button, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(colourOf(button), QColor(Qt::blue)) << "no property: the icon stays";

    button.setProperty("status_true", enabled);
    button.setProperty("status_false", disabled);
    for (bool on : {true, false, true}) {
        setButtonState(&button, on);
        EXPECT_EQ(button.isEnabled(), on);
        EXPECT_EQ(colourOf(button), QColor(on ? Qt::green : Qt::gray));
    }
    setButtonState(nullptr, true); // ignored
}

// Counts the tool-tip events a widget gets: the cursor rested on it.
class RestCounter : public QObject
{
public:
    explicit RestCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        rests += event->type() == QEvent::ToolTip;
        return false;
    }
    int rests = 0;
};

// Shown as the cursor enters an item, and still shown once the cursor rests
// on it (the view's own answer then, the item's empty tool-tip role, hid it
// a moment later), a header cell that cannot be chosen too; over an empty
// cell nothing.
TEST(ExperimentKit, TableItemsShowTheirTextAsToolTip)
{
    KitEnvironment kit;
    QTableWidget table(2, 2);
    table.setFont(QFont(uiFontFamily, 17));
    auto *header = new QTableWidgetItem(QStringLiteral("Band spacing (cm)"));
    header->setFlags(header->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    table.setItem(0, 0, header);
    table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("12.5")));
    table.show();
    QObject owner;
    installItemToolTip(&owner, &table);
    EXPECT_TRUE(table.hasMouseTracking());
    const RestCounter resting(table.viewport()); // installed last, sees the events first
    const auto hover = [&table](int row, int column) {
        QTest::mouseMove(table.viewport(), table.visualRect(table.model()->index(row, column)).center());
    };
    const auto hidden = [] { return !QToolTip::isVisible(); };
    for (const auto &[row, text] : {std::pair{0, "Band spacing (cm)"}, std::pair{1, "12.5"}}) {
        SCOPED_TRACE(text);
        hover(row, 0);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QLatin1String(text));
        EXPECT_EQ(QToolTip::font().pointSize(), 17);
        const int rests = resting.rests;
        ASSERT_TRUE(QTest::qWaitFor([&] { return resting.rests > rests; }, 5000));
        // A tool tip told to hide goes a moment later: what must stay is
        // waited for that long.
        EXPECT_FALSE(QTest::qWaitFor(hidden, 1000)) << "hidden as the cursor rested on the item";
    }
    hover(1, 1); // an empty cell
    EXPECT_TRUE(QTest::qWaitFor(hidden, 5000));
}

TEST(ExperimentKit, AxesOnlyWiden)
{
    struct Case
    {
        const char *name;
        QCPRange x, y;   // before
        double t, v;     // the new point
        QCPRange wantX, wantY;
    };
    const Case cases[] = {
        {"a first reading above the default range", {0, 5}, {0, 5}, 0, 25.0, {0, 5}, {0, 30}},
        {"a time beyond the right", {0, 5}, {0, 30}, 10, 25.0, {0, 12}, {0, 30}},
        {"21.5 on the default range", {0, 5}, {0, 5}, 0, 21.5, {0, 5}, {0, 25.8}},
        {"below the bottom", {0, 5}, {10, 20}, 1, 5.0, {0, 5}, {2, 20}},
        {"inside", {0, 12}, {0, 30}, 6, 20.0, {0, 12}, {0, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QCustomPlot plot;
        plot.xAxis->setRange(c.x);
        plot.yAxis->setRange(c.y);
        widenRanges(plot.xAxis, plot.yAxis, QCPRange(c.t, c.t), QCPRange(c.v, c.v));
        EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, c.wantX.lower);
        EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, c.wantX.upper);
        EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, c.wantY.lower);
        EXPECT_DOUBLE_EQ(plot.yAxis->range().upper, c.wantY.upper);
    }
}

TEST(ExperimentKit, ScreenshotsGetAFreeNameAndAFailureSaysSo)
{
    KitEnvironment kit;
    IsolatedFolders folders;
    ManualClock clock;
    QWidget window;
    window.resize(200, 120);
    window.show();
    const QString folder = folders.root() + QStringLiteral("/pictures/AllDocuments");
    const QDateTime when(QDate(2026, 3, 1), QTime(9, 30, 5, 42));
    for (const char *name : {"2026-03-01 09-30-05-042.png", "2026-03-01 09-30-05-042 (1).png",
                             "2026-03-01 09-30-05-042 (2).png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(screenshotFileName(folder, when), folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(saveExperimentScreenshot(&window, folder, when));
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QLatin1String(name)));
        clock.advance(0);
        EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存成功"));
        QToolTip::hideText();
    }
    EXPECT_TRUE(QImage(folder + QStringLiteral("/2026-03-01 09-30-05-042.png")).size() == window.size());
    EXPECT_EQ(screenshotFileName(folder, when, QStringLiteral("experiment")),
              folder + QStringLiteral("/experiment2026-03-01 09-30-05-042.png")); // another name: free

    // A file where the folder should be: nothing can be written.
    const QString blocked = folders.root() + QStringLiteral("/blocked");
    IsolatedFolders::writeFile(blocked, "x");
    EXPECT_FALSE(saveExperimentScreenshot(&window, blocked, when));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("截图保存失败"));
}

} // namespace
