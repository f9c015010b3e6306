#pragma once

// The windows of two carts (twoCartExperiment) on the fixture of the cart
// windows: cart "A" (x1 on 1, v1 on 6) and cart "B" (x2 on 11, v2 on 16),
// each with its own logger.

#include "cartwindowfixture.h"

#include <QTableWidget>

class TwoCartFixture : public CartWindowFixture
{
protected:
    static DataLoggerInfo cartLogger(const char *mac, bool connected = true)
    {
        return logger(mac, CONNECTTYPE_USB, connected ? 2 : 0, 14, (std::string("Cart ") + mac).c_str());
    }
    static RealSensorInfo position2() { return sensorOn("B", 1, 11, "x2", 117, 14); }
    static RealSensorInfo speed2() { return sensorOn("B", 6, 16, "v2", 256, 14); }

    // Both carts connected, A first, with their four sensors; the set-up's
    // requests are dropped.
    template <typename Window>
    Window *openWithBothCarts()
    {
        auto *window = open<Window>();
        reportStatus(cartLogger("A"));
        reportStatus(cartLogger("B"));
        reportInTurn({position(), speed(), position2(), speed2()});
        advance(3000);
        takeRequests();
        return window;
    }
    void startRun(QWidget *window)
    {
        press(window, "startButton");
        advance(1000);
        takeRequests();
    }
    void stopRun(QWidget *window)
    {
        press(window, "stopButton");
        advance(1000);
    }
    // Speeds of a collision or throw at sample 20 (t = 1 s) as each cart's
    // own sensor reads them, indices 0 to 39.
    void recordSpeeds(double before1, double after1, double before2, double after2)
    {
        std::vector<std::pair<int64_t, double>> v1;
        std::vector<std::pair<int64_t, double>> v2;
        for (int64_t k = 0; k < 40; ++k) {
            v1.push_back({k, k < 20 ? before1 : after1});
            v2.push_back({k, k < 20 ? before2 : after2});
        }
        reportSamples("v1", v1);
        reportSamples("v2", v2);
    }
    // The stretch selected on the v-t plot and its speeds taken.
    void takeStretch(QWidget *window, double from, double to)
    {
        press(window, "selectButton");
        selectKeys(part<CustomPlotEx>(window, "vtPlot"), from, to);
        press(window, "acquireButton");
    }
    // The rows of the named table, "before after" each.
    static QStringList rowsOf(QWidget *window, const char *table)
    {
        auto *t = part<QTableWidget>(window, table);
        QStringList rows;
        for (int row = 0; row < t->rowCount(); ++row)
            rows << t->item(row, 0)->text() + " " + t->item(row, 1)->text();
        return rows;
    }
};
