/*
 * Maps the receivables request keys to the print methods of the report windows. piutangRows builds
 * the table, one row per key with its status text, its calls and usually a demo request, and
 * endpoint wraps it once in a dispatcher together with the options. A request enters through
 * Piutang, and the dispatcher picks the row and passes the request's values to the method by
 * position. A new report therefore needs a row here whose position numbers fit its method's
 * parameters.
 */
#include "modules/Piutang/frmPiutang.h"

#include "data/MemberCall.h"
#include "modules/Piutang/frmCetakKuitansiPiutangPenjamin.h"
#include "modules/Piutang/frmCetakKuitansiPiutangPenjaminPasien.h"
#include "modules/Piutang/frmCRKartuPiutangPerusahaan.h"
#include "modules/Piutang/frmCRLaporanTagihanPenjamin.h"
#include "modules/Piutang/frmCRLaporanTagihanPenjaminSurat.h"
#include "modules/Piutang/frmCRLaporanTagihanSuratPasien.h"
#include "modules/Piutang/frmCRPembayaranPiutangPerusahaan.h"
#include "modules/Piutang/frmTransaksiPiutangPerusahaan.h"

namespace {

using Row = EndpointDispatcher::Row;

// Takes a list of calls, which may be empty for a key that is answered without printing. Key and
// status are read as Latin-1, one character per byte, so keep these literals to plain ASCII: a
// UTF-8 letter with an accent would turn into two characters.
Row piutangRow(const char *key, const char *status, std::vector<KeyCall> calls)
{
    return Row{QString::fromLatin1(key), QString::fromLatin1(status), std::nullopt, std::move(calls)};
}

// Shorthand for the usual row with a single call.
Row piutangRow(const char *key, const char *status, MemberCall call)
{
    // Naming the vector type selects the overload above; passing the bare call would lead back
    // into this same function without end.
    return piutangRow(key, status, std::vector<KeyCall>{std::move(call)});
}

// The numbers after PRINT_MEMBER are positions in the request, counted from 0, in the order of the
// method's parameters. Position 0 is the key's own value: in
// cetak-kwitansiPiutang=1&noPosting=PP-0001&namaPrinted=Dewi+Lestari&view=false, 0 gives "1" to
// the unused idKasir, 1 gives PP-0001, 2 the printed name and 3 the view. Methods without idKasir
// start at 1. Since names in the request play no part in this mapping, reordering a method's
// parameters means reordering its numbers too.
QList<Row> piutangRows()
{
    // These status texts are shared by several rows, so editing one changes the answer of each key
    // that uses it. Kartu also covers the three payment lists, not just the receivable cards.
    const char *const Kwitansi = "Cetak Kwitansi";
    const char *const Tagihan = "Cetak Laporan Tagihan Penjamin";
    const char *const Surat = "Cetak Surat Tagihan Penjamin";
    const char *const Kartu = "Cetak Kartu Piutang Perusahaan";
    return {
        piutangRow("cetak-kwitansiPiutang", Kwitansi,
            PRINT_MEMBER(frmCetakKuitansiPiutangPenjamin, CetakKuitansiPiutangPenjamin)(0, 1, 2, 3))
            .withDemo({"cetak-kwitansiPiutang=1&noPosting=PP-0001&namaPrinted=Dewi+Lestari&view=false"}, "Kwitansi"),
        piutangRow("cetak-LaporanTagihanPenjamin", Tagihan,
            PRINT_MEMBER(frmCRLaporanTagihanPenjamin, CetakLaporanTagihanPenjamin)(0, 1, 2, 3))
            .withDemo({"cetak-LaporanTagihanPenjamin=1&noPosting=PP-0001&namaPrinted=Dewi+Lestari&view=false"}, "LaporanTagihanPenjamin"),
        piutangRow("cetak-LaporanTagihanPenjaminSurat", Surat,
            PRINT_MEMBER(frmCRLaporanTagihanPenjaminSurat, CetakLaporanTagihanPenjaminSurat)(0, 1, 2, 3))
            .withDemo({"cetak-LaporanTagihanPenjaminSurat=1&noPosting=PP-0001&namaPrinted=Dewi+Lestari&view=false"}, "LaporanTagihanPenjamin"),
        piutangRow("cetak-LaporanTagihanSuratPasien", Surat,
            PRINT_MEMBER(frmCRLaporanTagihanSuratPasien, CetakLaporanTagihanPenjaminSurat)(0, 1, 2))
            .withDemo({"cetak-LaporanTagihanSuratPasien=1&Noregistrasi={Y}0092&view=false"}, "LaporanTagihanPenjamin"),
        piutangRow("cetak-kwitansiPiutangPasien", Kwitansi,
            PRINT_MEMBER(frmCetakKuitansiPiutangPenjaminPasien, CetakKuitansiPiutangPenjamin)(0, 1, 2))
            .withDemo({"cetak-kwitansiPiutangPasien=1&Noregistrasi={Y}0091&view=false"}, "Kwitansi"),
        // idPerusahaan, noPosting, namaPrinted, view
        piutangRow("cetak-KartuPiutangPerusahaan", Kartu, PRINT_MEMBER(frmCRKartuPiutangPerusahaan, Cetak)(1, 2, 3, 4))
            .withDemo({"cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=PP-0001&namaPrinted=Dewi+Lestari&view=false"}, "LaporanKartuPiutangPerusahaan"),
        // tglAwal, tglAkhir, idPerusahaan, noPosting, namaPrinted, view
        piutangRow("cetak-KartuPiutangPerusahaanDetail", Kartu,
            PRINT_MEMBER(frmCRKartuPiutangPerusahaan, cetakDetailPeriode)(1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-KartuPiutangPerusahaanDetail=1&tglAwal={today}+00:00:00&tglAkhir={today}+23:59:59&idPerusahaan=&noPosting=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanTagihanPenjamin"),
        piutangRow("cetak-RekapKartuPiutangPerusahaan", Kartu,
            PRINT_MEMBER(frmCRKartuPiutangPerusahaan, cetakRekapSaldo)(1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-RekapKartuPiutangPerusahaan=1&tglAwal={today}+00:00:00&tglAkhir={today}+23:59:59&idPerusahaan=&noPosting=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanRekapSaldoPiutangPerusahaan"),
        piutangRow("cetak-DaftarPembayaranPiutangPerusahaan", Kartu,
            PRINT_MEMBER(frmCRPembayaranPiutangPerusahaan, Cetak)(1, 2, 3))
            .withDemo({"cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPembayaranPiutangPerusahaan"),
        piutangRow("cetak-DaftarPembayaranPiutangPerusahaanPeriode", Kartu,
            PRINT_MEMBER(frmCRPembayaranPiutangPerusahaan, cetakTgl)(1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idPerusahaan=&noCollecting=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPembayaranPiutangPerusahaan"),
        piutangRow("cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode", Kartu,
            PRINT_MEMBER(frmCRPembayaranPiutangPerusahaan, cetakRekap)(1, 2, 3, 4, 5))
            .withDemo({"cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&tglAwal={yesterday}&tglAkhir={today}+23:59:59&idPerusahaan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPembayaranPiutangPerusahaan"),
        piutangRow("cetak-transaksipiutangperusahaan", "Cetak Transaksi Piutang Perusahaan",
            PRINT_MEMBER(frmTransaksiPiutangPerusahaan, cetakTgl)(1, 2, 3, 4, 5, 6))
            .withDemo({"cetak-transaksipiutangperusahaan=1&tglAwal={today}+00:00:00&tglAkhir={today}+23:59:59&KelompokPasien=&idPerusahaan=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPembayaranPiutangPerusahaan"),
        // The web application's billing report of every posting has no document here: the
        // key is answered and prints nothing.
        piutangRow("cetak-LaporanTagihanPenjaminAll", Tagihan, std::vector<KeyCall>{}),
    };
}

// Starts from the dispatcher's default options and changes a single one; the rest stay as
// EndpointDispatcher sets them.
EndpointDispatcher::Options piutangOptions()
{
    EndpointDispatcher::Options piutangOptions;
    piutangOptions.pairsSplitBeforeKey = 8;
    return piutangOptions;
}

} // namespace

const EndpointDispatcher &frmPiutang::endpoint()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later requests reuse the same table. C++ makes this first construction happen once
    // even when two threads arrive together.
    static const EndpointDispatcher piutang(QStringLiteral("Piutang"), piutangRows(), piutangOptions());
    return piutang;
}

// Adds no handling of its own: the dispatcher's answer is returned as it is, and an exception that
// dispatch lets out reaches the caller.
QByteArray frmPiutang::Piutang(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
