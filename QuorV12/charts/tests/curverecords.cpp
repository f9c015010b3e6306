// The curve records cross queued connections whole, under the line chart's
// names and under the graph view's.
#include "charts/curverecords.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

// Sends curve records, parts and fits through queued signal-slot connections and checks that they
// arrive unchanged under both sets of type names. RecordRelay is sender and receiver at once: its
// signals only carry values, and its slots append what arrives to public lists, so the order of a
// list is the order of delivery. A test registers the types, connects, emits, and must then call
// deliver() before it reads those lists. A second test needs no relay and looks the types up by
// name in Qt's meta-type system.
class RecordRelay : public QObject
{
    Q_OBJECT

signals:
    void sendRecord(lT_curveProerty record);
    void sendTwinRecord(curveProerty record);
    void sendPart(QString key, lT_curveParts part, lT_curvePartsProerty property);
    void sendTwinPart(QString key, curveParts part, curvePartsProerty property);
    void sendFit(QString key, LT_FITTING fit);
    void sendTwinFit(QString key, FITTING fit);

public slots:
    void takeRecord(lT_curveProerty record) { records << record; }
    void takeTwinRecord(curveProerty record) { records << record; }
    // Adds one entry to each of three lists, so entry i of parts and entry i of partsSeen come
    // from the same delivery.
    void takePart(QString key, lT_curveParts part, lT_curvePartsProerty property)
    {
        keys << key;
        partsSeen << part;
        parts << property;
    }
    // Forwarding without a cast compiles only while the twin names stand for types that takePart
    // accepts.
    void takeTwinPart(QString key, curveParts part, curvePartsProerty property) { takePart(key, part, property); }
    void takeFit(QString key, LT_FITTING fit)
    {
        keys << key;
        fits << fit;
    }
    void takeTwinFit(QString key, FITTING fit) { takeFit(key, fit); }

public:
    QList<lT_curveProerty> records;
    QList<lT_curvePartsProerty> parts;
    QList<lT_curveParts> partsSeen;
    QList<LT_FITTING> fits;
    // Shared by the part and the fit slots, so it shows the delivery order across both kinds: two
    // parts, then two fits give a, b, c, d.
    QStringList keys;
};

namespace {

// The flags are the reverse of a default record's (visible false, isY2Axis true), and the two
// parts differ from each other, so a default-made or mixed-up copy can't compare equal.
lT_curveProerty fullRecord()
{
    lT_curveProerty r;
    r.chartIndex = 3;
    r.curveName = QStringLiteral("温度-时间");
    r.curveKey = QStringLiteral("time_T1_chart3");
    // Alpha 40 rather than the opaque 255, so a colour that lost its alpha on the way would show.
    r.pointProerty = {true, 4, 2, QColor(10, 20, 30, 40), lT_curveStyle(7)};
    r.lineProerty = {false, 2, 5, QColor(200, 100, 0), lT_curveStyle(1)};
    r.sensorKind = 2;
    r.visible = false;
    r.isY2Axis = true;
    r.xVarColumn = QStringLiteral("time");
    r.yVarColumn = QStringLiteral("T1");
    r.xName = QStringLiteral("时间");
    r.xUnit = QStringLiteral("s");
    r.yName = QStringLiteral("温度");
    r.yUnit = QStringLiteral("℃");
    return r;
}

// Runs the slots of queued emissions in the calling thread before it returns. It needs a living
// QCoreApplication.
void deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(CurveRecords, CrossQueuedStringConnectionsWholeUnderBothNames)
{
    registerCurveRecordTypes();
    RecordRelay relay;
    const struct
    {
        const char *signal;
        const char *slot;
    } connections[] = {
        {SIGNAL(sendRecord(lT_curveProerty)), SLOT(takeRecord(lT_curveProerty))},
        {SIGNAL(sendTwinRecord(curveProerty)), SLOT(takeTwinRecord(curveProerty))},
        {SIGNAL(sendPart(QString, lT_curveParts, lT_curvePartsProerty)),
         SLOT(takePart(QString, lT_curveParts, lT_curvePartsProerty))},
        {SIGNAL(sendTwinPart(QString, curveParts, curvePartsProerty)),
         SLOT(takeTwinPart(QString, curveParts, curvePartsProerty))},
        {SIGNAL(sendFit(QString, LT_FITTING)), SLOT(takeFit(QString, LT_FITTING))},
        {SIGNAL(sendTwinFit(QString, FITTING)), SLOT(takeTwinFit(QString, FITTING))},
    };
    // String connections are matched at run time, so a signature that doesn't fit gives a false
    // connection instead of a compile error. The queued type is stated because sender and receiver
    // share a thread, where the automatic type would call the slot directly.
    for (const auto &c : connections)
        ASSERT_TRUE(QObject::connect(&relay, c.signal, &relay, c.slot, Qt::QueuedConnection)) << c.signal;

    const lT_curveProerty record = fullRecord();
    emit relay.sendRecord(record);
    emit relay.sendTwinRecord(record);
    emit relay.sendPart(QStringLiteral("a"), curveLine, record.pointProerty);
    emit relay.sendTwinPart(QStringLiteral("b"), curvePoint, record.lineProerty);
    emit relay.sendFit(QStringLiteral("c"), LT_RECIPROCAL);
    emit relay.sendTwinFit(QStringLiteral("d"), LT_OVERLAY);
    EXPECT_TRUE(relay.records.isEmpty()) << "queued: nothing before the event loop turns";
    deliver();

    // Stops the test on a wrong count: with no arrivals the loop below would check nothing and
    // pass.
    ASSERT_EQ(relay.records.size(), 2);
    for (const lT_curveProerty &arrived : relay.records) {
        EXPECT_TRUE(arrived == record);
        // Single fields are read as well, so the check doesn't rest on the record's operator==
        // alone.
        EXPECT_EQ(arrived.xUnit.toString(), QStringLiteral("s"));
        EXPECT_EQ(arrived.pointProerty.color.alpha(), 40);
    }
    // The part sent under the first name comes first, as queued calls to one receiver keep their
    // order; at() also needs both entries to exist.
    ASSERT_EQ(relay.parts.size(), 2);
    EXPECT_TRUE(relay.parts.at(0) == record.pointProerty);
    EXPECT_TRUE(relay.parts.at(1) == record.lineProerty);
    EXPECT_EQ(relay.partsSeen, (QList<lT_curveParts>{curveLine, curvePoint}));
    EXPECT_EQ(relay.fits, (QList<LT_FITTING>{LT_RECIPROCAL, LT_OVERLAY}));
    EXPECT_EQ(relay.keys, (QStringList{"a", "b", "c", "d"}));
}

TEST(CurveRecords, NamesAndDefaultsThroughTheMetaTypeSystem)
{
    // Registered here too, so the lookups by name work when this test runs alone.
    registerCurveRecordTypes();
    for (const char *name : {"lT_curveStyle", "lT_curvePartsProerty", "lT_curveProerty", "lT_curveParts", "LT_FITTING",
                             "curveStyle", "curvePartsProerty", "curveProerty", "curveParts", "FITTING"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
    // Both names lead to one type, not to two alike ones.
    EXPECT_EQ(QMetaType::fromName("curveProerty"), QMetaType::fromType<lT_curveProerty>());

    // Made by the meta-type system: numbers 0, flags false but visible.
    const QMetaType type = QMetaType::fromName("lT_curveProerty");
    // The caller owns this object until type.destroy() below. The checks between are EXPECT, which
    // carry on after a failure, so the release is still reached.
    void *made = type.create();
    const auto *record = static_cast<const lT_curveProerty *>(made);
    EXPECT_TRUE(record->visible);
    EXPECT_FALSE(record->isY2Axis);
    EXPECT_EQ(record->pointProerty.size, 0);
    EXPECT_EQ(record->lineProerty.smoothness, 0);
    EXPECT_FALSE(record->lineProerty.color.isValid());
    type.destroy(made);

    // The same defaults must survive a trip through QVariant.
    const lT_curveProerty back = QVariant::fromValue(lT_curveProerty()).value<lT_curveProerty>();
    EXPECT_TRUE(back.visible);
    EXPECT_FALSE(back.isY2Axis);

    // One value, read by either part: 5 is the disc for points, no known line style.
    const lT_curveStyle style(5);
    EXPECT_EQ(style.pointStyle, lT_curveStyle::ssDisc);
    // The line reading of 5 must stay distinct from both named styles and not fall back to either.
    EXPECT_NE(style.lineStyle, lT_curveStyle::lsNone);
    EXPECT_NE(style.lineStyle, lT_curveStyle::lsLine);
}

#include "curverecords.moc"
