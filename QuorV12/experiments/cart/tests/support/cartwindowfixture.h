#pragma once

// The cart experiment windows on the real facade with its recording library
// boundary and the manual clock: a cart logger, its sensors and samples
// reported as the logger link reports them, the window's parts found by
// their names, the message boxes answered from inside their event loops.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experimentwidget.h"

#include "charts/customplotex.h"
#include "devices/testing/treefixture.h"
#include "testing/qtprinters.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

// The message boxes of the cart windows that `act` showed, as "title:
// text", each closed with OK.
inline QStringList boxesOf(const std::function<void()> &act)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (const char *name : {"cartWarningBox", "cartInformationBox"}) {
            if (auto *box = qobject_cast<QMessageBox *>(DialogDriver::findVisible(QString::fromLatin1(name)))) {
                texts << box->windowTitle() + ": " + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    poll.start();
    act();
    return texts;
}

class CartWindowFixture : public TreeFixture
{
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        facade->setCommType(CONNECTTYPE_USB);
    }
    void TearDown() override
    {
        for (const QPointer<experimentWidget> &window : std::exchange(windows, {}))
            delete window.data();
        TreeFixture::TearDown();
    }

    // A new window of the id, at the design size, shown unless asked not
    // to; the base's refresh half a second later has run, and its requests
    // are dropped.
    template <typename Window>
    Window *open(bool shown = true)
    {
        auto *window = new Window;
        windows << window;
        window->resize(1100, 900);
        if (shown)
            window->show();
        advance(500);
        takeRequests();
        return window;
    }

    // The cart logger "A", connected.
    void connectCart() { reportStatus(logger("A", CONNECTTYPE_USB, 2, 14, "Cart")); }

    // The cart's sensors: the position on channel 1 ("x1"), the force on 2
    // ("F1", ranges ±50, ±10 and ±1 N, the one at `range` in use; type 147
    // or 7) and the speed on 6 ("v1").
    static RealSensorInfo position() { return sensorOn("A", 1, 1, "x1", 117, 14); }
    static RealSensorInfo speed() { return sensorOn("A", 6, 6, "v1", 256, 14); }
    static RealSensorInfo force(int range = 1, int type = 147)
    {
        RealSensorInfo s = sensorOn("A", 2, 2, "F1", type, 14);
        s.sensorParamList.clear();
        for (double bound : {50.0, 10.0, 1.0}) {
            sensorParam p;
            p.minValue = -bound;
            p.maxValue = bound;
            s.sensorParamList.push_back(p);
        }
        s.paramIndex = range;
        return s;
    }
    // The sensors reported one after another, each report holding those
    // before it.
    void reportInTurn(const std::vector<RealSensorInfo> &sensors)
    {
        std::map<int32_t, RealSensorInfo> held;
        for (const RealSensorInfo &s : sensors) {
            held[int32_t(s.virtualChannel)] = s;
            reportSensors(held);
        }
    }

    // Samples of the cart's variables (x1, v1, F1 on their channels, the
    // launcher's L1 on 9; x2 and v2 of a second cart on 11 and 16) as one
    // delivery, each (index, value) with the raw value `raw`.
    void reportSamples(const char *varName, const std::vector<std::pair<int64_t, double>> &samples, int raw = 0)
    {
        static const std::map<std::string, int> channels = {{"x1", 1}, {"F1", 2}, {"v1", 6}, {"L1", 9}, {"x2", 11}, {"v2", 16}};
        const int channel = channels.at(varName);
        std::vector<dataLoggerDataInfo> list;
        for (const auto &[index, value] : samples) {
            dataLoggerDataInfo d;
            d.vName = varName;
            d.channel = channel;
            d.virtualChannel = channel;
            d.value = value;
            d.valueList = {raw};
            d.pointIndex = index;
            list.push_back(d);
        }
        reportData({{channel, list}});
    }

    template <typename Part = QWidget>
    static Part *part(QWidget *window, const char *name)
    {
        Part *found = window->findChild<Part *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void press(QWidget *window, const char *button) { part<QAbstractButton>(window, button)->click(); }
    // The icon name a button shows (":/new/movira/" left out).
    static QString iconOf(QWidget *window, const char *button)
    {
        return pictureOf(part<QAbstractButton>(window, button)).remove(QStringLiteral(":/new/movira/"));
    }
    static QString cell(QWidget *window, int row, int column)
    {
        const QTableWidgetItem *item = part<QTableWidget>(window, "dataTable")->item(row, column);
        return item ? item->text() : QString();
    }
    // A stretch of the plot's keys selected as a pupil drags it, on the plot
    // zoomed to the stretch.
    static void selectKeys(CustomPlotEx *plot, double from, double to)
    {
        const double margin = (to - from) / 10;
        plot->xAxis->setRange(from - margin, to + margin);
        plot->replot();
        plot->setSelectArea(from, to);
    }

    QList<QPointer<experimentWidget>> windows;
};
