/*
 * Builds the SQL text that procurement queries share; nothing here runs a query. The stored
 * figures are the base, the unit amounts are built from them and lineAmount from both, so a change
 * to one expression carries through to the results above it. The fragments read the alias op,
 * which the query using them must define.
 */
#include "modules/logistik/ProcurementColumns.h"

#include "modules/logistik/LineNumberColumn.h"

QString ProcurementColumns::price()
{
    return QStringLiteral("COALESCE(op.hargasatuan, 0)");
}

QString ProcurementColumns::discount()
{
    return QStringLiteral("COALESCE(op.hargadiscount, 0)");
}

QString ProcurementColumns::vat()
{
    return QStringLiteral("COALESCE(op.hargappn, 0)");
}

QString ProcurementColumns::discountAmount()
{
    return QStringLiteral("(%1 * %2 / 100)").arg(price(), discount());
}

QString ProcurementColumns::vatAmount()
{
    return QStringLiteral("(%1 * %2 / 100)").arg(price(), vat());
}

QString ProcurementColumns::lineAmount(const QString &quantity)
{
    // VAT is taken on the full price, not the discounted one: price 1000, discount 10, VAT 11 and
    // quantity 5 give (1000 - 100 + 110) * 5 = 5050. The quantity is pasted in as SQL, so a sum
    // passed here needs its own brackets.
    return QStringLiteral("((%1 - %2 + %3) * %4)").arg(price(), discountAmount(), vatAmount(), quantity);
}

QString ProcurementColumns::proposal(const QString &afterEmployee, const QString &afterRooms, const QString &joins)
{
    // The text already has a comma before afterRooms, which must therefore name at least one
    // column; afterEmployee gets its comma only when it is filled.
    return QStringLiteral(
               "SELECT %1, so.norec, so.tglorder, so.noorder, pg.namalengkap AS penanggungjawab%2,"
               " so.tglvalidasi AS tglkebutuhan, so.alamattempattujuan, so.keteranganlainnya, so.tglvalidasi,"
               " so.noorderintern, so.keterangankeperluan, so.keteranganorder, ru.namaruangan AS ruangan,"
               " ru.id AS ruid, ru2.namaruangan AS ruangantujuan, %3"
               " FROM strukorder_t so"
               " LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec"
               " LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk"
               " LEFT JOIN satuanstandar_m ss ON ss.id = op.objectsatuanstandarfk"
               " LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk"
               " LEFT JOIN ruangan_m ru ON ru.id = so.objectruanganfk"
               " LEFT JOIN ruangan_m ru2 ON ru2.id = so.objectruangantujuanfk"
               " %4"
               " WHERE so.norec = ?"
               " ORDER BY op.norec")
        .arg(LineNumberColumn(QStringLiteral("op.norec"), QStringLiteral("op.norec")),
             afterEmployee.isEmpty() ? QString() : QStringLiteral(", ") + afterEmployee, afterRooms, joins);
}
