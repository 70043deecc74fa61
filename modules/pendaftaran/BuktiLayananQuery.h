#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// The queries of the service proofs: the services billed on a registration, a room of
// it, a procedure, or a chosen list of service rows, with the patient, payer, rooms
// and doctors on every line. The deposit (a product of its own) is never a service.
// Every request value is a bound parameter; lines come in order of service time.
class BuktiLayananQuery {
public:
    // Every room visit of the registration.
    static BuktiLayananQuery registration(const QString &noregistrasi);
    // The room visits narrowed by a room selector: "ORDERRADIOLOGI" and a visit id
    // (every occurrence of the prefix removed) is that one visit, other non-empty text
    // a room id, "" every room.
    static BuktiLayananQuery room(const QString &noregistrasi, const QString &roomSelector);
    // The registration's lines, of one room and of one product when those are not "".
    static BuktiLayananQuery perProcedure(const QString &noregistrasi, const QString &idRuangan,
                                          const QString &idProduk);
    // The listed service rows, whichever registrations they belong to.
    static BuktiLayananQuery serviceRows(const QStringList &ids);
    // The listed service rows priced by their fee component 94.
    static BuktiLayananQuery feeComponent(const QStringList &ids);
    // The listed service rows of a surgery.
    static BuktiLayananQuery surgery(const QStringList &ids);
    // One row with the sums of the surgery fee components over the listed service rows,
    // a column per component (jasasarana, jasamedis, ...), NULL where there is none.
    static BuktiLayananQuery feeSums(const QStringList &ids);

    // The service-row ids of a list joined by "|", each taken as it stands (an empty
    // one matches no row). An empty list is refused with a Failure.
    static QStringList serviceRowIds(const QString &list);

    // The columns of feeSums(), in the order the surgery proof prints them.
    static const QStringList &feeSumColumns();

    QString sql;
    QVariantList values;
};
