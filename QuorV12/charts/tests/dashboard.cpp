/*
 * Draws a small gauge and judges it by the pixels it shows. Each table row gets a fresh gauge,
 * which is configured, grabbed as an image and compared. The pointer test samples single pixels
 * around the dial, while the number test compares the whole image with one the test paints itself.
 * Together they require that a value beyond the scale stops the pointer at the end but is stored
 * and printed as given.
 */
#include "charts/dashboard.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// A 400 × 300 gauge: the dial's centre at (200, 200), 1.5 pixels a unit.
struct Gauge
{
    Gauge()
    {
        dial.resize(400, 300);
        dial.setMinValue(-20);
        dial.setMaxValue(60);
    }
    QImage shot() { return dial.grab().toImage(); }
    Dashboard dial;
};

// The pixel 40 units from the centre in a direction given in degrees,
// counter-clockwise from the left end (0 left, 90 top, 180 right).
QColor pixelToward(const QImage &image, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    // Image y grows downwards, so the sine is subtracted to go up. 135 degrees gives (200 + 42,
    // 200 - 42), the pixel (242, 158).
    return image.pixelColor(int(std::lround(200 - 60 * std::cos(a))), int(std::lround(200 - 60 * std::sin(a))));
}

} // namespace

TEST(Dashboard, PointerStopsAtTheEndsOfTheScale)
{
    const QColor pointer(63, 77, 155);
    // The 80 units of the scale cover 180 degrees, so 40 belongs at (40 + 20) / 80 * 180 = 135.
    struct Row {
        double value;
        double degrees; // where the pointer must lie
    } rows[] = {
        {-20, 0}, {-45, 0}, {20, 90}, {40, 135}, {60, 180}, {250, 180},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        Gauge gauge;
        gauge.dial.setValue(row.value);
        const QImage image = gauge.shot();
        EXPECT_EQ(pixelToward(image, row.degrees), pointer);
        for (double elsewhere : {0.0, 45.0, 90.0, 135.0, 180.0}) {
            if (elsewhere != row.degrees) {
                EXPECT_EQ(pixelToward(image, elsewhere), QColor(Qt::white)) << elsewhere << " degrees";
            }
        }
        EXPECT_EQ(gauge.dial.value(), row.value) << "kept unclamped";
    }
}

TEST(Dashboard, NumberIsTheUnclampedValueInTheLocalesNotation)
{
    QLocale::setDefault(QLocale(QLocale::German));
    struct Row {
        double value;
        int precision;
        QString format;
        QString expected;
    } rows[] = {
        {12.34, 1, "%1 km/h", "12,3 km/h"},
        {250, 0, "%1", "250"},
        {-45.678, 2, "T = %1 °C", "T = -45,68 °C"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expected.toStdString());
        Gauge gauge;
        QFont font("DejaVu Sans");
        font.setPixelSize(18);
        gauge.dial.setTextFont(font);
        gauge.dial.setPrecision(row.precision);
        gauge.dial.setTextFromat(row.format);
        gauge.dial.setValue(row.value);
        const QImage shown = gauge.shot();

        // The same dial with its number invisible, and the expected text
        // written where the number goes.
        gauge.dial.setTextColor(QColor(0, 0, 0, 0));
        QImage expected = gauge.shot();
        QPainter painter(&expected);
        // Hints, transform and font must match the dial's own painting, because the images are
        // compared pixel for pixel.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(200, 200);
        painter.scale(1.5, 1.5);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // In dial units: the text starts 20 * 1.5 = 30 pixels below the centre.
        painter.drawText(QRect(-200, 20, 400, 400), Qt::AlignHCenter | Qt::AlignTop, row.expected);
        painter.end();
        EXPECT_EQ(shown, expected);
    }
    // The default locale is process-wide and would carry over into later tests.
    QLocale::setDefault(QLocale::c());
}
