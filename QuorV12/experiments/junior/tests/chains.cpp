// The command chains of the experiment windows, one table: what a window
// sends for each action, at its times; a chain cut short by the next; and
// nothing from a window that is gone.
#include "support/juniorfixture.h"

#include "experiments/junior/exp100304.h"
#include "experiments/junior/exp5116.h"

#include <QComboBox>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using WindowChains = JuniorFixture;

struct Buttons
{
    QToolButton *start;
    QToolButton *stop;
};

// One window under test: how to open it ready to start, how to reach its buttons, and what its
// frequency request carries. The caller owns the widget open() returns, and buttons() casts it
// back, so both must name the same class.
struct Window
{
    const char *name;
    std::function<QWidget *()> open; // reported its sensor and a reading
    std::function<Buttons(QWidget *)> buttons;
    const char *runInterval;          // the run's frequency request
};

// Runs each action in a new window and compares the requests with the expected list. Each entry
// opens with the milliseconds since begin, then names the request and its arguments.
TEST_F(WindowChains, EachActionSendsItsChain)
{
    const Window windows[] = {
        {"100304",
         [this] {
             auto *w = new Exp100304;
             reportSensors({{1, sensorOf(30, 1, "T")}});
             reportData(readingsOf("T", {{1, 20.0}}));
             return w;
         },
         [](QWidget *w) {
             auto *e = static_cast<Exp100304 *>(w);
             return Buttons{e->startButton(), e->stopButton()};
         },
         "code 7"},
        {"5116",
         [this] {
             auto *w = new Exp5116;
             reportSensors({{1, sensorOf(27, 1, "ECG")}});
             // The interval picked here is the one whose request carries "code 3"; the two must
             // change together.
             w->intervalChooser()->setCurrentText(QStringLiteral("10ms"));
             return w;
         },
         [](QWidget *w) {
             auto *e = static_cast<Exp5116 *>(w);
             return Buttons{e->startButton(), e->stopButton()};
         },
         "code 3"},
    };
    struct Action
    {
        const char *name;
        std::function<QStringList(const Window &)> expected;
        std::function<void(Buttons)> act;
    };
    const Action actions[] = {
        {"start",
         [](const Window &w) {
             return QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(QLatin1String(w.runInterval)),
                                "1000 start 0"};
         },
         [](Buttons b) { click(b.start); }},
        {"start, then stop when it has run",
         [](const Window &w) {
             // Stop at 3000 sends its own chain, at the same steps as the start: 3000 + 500 = 3500
             // and 3000 + 1000 = 4000.
             return QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(QLatin1String(w.runInterval)),
                                "1000 start 0", "3000 stop ", "3500 frequency  200", "4000 start 0"};
         },
         [this](Buttons b) {
             click(b.start);
             advance(3000);
             click(b.stop);
         }},
        {"a stop right after a start",
         [](const Window &) {
             // Stop at 300 drops what the start had still to send at 500 and 1000; its own chain
             // follows at 300, 800 and 1300.
             return QStringList{"0 stop ", "300 stop ", "800 frequency  200", "1300 start 0"};
         },
         [this](Buttons b) {
             click(b.start);
             advance(300);
             click(b.stop);
         }},
    };
    for (const Window &w : windows) {
        for (const Action &a : actions) {
            SCOPED_TRACE(std::string(w.name) + ": " + a.name);
            std::unique_ptr<QWidget> window(w.open());
            // The unique_ptr owns the window; deletion on close as well would free it twice.
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            // Taken after opening, so the requests sent while the window opened do not count.
            const qint64 begin = clock->now();
            takeRequests();
            a.act(w.buttons(window.get()));
            // Runs past the last expected step, so a late or surplus request would show up too.
            advance(5000);
            EXPECT_EQ(requestsSince(begin), a.expected(w));
            // The end states: after a stop the preview runs, Start is open again.
            EXPECT_EQ(w.buttons(window.get()).start->isEnabled(), QLatin1String(a.name) != QLatin1String("start"));
        }
        // Deleted mid-chain: the rest never comes.
        SCOPED_TRACE(std::string(w.name) + ": deleted");
        std::unique_ptr<QWidget> window(w.open());
        const qint64 begin = clock->now();
        takeRequests();
        click(w.buttons(window.get()).start);
        // Between the frequency at 500 and the start at 1000, so the start request is still
        // pending when the window goes.
        advance(600);
        window.reset();
        advance(5000);
        EXPECT_EQ(requestsSince(begin),
                  (QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(QLatin1String(w.runInterval))}));
    }
}

} // namespace
