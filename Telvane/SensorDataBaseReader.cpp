#include "SensorDataBaseReader.h"

#include "TelvaneLogging.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

struct Column {
    const char *name;
    std::string SensorDataBaseInfo::*text;
};

// The text columns, in the order of the record.
const Column textColumns[] = {
    {"name_zh", &SensorDataBaseInfo::name_zh}, {"unit_zh", &SensorDataBaseInfo::unit_zh},
    {"name_en", &SensorDataBaseInfo::name_en}, {"unit_en", &SensorDataBaseInfo::unit_en},
    {"name_ru", &SensorDataBaseInfo::name_ru}, {"unit_ru", &SensorDataBaseInfo::unit_ru},
    {"name_pl", &SensorDataBaseInfo::name_pl}, {"unit_pl", &SensorDataBaseInfo::unit_pl},
    {"name_pt", &SensorDataBaseInfo::name_pt}, {"unit_pt", &SensorDataBaseInfo::unit_pt},
    {"name_vi", &SensorDataBaseInfo::name_vi}, {"unit_vi", &SensorDataBaseInfo::unit_vi},
    {"name_uk", &SensorDataBaseInfo::name_uk}, {"unit_uk", &SensorDataBaseInfo::unit_uk},
    {"name_bg", &SensorDataBaseInfo::name_bg}, {"unit_bg", &SensorDataBaseInfo::unit_bg},
    {"varname", &SensorDataBaseInfo::varname},
};

// The number columns, with the text columns every column a row is read from.
const char *const numberColumns[] = {"id", "calc_type", "value_max", "value_min", "decimal_num"};

QVariant field(const QSqlQuery &query, const QSqlRecord &columns, const char *name)
{
    return query.value(columns.indexOf(QLatin1String(name)));
}

// The columns a row is read from that the table lacks.
QStringList missingColumns(const QSqlRecord &columns)
{
    QStringList missing;
    for (const char *name : numberColumns)
        if (!columns.contains(QLatin1String(name)))
            missing.append(QLatin1String(name));
    for (const Column &column : textColumns)
        if (!columns.contains(QLatin1String(column.name)))
            missing.append(QLatin1String(column.name));
    return missing;
}

SensorDataBaseInfo readRow(const QSqlQuery &query, const QSqlRecord &columns)
{
    SensorDataBaseInfo row;
    row.id = field(query, columns, "id").toInt();
    row.calc_type = field(query, columns, "calc_type").toInt();
    for (const Column &column : textColumns)
        row.*column.text = field(query, columns, column.name).toString().remove(QLatin1Char('\r')).toStdString();
    row.value_max = field(query, columns, "value_max").toDouble();
    row.value_min = field(query, columns, "value_min").toDouble();
    row.decimal_num = field(query, columns, "decimal_num").toInt();
    return row;
}

// The rows of the table; nothing, with a warning naming the file, when the
// table cannot be read (a damaged file, a database without it), lacks a
// column or holds no row.
std::optional<sensorDataBaseMap> readTable(QSqlDatabase &database, const QString &file)
{
    sensorDataBaseMap table;
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("SELECT * FROM sensors")) || !query.exec()) {
        qCWarning(lcTelvaneSensorDb).noquote() << "sensors.db: the sensor table of" << file << "cannot be read:"
                                               << query.lastError().text();
        return std::nullopt;
    }
    qCDebug(lcTelvaneSensorDb) << "read dataBase";
    const QSqlRecord columns = query.record();
    // Without one of them every sensor would lack its id, its name in a
    // language or its range.
    if (const QStringList missing = missingColumns(columns); !missing.isEmpty()) {
        qCWarning(lcTelvaneSensorDb).noquote() << "sensors.db: the sensor table of" << file << "lacks the columns"
                                               << missing.join(QStringLiteral(", "));
        return std::nullopt;
    }
    while (query.next()) {
        SensorDataBaseInfo row = readRow(query, columns);
        qCDebug(lcTelvaneSensorDb) << "read sensorID:" << row.id;
        table.emplace(row.id, std::move(row));
    }
    // A file damaged part way gives up while the rows are read.
    if (query.lastError().isValid()) {
        qCWarning(lcTelvaneSensorDb).noquote() << "sensors.db: the rows of" << file << "cannot be read:"
                                               << query.lastError().text();
        return std::nullopt;
    }
    if (table.empty()) {
        qCWarning(lcTelvaneSensorDb).noquote() << "sensors.db: the sensor table of" << file << "holds no row";
        return std::nullopt;
    }
    qCDebug(lcTelvaneSensorDb) << "read dataBase end";
    return table;
}

} // namespace

std::optional<sensorDataBaseMap> SensorDataBaseReader::read(const QString &path)
{
    qCDebug(lcTelvaneSensorDb) << "drivers" << QSqlDatabase::drivers();
    const QString file = path.isEmpty() ? QStringLiteral("sensors.db") : path;

    // Qt's SQLite driver creates a database that does not exist; the program
    // folder must not gain an empty sensors.db, so a missing file is a
    // failed open.
    if (!QFileInfo(file).isFile()) {
        qCWarning(lcTelvaneSensorDb) << "sensors.db Open failed!Error:" << int(QSqlError::ConnectionError) << file;
        return std::nullopt;
    }

    QSqlDatabase database = QSqlDatabase::contains()
                                ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.close();
    database.setDatabaseName(file);
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open()) {
        qCWarning(lcTelvaneSensorDb) << "sensors.db Open failed!Error:" << int(database.lastError().type()) << file;
        return std::nullopt;
    }
    std::optional<sensorDataBaseMap> table = readTable(database, file);
    database.close();
    return table;
}
