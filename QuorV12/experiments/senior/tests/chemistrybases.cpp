// The frame of the chemistry and biology windows: title and button fonts by
// language, the status icon with two loggers, the result tables' marks and
// sizes, the hover tips of the chemistry tables and the biology question.
#include "support/seniorfixture.h"

#include "experiments/kit/experimentwindows.h"
#include "experiments/senior/seniorschoolbiology.h"
#include "experiments/senior/seniorschoolchemistry.h"

#include "shell/base/experimentcatalogue.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"

#include "testing/qtprinters.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

// Tests what the chemistry and biology windows share and where they differ, by building both
// without a parent and comparing their fonts, icons, tables and answers. The template opens up the
// two font members by using declarations and passes the experiment number on, so one helper serves
// both base classes. Where the behaviour is common, a loop runs over both windows through their
// seniorSchoolWindow base; the result tables are tested apart, because chemistry counts its header
// as a row and biology does not.
template <class Base>
class Frame : public Base
{
public:
    explicit Frame(int id = 41001) : Base(nullptr, id) {}
    using Base::buttonFont;
    using Base::valueFont;
};

// Icons cannot be compared directly, so the button's icon and the expected picture are both drawn
// at 32 pixels and compared as images. The two helpers must keep the same size, or equal icons
// would differ.
QImage iconOf(const QToolButton *button)
{
    return button->icon().pixmap(32).toImage();
}

QImage picture(const QString &name)
{
    return QIcon(name).pixmap(32).toImage();
}

using ChemistryBases = SeniorFixture;

TEST_F(ChemistryBases, TitleAndButtonFontsFollowTheLanguage)
{
    struct Case
    {
        const char *language;
        int title;
        int button;
    };
    // The language is saved before the windows are built, so each pair is built under its own
    // language. The title's points are compared as they are, the button's only after
    // experimentPoints has scaled them.
    for (const Case &c : {Case{"zh", 42, 32}, Case{"en", 30, 20}}) {
        SCOPED_TRACE(c.language);
        setSavedLanguage(QLatin1String(c.language));
        Frame<seniorSchoolChemistry> chemistry(41010);
        Frame<seniorSchoolBiology> biology(42005);
        for (seniorSchoolWindow *window : {static_cast<seniorSchoolWindow *>(&chemistry),
                                           static_cast<seniorSchoolWindow *>(&biology)}) {
            EXPECT_EQ(window->titleBar()->font().pointSize(), c.title);
            EXPECT_EQ(window->titleBar()->text(), experimentTitles().value(window->experimentId()));
        }
        // The design's points on the screen's work area.
        EXPECT_EQ(chemistry.buttonFont.pointSize(), experimentPoints(c.button));
        EXPECT_EQ(biology.buttonFont.pointSize(), experimentPoints(c.button));
    }
    EXPECT_EQ(Frame<seniorSchoolChemistry>().valueFont.pointSize(), experimentPoints(28));
    EXPECT_EQ(Frame<seniorSchoolBiology>().valueFont.pointSize(), experimentPoints(40));
    // 77 stands for a number without an experiment: the window is still built, with an empty
    // title.
    EXPECT_TRUE(Frame<seniorSchoolChemistry>(77).titleBar()->text().isEmpty());
}

TEST_F(ChemistryBases, TheStatusIconStaysLinkedWhileOneOfTwoLoggersIs)
{
    Frame<seniorSchoolChemistry> chemistry;
    Frame<seniorSchoolBiology> biology(42005);
    for (seniorSchoolWindow *window : {static_cast<seniorSchoolWindow *>(&chemistry),
                                       static_cast<seniorSchoolWindow *>(&biology)}) {
        // If both pictures came out the same, for instance both empty, the icon checks below would
        // pass without showing anything.
        ASSERT_NE(picture(window->picture("BLEEnable")), picture(window->picture("BLEDisEnable")));
        EXPECT_EQ(iconOf(window->connectionButton()), picture(window->picture("BLEDisEnable")));
        EXPECT_EQ(window->connectionButton()->accessibleName(), QStringLiteral("数据采集器未连接"));
    }
    // The order matters, since each report builds on those before. AA reports state 2 twice but
    // must count once: after AA goes to 0, BB alone keeps the icon linked, and BB's state 3 then
    // ends it. CC's state 1 does not link it again.
    const struct
    {
        const char *mac;
        int state;
        bool linked;
    } reports[] = {{"AA", 2, true}, {"BB", 2, true}, {"AA", 2, true}, {"AA", 0, true}, {"BB", 3, false}, {"CC", 1, false}};
    for (const auto &r : reports) {
        SCOPED_TRACE(std::string(r.mac) + " " + std::to_string(r.state));
        for (seniorSchoolWindow *window : {static_cast<seniorSchoolWindow *>(&chemistry),
                                           static_cast<seniorSchoolWindow *>(&biology)}) {
            window->updateDataLoggerStatus(logger(r.mac, CONNECTTYPE_USB, r.state, 41));
            EXPECT_EQ(iconOf(window->connectionButton()),
                      picture(window->picture(r.linked ? "BLEEnable" : "BLEDisEnable")));
            EXPECT_EQ(window->connectionButton()->accessibleName(),
                      r.linked ? QStringLiteral("数据采集器已连接") : QStringLiteral("数据采集器未连接"));
        }
    }
}

TEST_F(ChemistryBases, ChemistryResultsMarkEachRowBelowTheHeaderWithItsColour)
{
    Frame<seniorSchoolChemistry> window;
    // The table is made without a parent, so the test owns it and has to delete it.
    std::unique_ptr<QTableWidget> table(window.createResultTable());
    EXPECT_FALSE(table->isVisible());
    EXPECT_EQ(table->parent(), nullptr);
    // Row 0 is the header and takes no colour, so the first colour belongs to row 1 and the second
    // to row 2.
    window.fillResultTable(table.get(), {{"", "最大值"}, {"冷水 kPa", "120.00"}, {"热水 kPa", "130.00"}},
                           {Qt::red, Qt::blue});
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_TRUE(table->item(0, 0)->icon().isNull());
    for (int row : {1, 2}) {
        // At 60 pixels the circle's centre is at (30, 30), where the row's colour is read; (1, 1)
        // lies in the corner and must stay transparent.
        const QImage dot = table->item(row, 0)->icon().pixmap(60).toImage();
        EXPECT_EQ(dot.pixelColor(30, 30), row == 1 ? QColor(Qt::red) : QColor(Qt::blue)) << row;
        EXPECT_EQ(dot.pixelColor(1, 1).alpha(), 0) << "outside the circle";
        EXPECT_TRUE(table->item(row, 1)->icon().isNull());
    }
    EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("130.00"));
    EXPECT_EQ(table->item(1, 1)->textAlignment(), int(Qt::AlignCenter));
    // The size follows from the text measured in the table's own font, with the width cut to a
    // whole number: a text 101 wide and 20 high gives 378 by 160.
    const QRect box = QFontMetrics(table->font()).boundingRect(QStringLiteral("最大值"));
    EXPECT_EQ(table->size(), QSize(int(box.width() * 1.5 * 2.5), box.height() * 4 * 2));
}

TEST_F(ChemistryBases, BiologyResultsAreFourSixOrEightTextsHigh)
{
    Frame<seniorSchoolBiology> window(42005);
    // The parent owns the table and deletes it, so there is no smart pointer here.
    QWidget parent;
    QTableWidget *table = window.createResultTable(&parent);
    EXPECT_EQ(table->parent(), &parent);
    ASSERT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("最大值(kPa)"));
    const QList<QStringList> rows{{"pH=3", "120.00", "101.00", "19.00"},
                                  {"pH=7", "130.00", "101.00", "29.00"},
                                  {"pH=11", "110.00", "101.00", "9.00"}};
    // The height is 4 texts plus 2 for each row, held at 8 from two rows on. With a text 20 high
    // that makes 80, 120, 160 and 160, of which the header takes 40.
    const struct
    {
        int rows;
        int heights;
    } cases[] = {{0, 4}, {1, 6}, {2, 8}, {3, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        window.fillResultTable(table, rows.mid(0, c.rows), {Qt::red, Qt::green, Qt::blue});
        const int h = QFontMetrics(table->font()).boundingRect(QStringLiteral("最大值(kPa)")).height();
        EXPECT_EQ(table->height(), c.heights * h);
        EXPECT_EQ(table->horizontalHeader()->height(), 2 * h);
        // Without rows there are no items, and item(0, 0) would be null.
        if (c.rows > 0) {
            EXPECT_FALSE(table->item(0, 0)->icon().isNull()) << "the biology rows have no header row";
            EXPECT_EQ(table->item(0, 1)->foreground().color(), QColor(76, 126, 65));
        }
    }
}

TEST_F(ChemistryBases, ChemistryTablesShowNoTipInTheirFirstRowOrColumn)
{
    Frame<seniorSchoolChemistry> window;
    QTableWidget table(3, 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("%1,%2").arg(row).arg(column)));
    // The cases without a tip come first, before any tip has been shown. The two with a tip have
    // different texts, so one left over from (2, 2) would not pass for (1, 2).
    const struct
    {
        int row, column;
        bool tip;
    } cases[] = {{0, 1, false}, {1, 0, false}, {0, 0, false}, {2, 2, true}, {1, 2, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        QToolTip::hideText();
        window.slotItemEnter(table.item(c.row, c.column));
        EXPECT_EQ(QToolTip::text(), c.tip ? table.item(c.row, c.column)->text() : QString());
    }
}

TEST_F(ChemistryBases, TheBiologyQuestionIsYesOnlyForConfirm)
{
    Frame<seniorSchoolBiology> window(42005);
    for (const auto &[button, yes] : {std::pair{"确定", true}, std::pair{"取消", false}}) {
        // The answer is arranged before the question is asked, because askQuestion returns only
        // with the result. A new driver for each button keeps the two answers apart, and
        // finished() shows that the dialog really came up.
        DialogDriver driver;
        driver.press(QStringLiteral("biologyQuestion"), QString::fromUtf8(button));
        EXPECT_EQ(window.askQuestion(QStringLiteral("清屏"), QStringLiteral("?")), yes) << button;
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
}

} // namespace
