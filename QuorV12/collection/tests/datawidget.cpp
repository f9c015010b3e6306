// The digital display on the real facade (recording library boundary): the
// live samples reach the panels only while the view is shown, with the
// photogate, temperature-line and position-pair rules.
#include "collection/datawidget.h"

#include "collection/datafilter.h"
#include "devices/sensorpanellist.h"
#include "devices/sensorpanelview.h"

#include "devices/testing/treefixture.h"
#include "dialogs/customdropdown/dropdownroles.h"
#include "dialogs/customdropdown/qcustomdropdownlist.h"
#include "testing/dialogdriver.h"

#include <QStandardItemModel>
#include <QTest>

namespace {

// The name goes in as both varName and name, so a test can use one string for the sensor, its
// samples and its panel. The channel serves both channel arguments of sensorOn.
sensorView entry(const char *mac, int channel, const char *name, int sensorId)
{
    sensorView view;
    view.color = QColor(10, 120, 200);
    view.sensorInfo = sensorOn(mac, channel, channel, name, sensorId);
    view.variableInfo.varName = name;
    view.variableInfo.name = name;
    // Two decimals here are why the tests expect texts such as 21.25 and 1.50.
    view.variableInfo.decimalNum = 2;
    return view;
}

dataLoggerDataInfo sample(const char *name, double value, uint32_t sensorId, bool valid = true)
{
    dataLoggerDataInfo d;
    d.vName = name;
    d.value = value;
    d.sensorID = sensorId;
    d.valid = valid;
    return d;
}

class DigitalDisplay : public TreeFixture
{
public:
    void SetUp() override
    {
        TreeFixture::SetUp();
        view = std::make_unique<dataWidget>();
        view->resize(1200, 800);
        // The sensor ids choose the rule under test: 96 is the photogate, 99 carries an extra
        // temperature, and 174 with 175 are the two halves of one position, which share channel 4.
        QMap<int, QMap<int, sensorView>> sorted;
        sorted[0][1] = entry("usb-1", 1, "T1", 30);
        sorted[0][2] = entry("usb-1", 2, "G1", 96);
        sorted[0][3] = entry("usb-1", 3, "W1", 99);
        sorted[1][1] = entry("usb-2", 4, "X1", 174);
        sorted[1][2] = entry("usb-2", 4, "Y1", 175);
        view->sensorSortMap(sorted);
        view->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        // The view goes before the base fixture, because a shown view is still connected to the
        // live data.
        view.reset();
        TreeFixture::TearDown();
    }
    // Needs a name that SetUp placed, since the panel pointer is used unchecked.
    QString shown(const char *name) { return view->panels()->panel(QLatin1String(name))->numberText(); }

    std::unique_ptr<dataWidget> view;
};

TEST_F(DigitalDisplay, SamplesReachTheirPanelsByTheSensorRules)
{
    ASSERT_NE(view->panels()->panel("T1"), nullptr);
    // Read before any sample arrives, so the later comparisons need not know what an idle panel
    // displays.
    const QString untouchedPhotogate = shown("G1");
    const QString untouchedX = shown("X1");
    const QString untouchedY = shown("Y1");

    dataLoggerDataInfo warm = sample("W1", 1.5, 99);
    // The extra value arrives as text and is rounded to one decimal on a second line: 23.456 gives
    // (23.5℃) under 1.50.
    warm.extraValues = {{"temperature", "23.456"}};
    reportData({{1, {sample("T1", 21.25, 30), sample("G1", 1, 96, false)}}, {3, {warm}}});
    EXPECT_EQ(shown("T1"), QLocale().toString(21.25, 'f', 2));
    EXPECT_EQ(shown("G1"), untouchedPhotogate) << "a photogate sample without its edge flag";
    EXPECT_EQ(shown("W1"), QLocale().toString(1.5, 'f', 2) + QStringLiteral("\r\n(23.5℃)"));

    reportData({{2, {sample("G1", 1, 96, true)}}});
    EXPECT_NE(shown("G1"), untouchedPhotogate);

    // The first half of a position pair alone shows nothing.
    reportData({{4, {sample("X1", 120.5, 174)}}});
    EXPECT_EQ(shown("X1"), untouchedX);
    EXPECT_EQ(shown("Y1"), untouchedY);
    // The X1 sample of 120.5 came before this one and does not count towards the pair.
    reportData({{4, {sample("Y1", 30.25, 175)}}});
    EXPECT_EQ(shown("Y1"), untouchedY) << "the second half waits for the first";
    reportData({{4, {sample("X1", 121, 174)}}});
    // An X1 sample that follows a Y1 sample completes the pair. The text joins the kept 30.25 with
    // the new 121, not the earlier 120.5, and both panels show it.
    const QString pair = sensorPanelView::positionText(30.25, 121);
    EXPECT_EQ(shown("X1"), pair);
    EXPECT_EQ(shown("Y1"), pair);
}

TEST_F(DigitalDisplay, HiddenViewTakesNoSamplesAndShowingConnectsOnce)
{
    // The return value tells whether the call changed anything, so false for a connect means that
    // a connection already exists.
    EXPECT_FALSE(dataFilter::connectLiveData(view.get(), true)) << "already connected by the show";
    view->hide();
    reportData({{1, {sample("T1", 5, 30)}}});
    EXPECT_NE(shown("T1"), QLocale().toString(5.0, 'f', 2));
    // Showing twice must not stack connections. If it did, the second disconnect at the end would
    // still find one and return true.
    view->show();
    view->hide();
    view->show();
    EXPECT_FALSE(dataFilter::connectLiveData(view.get(), true));
    reportData({{1, {sample("T1", 6, 30)}}});
    EXPECT_EQ(shown("T1"), QLocale().toString(6.0, 'f', 2));
    // One disconnection ends it: there was one connection.
    EXPECT_TRUE(dataFilter::connectLiveData(view.get(), false));
    EXPECT_FALSE(dataFilter::connectLiveData(view.get(), false));
}

TEST_F(DigitalDisplay, TickingAndClosingPanels)
{
    // The number before the slash in the drop-down's text is the count of ticked panels.
    const int ticked = view->dropDown()->text().section('/', 0, 0).toInt();
    view->panelClose("T1");
    EXPECT_EQ(view->dropDown()->text().section('/', 0, 0).toInt(), ticked - 1) << "a closed panel is unticked";

    // The slot gets an index of this stand-alone model, whose row holds just the name under
    // KeyRole, so that key is all it has to find the panel.
    QStandardItemModel rows;
    auto *row = new QStandardItem;
    row->setData(QStringLiteral("T1"), CustomDropDown::KeyRole);
    rows.appendRow(row);
    view->popupItemcheckedStateSlot(rows.index(0, 0), false);
    EXPECT_TRUE(view->panels()->isClosed("T1"));
    // 7 and 8 are different values, so the text shows which of the two samples reached the panel.
    reportData({{1, {sample("T1", 7, 30)}}});
    EXPECT_NE(shown("T1"), QLocale().toString(7.0, 'f', 2)) << "a closed panel takes nothing";
    view->popupItemcheckedStateSlot(rows.index(0, 0), true);
    EXPECT_FALSE(view->panels()->isClosed("T1"));
    reportData({{1, {sample("T1", 8, 30)}}});
    EXPECT_EQ(shown("T1"), QLocale().toString(8.0, 'f', 2));
}

} // namespace
