// Reading the sensor table: the reader's rules on small made-up databases,
// the hand-over to the library, and the shipped sensors.db.

#include "SensorDataBaseReader.h"
#include "LinkFixture.h"
#include "LogCapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <set>

namespace {

// Writes a database through its own connection and closes it again.
void makeDatabase(const QString &file, const QStringList &statements)
{
    {
        // The inner scope destroys query and db before removeDatabase runs: Qt wants no object to
        // refer to a connection when it is removed. The connection has a name, so the default one
        // is not replaced.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

// The ids are not declared unique, so a test can insert the same one twice.
const QString createTable = "CREATE TABLE sensors (id INTEGER, calc_type INTEGER, name_zh TEXT, unit_zh TEXT, "
                            "name_en TEXT, unit_en TEXT, name_ru TEXT, unit_ru TEXT, name_pl TEXT, unit_pl TEXT, "
                            "name_pt TEXT, unit_pt TEXT, name_vi TEXT, unit_vi TEXT, name_uk TEXT, unit_uk TEXT, "
                            "name_bg TEXT, unit_bg TEXT, varname TEXT, value_max REAL, value_min REAL, "
                            "decimal_num INTEGER)";

// Both strings go into the SQL as they are, so they must not contain a single quote. Columns left
// out of the INSERT, such as name_ru, stay NULL.
QString row(int id, const QString &nameEn, const QString &varname = "T")
{
    return QString("INSERT INTO sensors (id, calc_type, name_zh, unit_zh, name_en, unit_en, varname, value_max, "
                   "value_min, decimal_num) VALUES (%1, 3, '温度', '℃', '%2', '°C', '%3', 125.5, -55, 1)")
        .arg(id)
        .arg(nameEn, varname);
}

// The table with one row and every column but `column`.
void makeWithout(const QString &file, const QString &column)
{
    // The row goes in before the column is dropped, because its INSERT names columns such as id
    // and value_max and would fail once one of them was gone.
    makeDatabase(file, {createTable, row(29, "Temperature"), "ALTER TABLE sensors DROP COLUMN " + column});
}

class SensorDataBase : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so every test gets its own directory, deleted with
    // its files at the end.
    QTemporaryDir folder;
    QString file(const char *name) const { return folder.filePath(name); }
};

} // namespace

TEST_F(SensorDataBase, RowsAreReadByColumnNameAndTheFirstRowOfAnIdWins)
{
    const QString db = file("a.db");
    // Four inserts with three different ids, hence the size of 3 below. Row 7 fills two columns
    // and leaves the others NULL, which must not stop it from being read; its name ends in CR LF,
    // put together by SQLite's char().
    makeDatabase(db, {createTable, row(29, "Temperature"), row(29, "Second"), row(-3, "Negative"),
                      "INSERT INTO sensors (id, name_en) VALUES (7, 'Force' || char(13) || char(10))"});
    const auto table = SensorDataBaseReader::read(db);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ(table->begin()->first, -3) << "negative ids sort first";

    const SensorDataBaseInfo &t = table->at(29);
    EXPECT_EQ(t.name_en, "Temperature");
    EXPECT_EQ(t.name_zh, "温度");
    EXPECT_EQ(t.unit_zh, "℃");
    EXPECT_EQ(t.calc_type, 3);
    EXPECT_EQ(t.varname, "T");
    EXPECT_DOUBLE_EQ(t.value_max, 125.5);
    EXPECT_DOUBLE_EQ(t.value_min, -55.0);
    EXPECT_EQ(t.decimal_num, 1);
    EXPECT_EQ(table->at(7).name_en, "Force\n") << "only carriage returns are removed";
}

// A file that gives no sensor, damaged or not, or whose table lacks a column
// a row is read from: no table, so that the program can say so instead of
// showing loggers without sensors, or sensors without their names or ranges.
TEST_F(SensorDataBase, ADatabaseThatGivesNoSensorGivesNoTable)
{
    QFile shipped(TELVANE_SENSORS_DB);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    // The cases below cut or scramble from offset 4096 on, so there must be plenty of content
    // after it to lose.
    ASSERT_GT(whole.size(), 3 * 4096);
    QByteArray scrambled = whole;
    // Changes every seventh byte from offset 4096 on. The first 4096 bytes, SQLite's file header
    // among them, stay as they are, so the file still begins like a database.
    for (qsizetype i = 4096; i < scrambled.size(); i += 7)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    // Each case writes its file at the given path. Where missing stays null, only the absence of a
    // table is checked; otherwise the log must contain that text too.
    const struct {
        const char *name;
        std::function<void(const QString &path)> make;
        const char *missing = nullptr; // the column the warning names
    } cases[] = {
        {"an empty file", [](const QString &path) { QFile(path).open(QIODevice::WriteOnly); }},
        {"text, no database", [](const QString &path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write(QByteArray(5000, 'x'));
         }},
        {"the shipped file cut after its first page", [&](const QString &path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write(whole.left(4096));
         }},
        {"the shipped file scrambled after its first page", [&](const QString &path) {
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write(scrambled);
         }},
        {"a database without the table", [](const QString &path) { makeDatabase(path, {"CREATE TABLE other (x INTEGER)"}); }},
        {"the table without rows", [](const QString &path) { makeDatabase(path, {createTable}); }},
        // Each read as 0 or empty: no sensor matched its logger's report,
        // or every sensor was nameless in English.
        {"the table without its id column", [](const QString &path) { makeWithout(path, "id"); }, "id"},
        {"the table without its English names", [](const QString &path) { makeWithout(path, "name_en"); }, "name_en"},
        {"the table without the range's upper end", [](const QString &path) { makeWithout(path, "value_max"); },
         "value_max"},
        {"a table of two columns", [](const QString &path) {
             // The two columns present must not be reported; the other names are expected as one
             // run of text in exactly this order. The match is for a substring, so columns logged
             // before or after that run do not matter.
             makeDatabase(path, {"CREATE TABLE sensors (id INTEGER, name_en TEXT)", "INSERT INTO sensors VALUES (5, 'Five')"});
         }, "calc_type, value_max, value_min, decimal_num, name_zh, unit_zh, unit_en"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString db = file("damaged.db");
        // All cases use the same path. A file left by the case before would make CREATE TABLE
        // fail, either on a table already there or on content that is no database.
        QFile::remove(db);
        c.make(db);
        // The rule switches off the category's debug output, so a column name found in the log has
        // to come from a more severe message.
        LogCapture log(QStringLiteral("telvane.sensordb.debug=false"));
        EXPECT_FALSE(SensorDataBaseReader::read(db));
        if (c.missing) {
            EXPECT_TRUE(LogCapture::text().contains(QString::fromLatin1(c.missing))) << qPrintable(LogCapture::text());
        }
    }
}

TEST_F(SensorDataBase, AMissingFileIsNotCreated)
{
    const QString missing = file("sensors.db");
    EXPECT_FALSE(SensorDataBaseReader::read(missing));
    // SQLite by default creates a file that is not there when it opens it, so a plain open would
    // leave an empty sensors.db behind.
    EXPECT_FALSE(QFile::exists(missing));

    // The current directory belongs to the whole process. It is put back before the ASSERT on the
    // table, which could leave the test early and pass the temporary directory on to later tests.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    EXPECT_FALSE(SensorDataBaseReader::read(QString())) << "an empty path means sensors.db here";
    EXPECT_FALSE(QFile::exists(missing));
    // With the file in place the same empty path gives a table, so the refusal above came from the
    // missing file and not from the empty path.
    makeDatabase(missing, {createTable, row(1, "Pressure")});
    const auto table = SensorDataBaseReader::read(QString());
    QDir::setCurrent(previous);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 1u);
}

TEST_F(SensorDataBase, TheFileIsOpenedReadOnly)
{
    const QString db = file("ro.db");
    makeDatabase(db, {createTable, row(1, "Pressure")});
    ASSERT_TRUE(SensorDataBaseReader::read(db));
    // Without a name, database() returns the default connection, which read() has to have opened
    // before this; the one makeDatabase wrote through is already removed.
    QSqlQuery query(QSqlDatabase::database());
    EXPECT_FALSE(query.exec("INSERT INTO sensors (id) VALUES (2)"));
}

// A separate fixture class, since gtest allows only one per test suite; center and facade come
// from LinkFixture.
class SensorDataBaseHandOver : public LinkFixture
{
};

TEST_F(SensorDataBaseHandOver, TheTableIsHandedToTheLibraryOnlyWhenTheFileOpens)
{
    QTemporaryDir folder;
    const QString db = folder.filePath("sensors.db");
    makeDatabase(db, {createTable, row(29, "Temperature"), row(97, "Photogate", "Gate")});
    sensorDataBaseMap handed;
    center->clear();
    // The record arrives untyped, so the code is checked before the cast. The map is copied to be
    // examined after the call has returned.
    center->onRequest = [&](INTERFACETYPE code, const void *record) {
        if (code == INTERFACETYPE_loadSensorDataBase)
            handed = *static_cast<const sensorDataBaseMap *>(record);
    };
    EXPECT_TRUE(facade->loadSensorDataBase(db));
    EXPECT_EQ(center->codes(), std::vector<INTERFACETYPE>{INTERFACETYPE_loadSensorDataBase});
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed.at(97).varname, "Gate");

    center->clear();
    EXPECT_FALSE(facade->loadSensorDataBase(folder.filePath("gone.db")));
    EXPECT_TRUE(center->codes().empty());
    // SQLite takes a file of zero bytes for a valid database without tables, so this is a
    // different failure from the path that does not exist; neither may send a request.
    const QString empty = folder.filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_FALSE(facade->loadSensorDataBase(empty));
    EXPECT_TRUE(center->codes().empty());
}

// The shipped table: every row of the reviewed SQL text arrives, each with
// names, units and a variable name, the six further languages repeating the
// English text, and the sensor ids the logger families rely on present.
TEST(ShippedSensorDataBase, LoadsWithEveryRow)
{
    QFile sql(TELVANE_SENSORS_SQL);
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    std::set<int> listed;
    // Captures the id at the start of a row: a line beginning "  (-3, " gives -3, while a CREATE
    // TABLE line does not match. Each row of the SQL text therefore has to begin on its own line.
    const QRegularExpression rowStart(R"(^\s*\((-?\d+),)");
    for (const QByteArray &line : sql.readAll().split('\n')) {
        const auto match = rowStart.match(QString::fromUtf8(line));
        if (match.hasMatch())
            listed.insert(match.captured(1).toInt());
    }

    const auto table = SensorDataBaseReader::read(TELVANE_SENSORS_DB);
    ASSERT_TRUE(table);
    // The set and the table both hold an id once. Equal sizes, together with the lookup of every
    // id in the loop, mean that neither side has an id the other lacks.
    ASSERT_EQ(table->size(), listed.size());
    for (const auto &[id, sensor] : *table) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(listed.count(id));
        EXPECT_EQ(sensor.id, id);
        EXPECT_FALSE(sensor.name_zh.empty());
        EXPECT_FALSE(sensor.name_en.empty());
        EXPECT_FALSE(sensor.varname.empty());
        for (const std::string *name : {&sensor.name_ru, &sensor.name_pl, &sensor.name_pt, &sensor.name_vi,
                                        &sensor.name_uk, &sensor.name_bg})
            EXPECT_EQ(*name, sensor.name_en);
        // Units are only compared with the English one; unlike the names, they may be empty here.
        for (const std::string *unit : {&sensor.unit_ru, &sensor.unit_pl, &sensor.unit_pt, &sensor.unit_vi,
                                        &sensor.unit_uk, &sensor.unit_bg})
            EXPECT_EQ(*unit, sensor.unit_en);
        EXPECT_LE(sensor.value_min, sensor.value_max);
    }
    // Photogates, the cart's sensors (its virtual channels 256-260 take their
    // ranges from here), the sensors the simulated logger describes, and the
    // blood-pressure sensors, whose curves the line chart evaluates, and the
    // optical bench's displacement and light.
    for (int id : {97, 150, 274, 96, 117, 147, 256, 257, 258, 259, 260, 29, 7, 10, 11, 22, 162, 303, 304})
        EXPECT_TRUE(table->count(id)) << id;
    // The loop over all sensors accepts a minimum equal to the maximum; these ids need a range of
    // some width.
    for (int id : {256, 257, 258, 259, 260, 22, 162})
        EXPECT_LT(table->at(id).value_min, table->at(id).value_max) << id;
    EXPECT_EQ(table->at(22).unit_en, "mmHg");
}
