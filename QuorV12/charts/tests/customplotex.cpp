/*
 * Drives a shown plot with synthetic mouse and wheel events and checks what its selection band,
 * cursor lines, hand-drawn segment and section markers do in response. Most tests share a fixture
 * that turns axis coordinates into pixels and sends press, move and release in the order a real
 * drag has. Pixels are whole numbers, so keys read back are compared within two pixels' worth of
 * key. Selection, manual drawing, cursor lines and the mouse lock are modes of the plot, and
 * several tests depend on the order in which they are switched. The final test needs no fixture
 * and follows the holder widget of a plot created without a parent.
 */
#include "charts/customplotex.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

// A shown 800 × 600 plot over keys 0 … 10 and values 0 … 100, with graph 0
// holding value = 10 · key at every half key.
class Plot : public ::testing::Test
{
protected:
    // The ranges are set before the points go in, and the closing replot brings the layout up to
    // date so that coordinates convert to the pixels on screen. The loop gives 21 points; i = 9,
    // for example, is key 4.5 with value 45.
    void SetUp() override
    {
        plot.resize(800, 600);
        plot.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plot));
        plot.xAxis->setRange(0, 10);
        plot.yAxis->setRange(0, 100);
        SmoothGraph *line = plot.addGraph();
        for (int i = 0; i <= 20; ++i)
            line->addData(i * 0.5, i * 5.0);
        plot.replot();
    }
    // The default locale belongs to the whole process. Tests that switch it to German would
    // otherwise change the number format for the ones that follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Converts with the axis ranges of the moment, so the same key gives another pixel after a
    // pan, zoom or resize. The cast drops the fraction, which puts the point up to a pixel off the
    // exact coordinate.
    QPoint at(double key, double value = 50) const
    {
        return QPoint(int(plot.xAxis->coordToPixel(key)), int(plot.yAxis->coordToPixel(value)));
    }
    // The key distance covered by one pixel, used as the unit of tolerance because event positions
    // are rounded to whole pixels.
    double pixelKey() const { return plot.xAxis->pixelToCoord(1) - plot.xAxis->pixelToCoord(0); }

    // Delivers the event synchronously, so its effects can be checked on the next line. `button`
    // is the one that caused the event and `held` those down afterwards: a press passes its button
    // as both, a move has no causing button, and a release leaves none held.
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, pos, plot.mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(&plot, &event);
    }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, p, b, b); }
    void drag(QPoint p, Qt::MouseButtons held = Qt::LeftButton) { send(QEvent::MouseMove, p, Qt::NoButton, held); }
    void hover(QPoint p) { drag(p, Qt::NoButton); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
    void doubleClick(QPoint p) { send(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton); }
    void wheel(QPoint p)
    {
        // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent event(p, plot.mapToGlobal(p), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&plot, &event);
    }
    // A complete drag: the release comes at the point of the last move, so the band ends where it
    // was last drawn.
    void selectBand(double fromKey, double toKey)
    {
        press(at(fromKey));
        drag(at(toKey));
        release(at(toKey));
    }

    QRubberBand *band() const { return plot.findChild<QRubberBand *>(); }
    // The plot's labels are told apart by object name, so these names have to match the ones the
    // plot sets.
    QLabel *widthLabel() const { return plot.findChild<QLabel *>("selectAreaLabel"); }
    QLabel *cursorLabel() const { return plot.findChild<QLabel *>("LineLabel"); }
    // The cursor label's text as the next paint sets it.
    QString paintedCursorText()
    {
        plot.grab();
        return cursorLabel()->text();
    }
    // The colour of the cursor lines at (x, y), within a pixel up or down.
    bool cursorColourNear(int x, int y)
    {
        const QImage image = plot.grab().toImage();
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(x, y + dy) == QColor(87, 152, 252))
                return true;
        return false;
    }

    CustomPlotEx plot{nullptr};
};

} // namespace

TEST_F(Plot, DrawnBandCoversItsKeyRangeShowsItsWidthAndEndsWithTheSignal)
{
    // German writes a decimal comma, which shows that the label follows the default locale and not
    // a fixed format.
    QLocale::setDefault(QLocale(QLocale::German));
    QSignalSpy finished(&plot, &CustomPlotEx::selectAreaFinish);
    plot.openSelectArea();
    ASSERT_TRUE(plot.isSelectAreaOpen());

    press(at(1.9));
    drag(at(6.1));
    EXPECT_TRUE(band()->isVisible());
    EXPECT_EQ(band()->height(), plot.height());
    EXPECT_TRUE(widthLabel()->isVisible());
    const QString text = widthLabel()->text();
    ASSERT_TRUE(text.startsWith("宽度：")) << text.toStdString();
    // For a width like "4,200000" the comma and six digits are the last seven characters, hence
    // size minus 7.
    EXPECT_EQ(text.indexOf(','), text.size() - 7) << "six decimals after a comma";
    // The prefix "宽度：" is three characters long, so the number begins at index 3.
    EXPECT_NEAR(QLocale().toDouble(text.mid(3)), 4.2, 2 * pixelKey());
    release(at(6.1));
    EXPECT_EQ(finished.count(), 1);

    const QCPRange range = plot.selectAreaKeyRange();
    EXPECT_NEAR(range.lower, 1.9, 2 * pixelKey());
    EXPECT_NEAR(range.upper, 6.1, 2 * pixelKey());
    const QMap<double, double> inside = plot.selectAreaData(0);
    // The points lie at half keys, so a band from 1.9 to 6.1 holds 2, 2.5 and so on up to 6, nine
    // in all.
    EXPECT_EQ(inside.firstKey(), 2);
    EXPECT_EQ(inside.lastKey(), 6);
    EXPECT_EQ(inside.size(), 9);
    EXPECT_EQ(inside.value(4.5), 45);

    // A press inside the finished band drags it sideways, label and all.
    const QRect before = band()->geometry();
    const QPoint labelBefore = widthLabel()->pos();
    press(at(4));
    drag(at(5));
    // Taken as a difference of whole pixels, because band and label are compared by exact pixel
    // position.
    const int dx = at(5).x() - at(4).x();
    EXPECT_EQ(band()->geometry(), before.translated(dx, 0));
    EXPECT_EQ(widthLabel()->pos(), labelBefore + QPoint(dx, 0));
    release(at(5));
    // The band has moved by one key, from 1.9 to 2.9, and finishing a move signals just as
    // finishing a new band does.
    EXPECT_NEAR(plot.selectAreaKeyRange().lower, 2.9, 2 * pixelKey());
    EXPECT_EQ(finished.count(), 2);
}

TEST_F(Plot, ClickWithoutMovementLeavesNoBandButStillSignals)
{
    QSignalSpy finished(&plot, &CustomPlotEx::selectAreaFinish);
    plot.openSelectArea();
    selectBand(2, 6);
    ASSERT_TRUE(band()->isVisible());

    // A click outside the band starts a new band and, unmoved, clears it.
    press(at(8, 30));
    release(at(8, 30));
    // One signal came from drawing the band and one from the click that cleared it.
    EXPECT_EQ(finished.count(), 2);
    EXPECT_FALSE(band()->isVisible());
    EXPECT_EQ(band()->size(), QSize(0, 0));
    EXPECT_FALSE(widthLabel()->isVisible());
    EXPECT_TRUE(widthLabel()->text().isEmpty());

    // No band is left to drag: a press where the old band was draws anew.
    press(at(3));
    // A new band runs from 1 to 3. Had the old band from 2 to 6 still been there to drag, this
    // move of two keys to the left would have given 0 to 4.
    drag(at(1));
    EXPECT_NEAR(plot.selectAreaKeyRange().lower, 1, 2 * pixelKey());
    EXPECT_NEAR(plot.selectAreaKeyRange().upper, 3, 2 * pixelKey());
}

TEST_F(Plot, BandDrawnLeftwardIsNormalizedAndStopsAtTheAxisLimits)
{
    plot.openSelectArea();
    press(at(7));
    drag(at(3));
    // The drag went from 7 back to 3, yet lower is 3 and upper 7; the band is turned round before
    // its range is read.
    QCPRange range = plot.selectAreaKeyRange();
    EXPECT_LE(range.lower, range.upper);
    EXPECT_NEAR(range.lower, 3, 2 * pixelKey());
    EXPECT_NEAR(range.upper, 7, 2 * pixelKey());
    EXPECT_GE(band()->width(), 0);

    // Drawn past the right edge of the widget, the band ends at the upper key.
    drag(QPoint(plot.width() + 40, 200));
    release(QPoint(plot.width() + 40, 200));
    range = plot.selectAreaKeyRange();
    EXPECT_NEAR(range.lower, 7, 2 * pixelKey());
    EXPECT_NEAR(range.upper, 10, 2 * pixelKey());
}

// A move that would take either edge past the axis range is refused as a whole, not shortened. The
// band from 1 to 3 moved by -1.5 would start at -0.5, and moved by 7.5 would end at 10.5, so both
// drags leave it in place.
TEST_F(Plot, BandDraggedPastAnAxisLimitStaysWhereItIs)
{
    plot.openSelectArea();
    selectBand(1, 3);
    const QRect band0 = band()->geometry();
    const QPoint label0 = widthLabel()->pos();
    struct Row {
        const char *name;
        double from, to;
    } rows[] = {
        {"left edge below the lower key", 2, 0.5},
        {"right edge above the upper key", 2, 9.5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        press(at(row.from));
        drag(at(row.to));
        release(at(row.to));
        EXPECT_EQ(band()->geometry(), band0);
        EXPECT_EQ(widthLabel()->pos(), label0);
    }
}

TEST_F(Plot, SetSelectAreaClearsAnEarlierLabelOnlyInSelectionMode)
{
    // The pass without selection mode has to come first, since the mode stays on once it has been
    // opened.
    for (bool mode : {false, true}) {
        SCOPED_TRACE(mode);
        widthLabel()->setText("宽度：earlier");
        if (mode)
            plot.openSelectArea();
        plot.setSelectArea(4, 8);
        EXPECT_TRUE(band()->isVisible());
        EXPECT_NEAR(plot.selectAreaKeyRange().lower, 4, 2 * pixelKey());
        EXPECT_NEAR(plot.selectAreaKeyRange().upper, 8, 2 * pixelKey());
        // In selection mode the old width text is gone; outside it the text put there above
        // remains.
        EXPECT_EQ(widthLabel()->text().isEmpty(), mode);
    }
}

TEST_F(Plot, OutsideSelectionModeAMovedReleaseLeavesABandThatTheNextDragMoves)
{
    plot.setSelectArea(4, 8);
    plot.averageOfSelection(0, 2);
    // Two sections need three markers, each a graph of its own, beside the fixture's line.
    ASSERT_EQ(plot.graphCount(), 4);

    // An ordinary drag (the library pans the axes) ends away from the band's
    // press point: the plot then takes the band as present.
    press(at(5));
    drag(at(6));
    release(at(6));
    // The markers have survived the first drag, so their removal below is the work of the second
    // one.
    ASSERT_EQ(plot.graphCount(), 4);
    // The next drag with the button runs the band drag: the markers go.
    press(at(5));
    drag(at(5.5));
    release(at(5.5));
    EXPECT_EQ(plot.graphCount(), 1);
}

TEST_F(Plot, MouseLockIgnoresEverythingAndTheWheelSwitchOnlyTheWheel)
{
    QSignalSpy pressed(&plot, &QCustomPlot::mousePress);
    QSignalSpy doubleClicked(&plot, &QCustomPlot::mouseDoubleClick);
    QSignalSpy finished(&plot, &CustomPlotEx::selectAreaFinish);
    const QCPRange keys0 = plot.xAxis->range();
    // Worked out before the lock, since the cursor line is expected to sit at the widget's middle
    // later on.
    const double middleKey = plot.xAxis->pixelToCoord(plot.width() / 2);

    plot.lockMouse();
    press(at(5));
    drag(at(7));
    release(at(7));
    doubleClick(at(5));
    wheel(at(5));
    // Selection mode and the cursor lines are opened while the mouse is locked, so that the drag
    // and the press below would have a visible effect if they got through.
    plot.openSelectArea();
    selectBand(2, 6);
    plot.closeSelectArea();
    plot.showCursorLines();
    press(at(3, 30));
    EXPECT_EQ(plot.xAxis->range(), keys0);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(doubleClicked.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(band()->isVisible());
    EXPECT_DOUBLE_EQ(plot.cursorKey(), middleKey); // the line stayed mid-widget
    plot.hideCursorLines();
    plot.unlockMouse();

    // The switch covers only the wheel: the turn leaves the key range alone, while the drag after
    // it still pans.
    plot.wheelZoomEnabled = false;
    wheel(at(5));
    EXPECT_EQ(plot.xAxis->range(), keys0);
    press(at(5));
    drag(at(7));
    release(at(7));
    EXPECT_NE(plot.xAxis->range(), keys0) << "dragging still pans";

    // With the wheel on, a turn zooms and clears a band.
    plot.wheelZoomEnabled = true;
    plot.openSelectArea();
    selectBand(2, 6);
    // The drag above has panned the axes, so the zoom is measured against the range as it is now.
    const QCPRange keys1 = plot.xAxis->range();
    wheel(at(5));
    EXPECT_LT(plot.xAxis->range().size(), keys1.size());
    EXPECT_FALSE(band()->isVisible());
}

TEST_F(Plot, CursorLinesFollowThePressAndShowKeyAndValue)
{
    QLocale::setDefault(QLocale(QLocale::German));
    plot.showCursorLines();
    EXPECT_TRUE(cursorLabel()->isVisible());
    // The vertical line starts at the middle of the widget, pixel 400 of 800, and not at the
    // middle of the axis range.
    EXPECT_DOUBLE_EQ(plot.cursorKey(), plot.xAxis->pixelToCoord(plot.width() / 2));

    press(at(2, 30));
    release(at(2, 30));
    EXPECT_NEAR(plot.cursorKey(), 2, 2 * pixelKey());
    const QString text = paintedCursorText();
    // The press pixel is truncated, so the key shown may fall just short of 2 and read 1,9 and so
    // on. The value may miss 30 in the same way.
    EXPECT_TRUE(text.startsWith("X:2,0") || text.startsWith("X:1,9")) << text.toStdString();
    EXPECT_TRUE(text.contains(" Y:30,") || text.contains(" Y:29,")) << text.toStdString();

    // A press outside the axis rectangle puts the lines on its edges.
    press(QPoint(plot.width() - 2, 2));
    release(QPoint(plot.width() - 2, 2));
    EXPECT_NEAR(plot.cursorKey(), 10, 2 * pixelKey());
    const QStringList parts = paintedCursorText().split(" Y:");
    ASSERT_EQ(parts.size(), 2);
    EXPECT_NEAR(QLocale().toDouble(parts[1]), 100, 0.5);

    plot.setShowText("Fixed text");
    EXPECT_EQ(paintedCursorText(), "Fixed text");
    plot.setShowText(QString());
    EXPECT_TRUE(paintedCursorText().startsWith("X:"));

    // A resize keeps the lines on their key and value.
    const double key = plot.cursorKey();
    plot.resize(640, 480);
    // Lets pending events run, so the plot has taken its new size before the cursor's key is read
    // again.
    QApplication::processEvents();
    EXPECT_NEAR(plot.cursorKey(), key, 2 * pixelKey());
}

TEST_F(Plot, GrabbedLineMovesAloneAndAHiddenPartnerStopsMouseHandling)
{
    plot.showCursorLines();
    press(at(4, 40));
    release(at(4, 40));
    const QPoint cross = at(4, 40);

    // Hovering exactly on the horizontal line grabs it; a press anywhere then
    // moves only that line, to the press y.
    const int lineY = cross.y();
    hover(QPoint(at(8).x(), lineY));
    press(at(7, 70));
    EXPECT_NEAR(plot.cursorKey(), 4, 2 * pixelKey());
    // Looked for at key 2, away from the vertical line at key 4, so the colour found there can
    // only belong to the horizontal line.
    EXPECT_TRUE(cursorColourNear(at(2).x(), at(7, 70).y()));
    drag(at(6, 80));
    EXPECT_NEAR(plot.cursorKey(), 4, 2 * pixelKey());
    EXPECT_TRUE(cursorColourNear(at(2).x(), at(6, 80).y()));
    release(at(6, 80));

    // Released, the grab is gone: the next press moves both lines.
    press(at(3, 20));
    release(at(3, 20));
    EXPECT_NEAR(plot.cursorKey(), 3, 2 * pixelKey());
    EXPECT_TRUE(cursorColourNear(at(8).x(), at(3, 20).y()));

    // Switching the vertical line off leaves the horizontal line drawn but
    // deaf to the mouse.
    plot.showVerticalCursor(false, false);
    EXPECT_FALSE(cursorLabel()->isVisible());
    press(at(6, 60));
    release(at(6, 60));
    // The horizontal line is still drawn at value 20, where the press before left it, and nothing
    // has appeared at value 60.
    EXPECT_TRUE(cursorColourNear(at(8).x(), at(3, 20).y()));
    EXPECT_FALSE(cursorColourNear(at(8).x(), at(6, 60).y()));
}

TEST_F(Plot, ManualSegmentEmitsItsPressAndReleasePoints)
{
    // The signal spy stores the argument as a variant, which needs the map type registered before
    // the signal is emitted.
    qRegisterMetaType<QMap<double, double>>();
    QSignalSpy finished(&plot, &CustomPlotEx::manualGraphFinish);
    plot.openManualGraph();
    ASSERT_EQ(plot.graphCount(), 2);
    EXPECT_EQ(plot.graph(1)->name(), "manualGraph");
    EXPECT_EQ(plot.graph(1)->pen().color(), QColor(255, 0, 0));

    press(at(2, 20));
    // Two moves, of which only the last counts: the segment runs from the press at key 2 to key 6
    // and keeps no point at key 5.
    drag(at(5, 60));
    drag(at(6, 90));
    release(at(6, 90));
    ASSERT_EQ(finished.count(), 1);
    // takeFirst also empties the spy, so the next count starts from zero.
    QMap<double, double> segment = finished.takeFirst().at(0).value<QMap<double, double>>();
    ASSERT_EQ(segment.size(), 2);
    EXPECT_NEAR(segment.firstKey(), 2, 2 * pixelKey());
    EXPECT_NEAR(segment.first(), 20, 1);
    EXPECT_NEAR(segment.lastKey(), 6, 2 * pixelKey());
    EXPECT_NEAR(segment.last(), 90, 1);
    EXPECT_EQ(plot.graph(1)->dataCount(), 2) << "always one straight segment";

    // Pressed and released at one key: one entry, the later value.
    press(at(3, 20));
    drag(at(3, 70));
    release(at(3, 70));
    ASSERT_EQ(finished.count(), 1);
    segment = finished.takeFirst().at(0).value<QMap<double, double>>();
    ASSERT_EQ(segment.size(), 1);
    EXPECT_NEAR(segment.first(), 70, 1);

    // A click without a move draws one point and emits nothing.
    press(at(4, 40));
    release(at(4, 40));
    EXPECT_EQ(finished.count(), 0);

    // Closing takes the segment's graph away again, and the drag after it no longer emits
    // anything.
    plot.closeManualGraph();
    EXPECT_EQ(plot.graphCount(), 1);
    press(at(2, 20));
    drag(at(5, 60));
    release(at(5, 60));
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(Plot, PointsAroundTheCursor)
{
    SmoothGraph *sparse = plot.addGraph(); // graph 1: one point before key 5
    for (double key : {4.6, 5.2, 6.0, 7.0})
        sparse->addData(key, key * 2);
    struct Row {
        const char *name;
        int index, before, after;
        QList<double> keys;
    } rows[] = {
        {"two on each side", 0, 2, 2, {4.5, 4, 5, 5.5, 6}},
        {"none before", 0, 0, 3, {5, 5.5, 6, 6.5}},
        {"one point before but two asked", 1, 2, 2, {}},
        {"the next point after the cursor is its point", 1, 1, 2, {4.6, 5.2, 6, 7}},
        {"no such graph", 5, 1, 1, {}},
    };
    // The cursor sits just before key 5, so graph 0 has its next point at 5, and graph 1 at 5.2.
    plot.showVerticalCursorAt(true, 4.99, false);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The result lists the points before the cursor first, nearest first, then the cursor's
        // own point, then those after it. With 2 and 2 on graph 0 that is 4.5, 4, 5, 5.5, 6. If a
        // side cannot supply the number asked for, the list is empty, not shortened.
        const QList<QPointF> around = plot.pointsAroundCursor(row.index, row.before, row.after);
        QList<double> keys;
        for (const QPointF &p : around)
            keys.append(p.x());
        EXPECT_EQ(keys, row.keys);
    }
    const QList<QPointF> around = plot.pointsAroundCursor(0, 1, 1);
    // One before, the cursor's own and one after make three; the cursor's point stands at index
    // `before`, here 1.
    ASSERT_EQ(around.size(), 3);
    EXPECT_EQ(around[1], QPointF(5, 50));
}

TEST_F(Plot, FitValueRange)
{
    SmoothGraph *flat = plot.addGraph(); // values within 4 of each other
    flat->setData({-2, 1, 3}, {20, 24, 22});
    // On the key axis each limit moves outward by a tenth of its own size: -2 becomes -2.2 and 3
    // becomes 3.3. The values 20 to 24 lie too close together for that and get 3 on either side,
    // giving 17 to 27.
    plot.fitValueRange(1, 0.1);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, -2.2);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 3.3);
    EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, 17);
    EXPECT_DOUBLE_EQ(plot.yAxis->range().upper, 27);

    plot.fitValueRange(0, 0.1); // values 0 … 100
    // A tenth of 0 is 0, so the lower limit stays, while 100 becomes 110 and the upper key 10
    // becomes 11.
    EXPECT_DOUBLE_EQ(plot.yAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(plot.yAxis->range().upper, 110);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 11);

    SmoothGraph *empty = plot.addGraph();
    Q_UNUSED(empty);
    // Neither the graph without points nor the index without a graph touches the ranges, so the
    // limits from the fit above remain.
    plot.fitValueRange(2, 0.1);
    plot.fitValueRange(7, 0.1);
    EXPECT_DOUBLE_EQ(plot.yAxis->range().upper, 110);
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 11);
}

TEST_F(Plot, MarkersDivideTheSelectionIntoEqualSections)
{
    plot.openSelectArea();
    plot.setSelectArea(1.2, 9.2); // points 1.5 … 9 inside
    plot.averageOfSelection(0, 3);
    const QList<QPointF> markers = plot.markerList();
    ASSERT_EQ(markers.size(), 4);
    for (int f = 0; f < 4; ++f) {
        // The points inside run from 1.5 to 9, a span of 7.5. Three sections of 2.5 put the
        // markers at 1.5, 4, 6.5 and 9, with values 15, 40, 65 and 90.
        const double g = 1.5 + 2.5 * f;
        EXPECT_DOUBLE_EQ(markers[f].x(), g);
        EXPECT_DOUBLE_EQ(markers[f].y(), 10 * g);
    }
    // The fixture's line and four markers, the one checked here being drawn from two points.
    ASSERT_EQ(plot.graphCount(), 5);
    EXPECT_EQ(plot.graph(2)->dataCount(), 2);

    // Zero sections or a negative index is turned away before the existing markers are touched, so
    // the count stays at five.
    plot.averageOfSelection(0, 0);
    plot.averageOfSelection(-1, 2);
    EXPECT_EQ(plot.graphCount(), 5);
    plot.removeMarkers();
    EXPECT_EQ(plot.graphCount(), 1);
    EXPECT_EQ(plot.markerList().size(), 4) << "the points stay for the caller";

    // Graphs removed by a page are not removed twice.
    plot.averageOfSelection(0, 1);
    plot.clearGraphs();
    plot.removeMarkers();
    EXPECT_EQ(plot.graphCount(), 0);
}

TEST_F(Plot, AnIndexThatNamesNoGraphDoesNothing)
{
    // The band covers the whole key range, so an empty answer for graph 3 comes from the missing
    // graph and not from a missing selection.
    plot.setSelectArea(0, 10);
    plot.addData(3, 1, 1);
    plot.addData(-1, 1, 1);
    EXPECT_EQ(plot.graph(3), nullptr);
    EXPECT_TRUE(plot.selectAreaData(3).isEmpty());
    EXPECT_TRUE(plot.setSelectedValueRange(nullptr).isEmpty());
    // A valid index still works: the fixture's 21 points become 22. The two calls above added
    // nothing and created no graph.
    plot.addData(0, 10.5, 105);
    EXPECT_EQ(plot.graph(0)->dataCount(), 22);
}

TEST(PlotWithoutParent, ItsHolderGoesOnceALayoutTakesThePlot)
{
    auto *plot = new CustomPlotEx();
    // Without a parent the plot puts itself into a hidden holder widget. The guarded pointer tells
    // when that holder is destroyed.
    QPointer<QWidget> holder = plot->parentWidget();
    ASSERT_TRUE(holder);
    EXPECT_FALSE(holder->isVisible());
    // setProperty returns true only for a property the class declares, so this also checks that
    // "Smooth" is one.
    EXPECT_TRUE(plot->addGraph()->setProperty("Smooth", true));

    QWidget page;
    auto *layout = new QHBoxLayout(&page);
    layout->addWidget(plot);
    // The holder is deleted through a deferred event. No event loop runs here, so that event has
    // to be delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(holder);
    EXPECT_EQ(plot->parentWidget(), &page);

    auto *kept = new CustomPlotEx();
    QPointer<QWidget> keptHolder = kept->parentWidget();
    // A plot deleted while still in its holder takes the holder with it, so one that no layout
    // ever took leaves nothing behind.
    delete kept;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(keptHolder);
}
