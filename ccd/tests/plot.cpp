// The plot's mouse tools: the area selection (the width it stores and
// shows, clicks, moves, the wheel, closing, resizing, the label under a
// decimal-comma locale), manual drawing, the cursor lines with their
// read-out, the mouse lock and the wheel-zoom switch.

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

using Points = QMap<double, double>;

void mouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void mouse(QWidget *widget, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    mouse(widget, type, QPoint(x, widget->height() / 2), button, buttons);
}

void drag(QWidget *widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, from, button, button);
    mouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
    mouse(widget, QEvent::MouseMove, to, Qt::NoButton, button);
    mouse(widget, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

void drag(QWidget *widget, int from, int to, Qt::MouseButton button = Qt::LeftButton)
{
    drag(widget, QPoint(from, widget->height() / 2), QPoint(to, widget->height() / 2), button);
}

void wheel(QWidget *widget, QPoint at)
{
    QWheelEvent event(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A shown plot whose key axis has one key per pixel (key k lies at pixel k)
// and whose value axis one value per pixel upwards from its bottom.
class Plot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder.resize(900, 500);
        auto *layout = new QVBoxLayout(&holder);
        layout->addWidget(&plot);
        holder.show();
        // The tick labels of the new ranges move the axes: until they stay.
        QRect axis;
        do {
            plot.replot();
            axis = plot.axisRect()->rect();
            plot.xAxis->setRange(axis.left(), axis.left() + axis.width());
            plot.yAxis->setRange(0, axis.height());
            plot.replot();
        } while (plot.axisRect()->rect() != axis);
        bottom = axis.bottom();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The pixel of a key and a value.
    QPoint at(int key, int value) const { return QPoint(key, bottom - value); }
    QLabel *widthLabel() const { return plot.findChild<QLabel *>("selectAreaLabel"); }
    QLabel *cursorLabel() const { return plot.findChild<QLabel *>("LineLabel"); }
    QRubberBand *band() const { return plot.findChild<QRubberBand *>(); }
    // The cursor label's text once the plot has painted.
    QString paintedCursorText()
    {
        plot.grab();
        return cursorLabel()->text();
    }
    // Whether the cursor lines' colour lies at a pixel or beside it.
    bool cursorColourAt(QPoint pixel)
    {
        const QImage image = plot.grab().toImage();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.pixelColor(pixel + QPoint(dx, dy)) == QColor(87, 152, 252))
                    return true;
        return false;
    }

    QWidget holder;
    CustomPlotEx plot;
    int bottom = 0;
};

class SelectionPlot : public Plot
{
protected:
    void SetUp() override
    {
        Plot::SetUp();
        plot.openSelectArea();
    }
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
    wheel(&plot, QPoint(200, 100));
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

TEST_F(Plot, AManualDragDrawsOneSegmentAndTheReleaseHandsOverItsPoints)
{
    QSignalSpy finished(&plot, &CustomPlotEx::manualGraphFinish);
    plot.openSelectArea(); // manual drawing comes first
    plot.openManualGraph();
    ASSERT_EQ(plot.graphCount(), 1);
    const QCPGraph *segment = plot.graph(0);
    EXPECT_EQ(segment->name(), "manualGraph");
    EXPECT_EQ(segment->pen().color(), QColor(255, 0, 0));

    mouse(&plot, QEvent::MouseButtonPress, at(100, 50), Qt::LeftButton, Qt::LeftButton);
    mouse(&plot, QEvent::MouseMove, at(200, 300), Qt::NoButton, Qt::LeftButton);
    mouse(&plot, QEvent::MouseMove, at(400, 150), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(segment->dataCount(), 2) << "one straight segment, press point to mouse";
    mouse(&plot, QEvent::MouseButtonRelease, at(400, 150), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<Points>(), (Points{{100, 50}, {400, 150}}));
    EXPECT_FALSE(band()->isVisible()) << "no selection was drawn";
    EXPECT_EQ(plot.selectAreaWidth, 0);

    // A move without the button down draws nothing; a click alone hands
    // over nothing; a segment back to the press key gives one point.
    mouse(&plot, QEvent::MouseMove, at(500, 100), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(segment->dataCount(), 2);
    mouse(&plot, QEvent::MouseButtonPress, at(300, 100), Qt::LeftButton, Qt::LeftButton);
    mouse(&plot, QEvent::MouseButtonRelease, at(300, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(finished.size(), 1);
    drag(&plot, at(300, 100), at(300, 200));
    ASSERT_EQ(finished.size(), 2);
    EXPECT_EQ(finished[1][0].value<Points>(), (Points{{300, 200}}));

    // Its graph removed by the owner, a drag draws nothing (and selects).
    plot.clearGraphs();
    drag(&plot, at(300, 100), at(300, 200));
    EXPECT_EQ(finished.size(), 2);
    plot.openManualGraph();
    EXPECT_EQ(plot.graphCount(), 1) << "made again";

    // Closed, the graph is gone and a drag selects again.
    plot.closeManualGraph();
    EXPECT_EQ(plot.graphCount(), 0);
    drag(&plot, 100, 350);
    EXPECT_EQ(finished.size(), 2);
    EXPECT_NEAR(plot.selectAreaWidth, 250, 1e-9);
}

TEST_F(Plot, CursorLinesReadTheirKeyAndValueWithADecimalPointAndFollowTheMouse)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    plot.openSelectArea();
    plot.showCursorLines();
    ASSERT_TRUE(cursorLabel()->isVisible());
    const int middleX = plot.width() / 2;
    const int middleY = plot.height() / 2;
    EXPECT_EQ(paintedCursorText(), QStringLiteral("X:%1.0000 Y:%2.0000").arg(middleX).arg(bottom - middleY));
    EXPECT_TRUE(cursorColourAt(QPoint(middleX, 20)));
    EXPECT_TRUE(cursorColourAt(QPoint(plot.width() - 5, middleY)));
    EXPECT_DOUBLE_EQ(plot.cursorKey(), middleX);

    // A press takes both lines to it and opens no selection; a drag
    // carries them along, held within the axes.
    mouse(&plot, QEvent::MouseButtonPress, at(200, 100), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(paintedCursorText(), "X:200.0000 Y:100.0000");
    mouse(&plot, QEvent::MouseMove, at(300, 250), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(paintedCursorText(), "X:300.0000 Y:250.0000");
    mouse(&plot, QEvent::MouseMove, QPoint(plot.width() + 50, -50), Qt::NoButton, Qt::LeftButton);
    const QRect axis = plot.axisRect()->rect();
    const QPoint corner = at(axis.left() + axis.width(), axis.height()); // the upper ends of the axes
    EXPECT_EQ(paintedCursorText(), QStringLiteral("X:%1.0000 Y:%2.0000").arg(corner.x()).arg(axis.height()));
    mouse(&plot, QEvent::MouseButtonRelease, at(300, 250), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(band()->isVisible());
    EXPECT_EQ(plot.selectAreaWidth, 0);
    EXPECT_EQ(cursorLabel()->geometry().topLeft(), corner + QPoint(2, -2)) << "beside the crossing";

    // A line hovered on exactly is grabbed: the next drag moves it alone.
    mouse(&plot, QEvent::MouseMove, at(300, 250), Qt::NoButton, Qt::NoButton);
    EXPECT_NE(plot.cursor().shape(), Qt::PointingHandCursor);
    mouse(&plot, QEvent::MouseMove, QPoint(corner.x(), bottom - 20), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(plot.cursor().shape(), Qt::PointingHandCursor);
    drag(&plot, at(150, 20), at(250, 80));
    EXPECT_EQ(paintedCursorText(), QStringLiteral("X:250.0000 Y:%1.0000").arg(axis.height()));
    // Released, the grab is gone: a press moves both again.
    mouse(&plot, QEvent::MouseButtonPress, at(120, 60), Qt::LeftButton, Qt::LeftButton);
    mouse(&plot, QEvent::MouseButtonRelease, at(120, 60), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(paintedCursorText(), "X:120.0000 Y:60.0000");

    plot.setShowText("fixed");
    EXPECT_EQ(paintedCursorText(), "fixed");
    plot.setShowText(QString());
    EXPECT_EQ(paintedCursorText(), "X:120.0000 Y:60.0000");

    // Hovered on at their crossing, the vertical line goes alone.
    mouse(&plot, QEvent::MouseMove, at(120, 60), Qt::NoButton, Qt::NoButton);
    drag(&plot, at(200, 150), at(220, 170));
    EXPECT_EQ(paintedCursorText(), "X:220.0000 Y:60.0000");
}

TEST_F(Plot, CursorLinesStayOnTheirKeyAndValueWhenThePlotIsResized)
{
    plot.showVerticalCursorAt(true, 200, true);
    plot.showHorizontalCursor(true, true);
    mouse(&plot, QEvent::MouseButtonPress, at(200, 100), Qt::LeftButton, Qt::LeftButton);
    mouse(&plot, QEvent::MouseButtonRelease, at(200, 100), Qt::LeftButton, Qt::NoButton);
    holder.resize(1300, 700);
    QApplication::processEvents();
    EXPECT_TRUE(cursorColourAt(QPoint(int(plot.xAxis->coordToPixel(200)), 20)));
    EXPECT_TRUE(cursorColourAt(QPoint(plot.width() - 5, int(plot.yAxis->coordToPixel(100)))));
    EXPECT_EQ(paintedCursorText(), "X:200.0000 Y:100.0000");
}

TEST_F(Plot, SwitchingOneCursorLineOffStopsTheMouseHandlingOfBoth)
{
    plot.openSelectArea();
    plot.showVerticalCursorAt(true, 200, true);
    plot.showHorizontalCursor(true, true);
    plot.showVerticalCursor(false, true);
    EXPECT_FALSE(cursorLabel()->isVisible());
    EXPECT_TRUE(cursorColourAt(QPoint(plot.width() - 5, plot.height() / 2))) << "the horizontal line is still drawn";
    drag(&plot, 100, 350);
    EXPECT_NEAR(plot.selectAreaWidth, 250, 1e-9) << "the drag selected";

    plot.showCursorLines();
    plot.hideCursorLines();
    EXPECT_FALSE(cursorLabel()->isVisible());
    EXPECT_FALSE(cursorColourAt(QPoint(plot.width() - 5, plot.height() / 2)));
    EXPECT_FALSE(cursorColourAt(QPoint(plot.width() / 2, 20)));
}

TEST_F(Plot, TheMouseLockIgnoresEveryMouseEventAndTheSwitchOnlyTheWheel)
{
    QSignalSpy finished(&plot, &CustomPlotEx::selectAreaFinish);
    plot.openSelectArea();
    drag(&plot, 100, 350);
    ASSERT_EQ(finished.size(), 1);
    const QCPRange keys = plot.xAxis->range();

    plot.lockMouse();
    drag(&plot, 400, 600);
    mouse(&plot, QEvent::MouseButtonDblClick, 500, Qt::LeftButton, Qt::LeftButton);
    wheel(&plot, at(300, 100));
    EXPECT_EQ(finished.size(), 1);
    EXPECT_NEAR(plot.selectAreaWidth, 250, 1e-9) << "neither a new band nor a wheel clearing it";
    EXPECT_EQ(plot.xAxis->range(), keys) << "no zoom";
    plot.closeSelectArea();
    drag(&plot, 100, 350);
    EXPECT_EQ(plot.xAxis->range(), keys) << "no range drag";
    plot.unlockMouse();

    plot.wheelZoomEnabled = false;
    wheel(&plot, at(300, 100));
    EXPECT_EQ(plot.xAxis->range(), keys);
    plot.wheelZoomEnabled = true;
    wheel(&plot, at(300, 100));
    EXPECT_NE(plot.xAxis->range(), keys) << "the wheel zooms";
    const QCPRange zoomed = plot.xAxis->range();
    drag(&plot, 300, 400);
    EXPECT_NE(plot.xAxis->range(), zoomed) << "unlocked, a drag moves the range";
}
