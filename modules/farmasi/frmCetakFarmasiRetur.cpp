#include "modules/farmasi/frmCetakFarmasiRetur.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "printing/compose/BuildTag.h"
#include "text/Failure.h"

namespace {

// One row per returned item, in item-number order, each with the return's header. A
// line's return total is the return recap's: net of its discount, with its fee (either
// counting 0 when never entered), both printed beside it so that the line adds up.
const QString ReturnLines = QStringLiteral(
    "SELECT srt.norec, srt.tglretur, srt.noretur, pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien,"
    " pg.namalengkap, ru.namaruangan, ru2.namaruangan AS ruanganpasien, srt.keteranganlainnya, ps.tgllahir,"
    " kp.kelompokpasien AS penjamin, pg2.namalengkap AS dokter, pr.namaproduk, jkm.jeniskemasan, ppr.rke,"
    " ppr.jumlah::text AS jumlah, ppr.hargasatuan::text AS hargasatuan,"
    " (COALESCE(ppr.hargadiscount, 0) * ppr.jumlah)::text AS totaldiskon, COALESCE(ppr.jasa, 0)::text AS jasa,"
    " ((ppr.hargasatuan - COALESCE(ppr.hargadiscount, 0)) * ppr.jumlah + COALESCE(ppr.jasa, 0))::text AS totalretur"
    " FROM strukretur_t srt"
    " LEFT JOIN strukresep_t sr ON sr.norec = srt.strukresepfk"
    " LEFT JOIN pelayananpasienretur_t ppr ON ppr.strukreturfk = srt.norec"
    " LEFT JOIN produk_m pr ON pr.id = ppr.produkfk"
    " LEFT JOIN jeniskemasan_m jkm ON jkm.id = ppr.jeniskemasanfk"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk"
    " LEFT JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN pegawai_m pg ON pg.id = srt.objectpegawaifk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN ruangan_m ru ON ru.id = srt.objectruanganfk"
    " LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
    " WHERE srt.norec = ?"
    " ORDER BY ppr.rke, ppr.norec");

// Whether the return was cancelled: its refund must not be paid out.
const QString CancelledReturn = QStringLiteral("SELECT NOT %1 AS dibatalkan FROM strukretur_t srt WHERE srt.norec = ?")
                                    .arg(CountedReceipts::standing(QStringLiteral("srt")));

} // namespace

void frmCetakFarmasiRetur::cetakStrukRetur(const QString &strNores, const QString &view, const QString &strUser)
{
    printReceipt(QStringLiteral("cr_RincianRetur"), view, [&](ReportDesigner &report) {
        const Recordset row = Koneksi::rowsOf(ReturnLines, {strNores});
        bindQuery(report, ReturnLines, {strNores});
        if (row.eof())
            throw Failure(QStringLiteral("no return record %1").arg(strNores), Recordset::NoCurrentRecord);
        setPatientTexts(report, row, {QStringLiteral("namapasien"), QStringLiteral("dokter")}, ageText(row), strUser);

        // The design's telephone and destination lines belong to sales; a return never shows them.
        showSaleContact(report, false);
        markCancelled(report, CancelledReturn, {strNores});

        BuildTag::onFormat(report, QStringLiteral("Section9"), QStringLiteral("txtBuildTag"));
    });
}
