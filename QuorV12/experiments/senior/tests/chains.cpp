// The timed logger commands of the senior electromagnetism windows, one
// table: what each chain sends and when, its buttons off while it runs, a
// second press during it sending nothing more, and a window deleted
// mid-chain sending nothing after.
#include "support/seniorfixture.h"

#include "experiments/senior/exp31015.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace {

class SeniorChains : public SeniorFixture
{
};

struct Chain
{
    const char *name;
    // Makes the window with its sensors and readings, up to the press.
    std::function<QWidget *()> open;
    // The press (its button's clicked, delivered); the buttons off while the chain runs.
    std::function<QAbstractButton *(QWidget *)> button;
    std::function<QList<QAbstractButton *>(QWidget *)> off;
    QStringList sent; // "<ms since the press> <request>"
};

template <class Window>
Window *as(QWidget *w)
{
    return static_cast<Window *>(w);
}

TEST_F(SeniorChains, EachChainSendsItsCommandsAtItsTimes)
{
    const auto field = [this](bool running) {
        auto *w = new Exp31015;
        reportSensors({{3, sensorOf(3, 3, "B")}});
        w->intervalChooser()->setCurrentText(QStringLiteral("100ms"));
        if (running) {
            click(w->startToolButton());
            advance(1000);
        }
        reportData(readingsOf("B", {{0, 1.5}}, 3));
        return w;
    };
    const Chain chains[] = {
        {"31015 start", [&] { return field(false); }, [](QWidget *w) { return as<Exp31015>(w)->startToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31015>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton(), e->clearToolButton()};
         },
         {"0 stop ", "300 frequency  code 6", "800 start 0"}},
        {"31015 stop", [&] { return field(true); }, [](QWidget *w) { return as<Exp31015>(w)->stopToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31015>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton(), e->stopToolButton()};
         },
         {"0 stop ", "300 frequency  200", "800 start 0"}},
        {"31015 zero", [&] { return field(false); }, [](QWidget *w) { return as<Exp31015>(w)->zeroToolButton(); },
         [](QWidget *w) {
             auto *e = as<Exp31015>(w);
             return QList<QAbstractButton *>{e->zeroToolButton(), e->startToolButton()};
         },
         {"0 stop ", "500 calibrate 3 3 [150] 1.5 0", "3500 sensors ", "4000 start 0"}},
    };
    for (const Chain &c : chains) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> window(c.open());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        takeRequests();
        qint64 begin = clock->now();
        click(c.button(window.get()));
        advance(100);
        for (QAbstractButton *button : c.off(window.get()))
            EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
        // A second press: the button is off, and its slot called anyway adds nothing.
        click(c.button(window.get()));
        QMetaObject::invokeMethod(c.button(window.get()), "clicked");
        DialogDriver::deliverPosted();
        advance(5000);
        EXPECT_EQ(requestsSince(begin), c.sent);

        // Once more, with the window deleted after the first step: nothing after it.
        window.reset(c.open());
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        advance(1000);
        takeRequests();
        begin = clock->now();
        click(c.button(window.get()));
        advance(100);
        window.reset();
        advance(5000);
        EXPECT_EQ(requestsSince(begin), c.sent.mid(0, 1));
    }
}

} // namespace
