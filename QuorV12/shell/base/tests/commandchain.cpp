// The window's command chain: step offsets, a new chain dropping the steps
// left of the one before, a step that starts another chain, a deleted
// window, a chain cut short ending through its handler, and steps that wait
// for the pending chain.
#include "shell/base/commandchain.h"

#include "testing/manualclock.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <memory>

namespace {

class CommandChainTest : public ::testing::Test
{
protected:
    // A step that logs its name with the clock's time.
    CommandChain::Step step(int afterMs, const char *name)
    {
        return {afterMs, [this, name] { log << QStringLiteral("%1 %2").arg(clock.now()).arg(QLatin1String(name)); }};
    }

    ManualClock clock;
    QObject window;
    CommandChain chain{&window};
    QStringList log;
};

TEST_F(CommandChainTest, StepsRunAtTheirOffsetsAndANewChainDropsWhatIsLeft)
{
    struct Case
    {
        const char *name;
        int secondAt;        // ms after the first chain; -1: none
        QStringList expected;
    };
    const Case cases[] = {
        {"alone", -1, {"0 stop", "500 rate", "1000 start"}},
        {"a stop right after a start", 200, {"0 stop", "200 stop2", "700 rate2", "1200 start2"}},
        {"after the interval, before the start", 700, {"0 stop", "500 rate", "700 stop2", "1200 rate2", "1700 start2"}},
        {"after the end", 1500, {"0 stop", "500 rate", "1000 start", "1500 stop2", "2000 rate2", "2500 start2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const qint64 begin = clock.now();
        chain.run({step(0, "stop"), step(500, "rate"), step(500, "start")});
        EXPECT_TRUE(chain.pending());
        if (c.secondAt >= 0) {
            clock.advance(c.secondAt);
            chain.run({step(0, "stop2"), step(500, "rate2"), step(500, "start2")});
        }
        clock.advance(3000);
        EXPECT_FALSE(chain.pending());
        QStringList relative;
        for (const QString &line : log)
            relative << QStringLiteral("%1 %2").arg(line.section(' ', 0, 0).toLongLong() - begin).arg(line.section(' ', 1));
        EXPECT_EQ(relative, c.expected);
    }
}

TEST_F(CommandChainTest, AStepThatRunsAChainEndsItsOwnAndCancelDropsEverything)
{
    chain.run({step(0, "first"),
               {100, [this] { chain.run({step(0, "other"), step(50, "other end")}); }},
               step(100, "never")});
    clock.advance(1000);
    EXPECT_EQ(log, (QStringList{"0 first", "100 other", "150 other end"}));

    log.clear();
    chain.run({step(100, "a"), step(100, "b")});
    clock.advance(150);
    chain.cancel();
    EXPECT_FALSE(chain.pending());
    clock.advance(1000);
    EXPECT_EQ(log, QStringList{"1100 a"});
}

// A chain with a handler is told when a later one cuts it short, before the
// later chain's first step; not once its last step has begun, nor when the
// window cancels everything.
TEST_F(CommandChainTest, AChainCutShortEndsThroughItsHandler)
{
    const auto guardedChain = [this] {
        chain.run({step(0, "stop"), step(500, "calibrate"), step(3000, "start")},
                  [this] { log << QStringLiteral("%1 cut").arg(clock.now()); });
    };
    struct Case
    {
        const char *name;
        int secondAt; // ms after the first chain
        QStringList expected;
    };
    const Case cases[] = {
        {"before its second step", 200, {"0 stop", "200 cut", "200 stop2"}},
        {"before its last step", 3400, {"0 stop", "500 calibrate", "3400 cut", "3400 stop2"}},
        {"after its end", 3600, {"0 stop", "500 calibrate", "3500 start", "3600 stop2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const qint64 begin = clock.now();
        guardedChain();
        EXPECT_TRUE(chain.guarded());
        clock.advance(c.secondAt);
        chain.run({step(0, "stop2")});
        EXPECT_FALSE(chain.guarded());
        clock.advance(5000);
        QStringList relative;
        for (const QString &line : log)
            relative << QStringLiteral("%1 %2").arg(line.section(' ', 0, 0).toLongLong() - begin).arg(line.section(' ', 1));
        EXPECT_EQ(relative, c.expected);
    }

    log.clear();
    guardedChain();
    clock.advance(100);
    chain.cancel();
    clock.advance(5000);
    EXPECT_EQ(log.size(), 1) << log.join(',').toStdString();
    // A guarded chain's last step may itself run a chain: nothing is cut then.
    log.clear();
    chain.run({step(0, "stop"), {100, [this] { chain.run({step(0, "after")}); }}}, [this] { log << "cut"; });
    clock.advance(1000);
    EXPECT_EQ(log.size(), 2) << log.join(',').toStdString();
    EXPECT_FALSE(log.contains("cut"));
}

// Steps that wait for the pending chain run after its last step, at once
// when none is pending; a later run() drops them (telling their handler), a
// later runAfter() replaces them.
TEST_F(CommandChainTest, WaitingStepsRunAfterThePendingChain)
{
    chain.runAfter({step(0, "alone")});
    EXPECT_EQ(log, QStringList{QStringLiteral("%1 alone").arg(clock.now())});

    log.clear();
    const qint64 begin = clock.now();
    chain.run({step(0, "stop"), step(500, "start")}, [this] { log << "cut"; });
    chain.runAfter({step(0, "replaced")});
    chain.runAfter({step(0, "after"), step(100, "after end")});
    clock.advance(2000);
    EXPECT_EQ(log, (QStringList{QStringLiteral("%1 stop").arg(begin), QStringLiteral("%1 start").arg(begin + 500),
                                QStringLiteral("%1 after").arg(begin + 500),
                                QStringLiteral("%1 after end").arg(begin + 600)}));
    EXPECT_FALSE(chain.pending());

    log.clear();
    chain.run({step(0, "stop"), step(500, "start")});
    chain.runAfter({step(0, "waiting")}, [this] { log << "waiting cut"; });
    clock.advance(100);
    chain.run({step(0, "other")});
    clock.advance(2000);
    EXPECT_EQ(log.size(), 3) << log.join(',').toStdString();
    EXPECT_EQ(log.value(1), QStringLiteral("waiting cut")) << "before the new chain's first step";
}

TEST_F(CommandChainTest, NothingRunsAfterTheWindowIsDeleted)
{
    auto owner = std::make_unique<QObject>();
    auto ownChain = std::make_unique<CommandChain>(owner.get());
    ownChain->run({step(0, "stop"), step(500, "rate")});
    owner.reset();
    ownChain.reset();
    clock.advance(1000);
    EXPECT_EQ(log, QStringList{"0 stop"});
}

} // namespace
