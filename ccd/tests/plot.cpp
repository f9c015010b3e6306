// The plot's area selection: the width it stores and shows, clicks, moves,
// the wheel, closing, resizing and the label under a decimal-comma locale.

#include "customplotex.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRubberBand>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

void mouse(QWidget *widget, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(x, widget->height() / 2);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void drag(QWidget *widget, int from, int to, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, from, button, button);
    mouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    mouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    mouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

// A shown plot whose key axis has one key per pixel: key k lies at pixel k.
class SelectionPlot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder.resize(900, 500);
        auto *layout = new QVBoxLayout(&holder);
        layout->addWidget(&plot);
        holder.show();
        plot.replot();
        const QRect axis = plot.axisRect()->rect();
        plot.xAxis->setRange(axis.left(), axis.left() + axis.width());
        plot.replot();
        plot.openSelectArea();
    }

    QLabel *widthLabel() const { return plot.findChild<QLabel *>("selectAreaLabel"); }
    QRubberBand *band() const { return plot.findChild<QRubberBand *>(); }

    QWidget holder;
    CustomPlotEx plot;
};

} // namespace

TEST_F(SelectionPlot, ADraggedBandStoresAndShowsItsWidthInEitherDirection)
{
    EXPECT_EQ(plot.selectAreaWidth, 0);
    QSignalSpy finished(&plot, &CustomPlotEx::selectAreaFinish);
    for (const auto &[from, to] : {std::pair(100, 350), std::pair(350, 100)}) {
        drag(&plot, from, to, from < to ? Qt::LeftButton : Qt::RightButton);
        EXPECT_NEAR(plot.selectAreaWidth, 250, 1e-9) << from << " to " << to;
        EXPECT_NEAR(plot.selectAreaKeyRange().lower, 100, 1e-9);
        EXPECT_NEAR(plot.selectAreaKeyRange().upper, 350, 1e-9);
        EXPECT_EQ(widthLabel()->text(), "宽度：250.000000");
        EXPECT_TRUE(widthLabel()->isVisible());
        plot.resetSelectArea();
    }
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(SelectionPlot, MovingABandKeepsItsWidthAndLabel)
{
    drag(&plot, 100, 350);
    drag(&plot, 200, 260); // inside the band
    EXPECT_NEAR(plot.selectAreaKeyRange().lower, 160, 1e-9);
    EXPECT_NEAR(plot.selectAreaKeyRange().upper, 410, 1e-9);
    EXPECT_NEAR(plot.selectAreaWidth, 250, 1e-9);
    EXPECT_EQ(widthLabel()->text(), "宽度：250.000000");
}

TEST_F(SelectionPlot, AClickAWheelTurnOrClosingClearTheWidth)
{
    QSignalSpy finished(&plot, &CustomPlotEx::selectAreaFinish);
    drag(&plot, 100, 350);
    // A click outside the band starts a new selection: cleared at the press,
    // so the finish signal comes with a width of 0, and the band is gone.
    double widthAtFinish = -1;
    QObject::connect(&plot, &CustomPlotEx::selectAreaFinish, [&] { widthAtFinish = plot.selectAreaWidth; });
    mouse(&plot, QEvent::MouseButtonPress, 500, Qt::LeftButton, Qt::LeftButton);
    mouse(&plot, QEvent::MouseButtonRelease, 500, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(finished.size(), 2);
    EXPECT_EQ(widthAtFinish, 0);
    EXPECT_FALSE(band()->isVisible());
    EXPECT_FALSE(widthLabel()->isVisible());

    drag(&plot, 100, 350);
    QWheelEvent wheel(QPointF(200, 100), plot.mapToGlobal(QPointF(200, 100)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plot, &wheel);
    EXPECT_EQ(plot.selectAreaWidth, 0);
    EXPECT_TRUE(plot.isSelectAreaOpen());

    drag(&plot, 100, 350);
    plot.closeSelectArea();
    EXPECT_EQ(plot.selectAreaWidth, 0);
    EXPECT_FALSE(plot.isSelectAreaOpen());
    EXPECT_FALSE(band()->isVisible());
    // Closed, a drag moves the plot and selects nothing.
    drag(&plot, 100, 350);
    EXPECT_EQ(plot.selectAreaWidth, 0);
    EXPECT_FALSE(band()->isVisible());
}

TEST_F(SelectionPlot, TheBandKeepsItsKeysWhenThePlotIsResized)
{
    drag(&plot, 100, 350);
    holder.resize(1300, 600);
    QApplication::processEvents();
    EXPECT_NEAR(band()->geometry().left(), plot.xAxis->coordToPixel(100), 1);
    EXPECT_NEAR(band()->geometry().left() + band()->geometry().width(), plot.xAxis->coordToPixel(350), 1);
    EXPECT_EQ(band()->geometry().height(), plot.height());
    const QRect label = widthLabel()->geometry();
    EXPECT_NEAR(label.center().x(), band()->geometry().center().x(), 2);
}

TEST_F(SelectionPlot, TheWidthLabelKeepsItsDecimalPointUnderACommaLocale)
{
    const QRect axis = plot.axisRect()->rect();
    plot.xAxis->setRange(10 * axis.left(), 10 * (axis.left() + axis.width())); // ten keys a pixel
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    drag(&plot, 100, 350);
    QLocale::setDefault(previous);
    EXPECT_EQ(widthLabel()->text(), "宽度：2500.000000");
}
