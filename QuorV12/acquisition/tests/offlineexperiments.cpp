// Offline experiments created on a logger from the settings dialog: the
// records sent, the 5 s rule of the timed start, the channel list, the
// interval texts, and which results are shown.

#include "acquisition/tests/support/settingsfixture.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/qtprinters.h"

#include "shell/base/settingsaccessors.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QToolTip>

namespace {

const QDateTime now(QDate(2026, 3, 1), QTime(9, 30, 0));

} // namespace

class OfflineExperiments : public SettingsFixture
{
protected:
    // A dialog for a sensor of logger A (model 18), on its offline page.
    void openOfflinePage()
    {
        open(sensorOn("A", 2, 7, "S1", 1, 18));
        box->setClock([] { return now; });
        box->show();
        advance(200);
        auto *list = child<QListView>("pageList");
        emit list->clicked(list->model()->index(4, 0));
        DialogDriver::deliverPosted();
        takeRequests();
    }

    // The stored language lives in a home of this run's own, not in the
    // user's configuration nor in that of runs in other build folders.
    IsolatedFolders folders;
};

TEST_F(OfflineExperiments, ImmediateExperimentWithTheDefaultsOnTheChannelsOfItsLoggerInMapOrder)
{
    connectLogger("A", 18);
    // Sensor-map keys, not the order of connection, give the channel order.
    reportSensors({{30, sensorOn("A", 4, 30, "S4", 1, 18)},
                   {10, sensorOn("B", 9, 10, "T1", 1, 18)},
                   {12, sensorOn("A", 1, 12, "S2", 1, 18)}});
    openOfflinePage();
    const qint64 start = clock->now();
    click("okButton");
    click("okButton"); // waits for the chain: nothing more is sent
    advance(1000);
    EXPECT_EQ(requestsSince(start), (QStringList{"0 stop ", "500 offline A '' 60s key 18 [1,4]", "800 start 0"}));
    EXPECT_EQ(child<QPushButton>("okButton")->text(), "确定");
    EXPECT_TRUE(child<QPushButton>("okButton")->isEnabled());
}

TEST_F(OfflineExperiments, TimedStartMustLieAtLeast5sAhead)
{
    struct Case
    {
        qint64 aheadMs;
        bool accepted;
    };
    for (const Case &c : {Case{5000, true}, Case{4999, false}, Case{-60000, false}}) {
        SCOPED_TRACE(c.aheadMs);
        openOfflinePage();
        click("timedExpButton");
        child<QDateTimeEdit>("timedStart")->setDateTime(now.addMSecs(c.aheadMs));
        child<QTimeEdit>("timedDuration")->setTime(QTime(0, 0, 0));
        QToolTip::hideText();
        const qint64 start = clock->now();
        click("okButton");
        advance(1500);
        const QString startText = now.addMSecs(c.aheadMs).toString("yyyy-MM-dd hh:mm:ss");
        const QStringList expected = c.accepted ? QStringList{"0 stop ", "500 clock A '2026-03-01 09:30:00'",
                                                              "1000 timed A '" + startText + "' 0s key 18 []",
                                                              "1300 start 0"}
                                                : QStringList{};
        EXPECT_EQ(requestsSince(start), expected);
        EXPECT_EQ(QToolTip::text(), c.accepted ? QString() : QStringLiteral("开始时间要至少大于当前时间5s"));
    }
}

TEST_F(OfflineExperiments, IntervalListsInUkrainianAndResultsOfOtherLoggersIgnored)
{
    for (const auto &[language, text] : {std::pair{"uk", "20хв"}, std::pair{"zh", "20min"}}) {
        SCOPED_TRACE(language);
        setSavedLanguage(language);
        openOfflinePage();
        for (const char *name : {"defaultInterval", "timedInterval"}) {
            const auto *list = child<QComboBox>(name);
            EXPECT_EQ(list->count(), 31);
            EXPECT_EQ(list->currentIndex(), 18);
            EXPECT_EQ(list->currentText(), QString::fromUtf8(text));
            EXPECT_EQ(list->itemData(30).toInt(), 32);
        }
    }

    QToolTip::hideText();
    dInfo other;
    other.deviceMac = "B";
    emit facade->updateDataLoggerCreateOFFLineTestSuccess_SIGNAL(other);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(QToolTip::isVisible());
    dInfo own;
    own.deviceMac = "A";
    emit facade->updateDataLoggerCreateOFFLineTestFail_SIGNAL(own);
    DialogDriver::deliverPosted();
    EXPECT_EQ(QToolTip::text(), "创建离线实验失败");
}
