/*
 * Writes a chart as one header row and a detail row for each touched tooth, and reads a patient's
 * latest chart back. A store is one transaction, so either the header and all its teeth are kept
 * or nothing is. Keys are ten-digit texts taken under a table lock inside that transaction. Errors
 * of the database surface as Failure, with the step that failed named in front of the driver's
 * text.
 */
#include "modules/rawat-jalan/ChartStore.h"

#include "text/Failure.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ChartStore {

namespace {

// Must equal what detailValues() builds: 3 leading values, 31 flags up to sisaakar, the header key
// and tooth number, and the 3 last flags make 39.
constexpr int DetailValueCount = 39;

[[noreturn]] void fail(const QString &what, const QSqlError &error)
{
    throw Failure(QStringLiteral("%1: %2").arg(what, error.text()));
}

// Returns the query already executed and standing before its first row, so readers call next()
// first. Values bind in list order.
QSqlQuery run(const QSqlDatabase &database, const QString &sql, const QVariantList &values, const QString &what)
{
    QSqlQuery query(database);
    // A statement without values runs as it stands: the server prepares no LOCK.
    if (values.isEmpty()) {
        if (!query.exec(sql))
            fail(what, query.lastError());
        return query;
    }
    if (!query.prepare(sql))
        fail(what, query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(what, query.lastError());
    return query;
}

// table is a name fixed in this file. The lock keeps a second store from taking the same
// key until this one has committed.
QString nextKey(const QSqlDatabase &database, const QString &table)
{
    // The lock lasts until the transaction ends, so this has to be called inside one. Plain reads
    // of the table can go on meanwhile.
    run(database, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table), {},
        QStringLiteral("cannot lock %1").arg(table));
    // Only keys of exactly ten digits count: at equal length the greatest text is also the
    // greatest number.
    QSqlQuery greatest = run(
        database, QStringLiteral("SELECT MAX(norec) FROM %1 WHERE norec ~ '^[0-9]{10}$'").arg(table), {},
        QStringLiteral("cannot read the keys of %1").arg(table));
    // MAX over no matching key still returns a row, holding null, which reads as 0 and makes the
    // first key 0000000001.
    const qlonglong last = greatest.next() ? greatest.value(0).toString().toLongLong() : 0;
    // Padded with zeros to ten places: after 41 comes 0000000042.
    return QStringLiteral("%1").arg(last + 1, 10, 10, QLatin1Char('0'));
}

// The INSERT names no columns, so this order must match the table's. That is why gigihilang,
// jembatan and gigitiruanlepas stand after the header key and tooth number, apart from the other
// flags.
QVariantList detailValues(const QString &key, const QString &headerKey, int tooth, const ToothMarks &marks)
{
    QVariantList values{key, 0, QStringLiteral("t")};
    for (int flag = 0; flag <= int(ToothFlag::sisaakar); ++flag)
        values << marks.text(ToothFlag(flag));
    values << headerKey << tooth;
    for (ToothFlag flag : {ToothFlag::gigihilang, ToothFlag::jembatan, ToothFlag::gigitiruanlepas})
        values << marks.text(flag);
    return values;
}

QString chartStorePlaceholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

} // namespace

QString store(const QSqlDatabase &database, const Header &header, const OdontogramChart &chart)
{
    // A copy of the handle shares the connection, so the statements run through database belong to
    // the transaction begun here.
    QSqlDatabase connection = database;
    if (!connection.transaction())
        fail(QStringLiteral("cannot begin the chart's transaction"), connection.lastError());
    bool inTransaction = true;
    // Covers every way out before the commit, a Failure thrown by a key or an insert included.
    const auto rollBackUnlessCommitted = qScopeGuard([&] {
        if (inTransaction)
            connection.rollback();
    });

    // Taken first because each detail row carries this key as its link to the header.
    const QString headerKey = nextKey(database, QStringLiteral("catatanodonto_t"));
    run(database, QStringLiteral("INSERT INTO catatanodonto_t VALUES (%1)").arg(chartStorePlaceholders(11)),
        {headerKey, 0, QStringLiteral("t"), header.visitKey, header.patientId, header.roomId, QStringLiteral(""), header.note,
         header.userId, header.doctorId, header.examined.toString(QStringLiteral("yyyy-MM-dd"))},
        QStringLiteral("cannot store the chart"));
    for (int tooth : OdontogramChart::teeth()) {
        // Untouched teeth get no row; a chart with none touched is stored as a header alone.
        if (!chart.marks(tooth).touched)
            continue;
        // The transaction sees its own inserts, so each tooth finds the previous one's key as the
        // greatest and takes the next: 0000000042, then 0000000043.
        const QString key = nextKey(database, QStringLiteral("detailcatatanodonto_t"));
        run(database,
            QStringLiteral("INSERT INTO detailcatatanodonto_t VALUES (%1)").arg(chartStorePlaceholders(DetailValueCount)),
            detailValues(key, headerKey, tooth, chart.marks(tooth)),
            QStringLiteral("cannot store tooth %1").arg(tooth));
    }
    // A COMMIT that fails has ended the transaction as well.
    inTransaction = false;
    if (!connection.commit())
        fail(QStringLiteral("cannot commit the chart"), connection.lastError());
    return headerKey;
}

// The latest chart is the one with the greatest key, not the latest examination date. A patient
// without a chart gets a result whose found was not set here.
Stored latest(const QSqlDatabase &database, const QVariant &patientId)
{
    Stored stored;
    QSqlQuery header = run(database,
                           QStringLiteral("SELECT norec, keterangan, tglperiksa FROM catatanodonto_t WHERE nocmfk = ?"
                                          " ORDER BY norec DESC LIMIT 1"),
                           {patientId}, QStringLiteral("cannot read the patient's chart"));
    if (!header.next())
        return stored;
    stored.found = true;
    stored.note = header.value(1).toString();
    stored.examined = header.value(2).toDate();
    // Teeth come back by number, and the key settles the order of rows with the same number.
    QSqlQuery rows = run(database,
                         QStringLiteral("SELECT * FROM detailcatatanodonto_t WHERE catatanodontofk = ?"
                                        " ORDER BY nodiagramodonto, norec"),
                         {header.value(0)}, QStringLiteral("cannot read the chart's teeth"));
    while (rows.next()) {
        ToothMarks marks;
        // Flags are read by column name, unlike the insert, which goes by position. Anything but
        // "Y", null included, leaves the flag unset.
        for (int flag = 0; flag < ToothFlagCount; ++flag)
            marks.set(ToothFlag(flag), rows.value(ToothMarks::name(ToothFlag(flag))).toString() == QLatin1String("Y"));
        stored.teeth.append({rows.value(QStringLiteral("nodiagramodonto")).toInt(), marks});
    }
    return stored;
}

} // namespace ChartStore
