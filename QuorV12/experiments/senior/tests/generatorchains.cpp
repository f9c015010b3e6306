// The timed logger commands of the three-phase generator 35006, one table:
// what each chain sends and when, its buttons off while it runs, a second
// press during it sending nothing more, and a window deleted mid-chain
// sending nothing after.
#include "support/seniorfixture.h"

#include "experiments/senior/exp35006.h"

#include <QComboBox>
#include <QToolButton>

#include <functional>

namespace {

class GeneratorChains : public SeniorFixture
{
};

struct Chain
{
    const char *name;
    std::function<Exp35006 *()> open; // the window with its sensors, up to the press
    std::function<QAbstractButton *(Exp35006 *)> button;
    std::function<QList<QAbstractButton *>(Exp35006 *)> off;
    QStringList sent; // "<ms since the press> <request>"
};

TEST_F(GeneratorChains, EachChainSendsItsCommandsAtItsTimes)
{
    connectLogger("AA", 41);
    const auto generator = [this](const char *interval, bool running) {
        auto *w = new Exp35006;
        reportSensors({{1, sensorOf(11, 1, "U")}, {2, sensorOf(11, 2, "U2")}, {3, sensorOf(11, 3, "U3")}});
        w->intervalChooser()->setCurrentText(QLatin1String(interval));
        DialogDriver::deliverPosted();
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        return w;
    };
    const auto all = [](Exp35006 *w) {
        return QList<QAbstractButton *>{w->startToolButton(), w->stopToolButton(), w->areaToolButton(),
                                        w->effectiveToolButton(), w->clearToolButton()};
    };
    const Chain chains[] = {
        {"35006 start at 0.1 ms", [&] { return generator("0.1ms", false); },
         [](Exp35006 *w) { return w->startToolButton(); },
         [&](Exp35006 *w) { return all(w).mid(0, 1) + all(w).mid(2); },
         {"0 stop ", "300 frequency  code 26", "500 start 0"}},
        {"35006 start at 2 ms", [&] { return generator("2ms", false); },
         [](Exp35006 *w) { return w->startToolButton(); },
         [&](Exp35006 *w) { return all(w).mid(0, 1) + all(w).mid(2); },
         {"0 stop ", "300 frequency  code 25", "500 start 0"}},
        {"35006 stop", [&] { return generator("1ms", true); }, [](Exp35006 *w) { return w->stopToolButton(); },
         [&](Exp35006 *w) { return all(w); }, {"0 stop ", "500 frequency  200", "700 start 0"}},
    };
    for (const Chain &c : chains) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Exp35006> window(c.open());
        takeRequests();
        qint64 begin = clock->now();
        click(c.button(window.get()));
        advance(100);
        for (QAbstractButton *button : c.off(window.get()))
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
        click(c.button(window.get()));
        QMetaObject::invokeMethod(c.button(window.get()), "clicked");
        DialogDriver::deliverPosted();
        advance(5000);
        EXPECT_EQ(requestsSince(begin), c.sent);

        // Once more, with the window deleted after the first step: nothing after it.
        window.reset(c.open());
        advance(1000);
        takeRequests();
        begin = clock->now();
        click(c.button(window.get()));
        advance(100);
        window.reset();
        advance(5000);
        // A window deleted in the middle of a chain hands the loggers back to the preview.
        const QStringList handedBack = c.sent.mid(0, 1) + QStringList{"100 frequency  200", "100 start 0"};
        EXPECT_EQ(requestsSince(begin), handedBack);
    }
}

} // namespace
