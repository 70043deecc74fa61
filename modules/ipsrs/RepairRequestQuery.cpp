/*
 * Supplies the SQL text for the repair request form: one query for the request itself, one for
 * each person who signs. Both only return text; the caller runs them and binds the key. The column
 * aliases are a contract with the form, which looks its values up by these names.
 */
#include "modules/ipsrs/RepairRequestQuery.h"

QString RepairRequestQuery::request()
{
    // Only the room is an inner join; the other lookups are left joins, so a request without a
    // technician, status or product still gives its row. pegawai_m and jenispekerjaan_m are joined
    // several times under different aliases, one for each role. COALESCE keeps product, quantity
    // and report number from being NULL.
    return QStringLiteral(
        "SELECT sp.norec, ru.namaruangan,"
        " to_char(sp.tglplanning, 'DD-MM-YYYY') AS tglplanning, to_char(sp.tglplanning, 'HH24:MI:SS') AS jamplanning,"
        " pj.nama, sp.startdate, sp.duedate, sp.rincianexecuteplanning_askep, sp.pelapor, sp.deskripsiplanning,"
        " sp.keteranganverifikasi, st.namaexternal, sp.signdate, sp.worklist,"
        " ev.nama AS namainspektor, pl.nama AS namapelapor, st.reportdisplay AS statuspekerjaan,"
        " jk.reportdisplay AS jeniskerusakan, ja.reportdisplay AS jenisalat,"
        " to_char(sp.startdate, 'DD-MM-YYYY') AS tglmulai, to_char(sp.startdate, 'HH24:MI:SS') AS jammulai,"
        " to_char(sp.duedate, 'DD-MM-YYYY') AS tglselesai, to_char(sp.duedate, 'HH24:MI:SS') AS jamselesai,"
        " COALESCE(pr.namaproduk, '') AS produk, COALESCE(sp.qtyproduk, 0) AS qtyproduk,"
        " COALESCE(sp.nomerlaporan, '     /IPSRS/     /     ') AS nomerlaporan"
        " FROM strukplanning_t sp"
        " INNER JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"
        " LEFT JOIN pegawai_m pj ON pj.id = sp.objectpegawaipjawabfk"
        " LEFT JOIN pegawai_m ev ON ev.id = sp.objectpegawaipjawabevaluasifk"
        " LEFT JOIN pegawai_m pl ON pl.id = sp.narasumberfk"
        " LEFT JOIN statuspekerjaan_m st ON st.id = sp.objectstatuspekerjaanfk"
        " LEFT JOIN jenispekerjaan_m jk ON jk.id = sp.objectjenispekerjaanfk"
        " LEFT JOIN jenispekerjaan_m ja ON ja.id = sp.objectjenisalatfk"
        " LEFT JOIN produk_m pr ON pr.id = sp.objectprodukfk"
        " WHERE sp.norec = ? AND sp.statusenabled::int = 1");
}

QString RepairRequestQuery::signatory()
{
    // The left join keeps an employee who has no structural position; the title is then NULL.
    return QStringLiteral(
        "SELECT pg.namalengkap, pg.nippns, jb.namajabatan"
        " FROM pegawai_m pg LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk"
        " WHERE pg.id = ?");
}
