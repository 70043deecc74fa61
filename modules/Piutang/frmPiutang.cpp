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

Row piutangRow(const char *key, const char *status, std::vector<KeyCall> calls)
{
    return Row{QString::fromLatin1(key), QString::fromLatin1(status), std::nullopt, std::move(calls)};
}

Row piutangRow(const char *key, const char *status, MemberCall call)
{
    return piutangRow(key, status, std::vector<KeyCall>{std::move(call)});
}

QList<Row> piutangRows()
{
    const char *const Kwitansi = "Cetak Kwitansi";
    const char *const Tagihan = "Cetak Laporan Tagihan Penjamin";
    const char *const Surat = "Cetak Surat Tagihan Penjamin";
    const char *const Kartu = "Cetak Kartu Piutang Perusahaan";
    return {
        piutangRow("cetak-kwitansiPiutang", Kwitansi,
            PRINT_MEMBER(frmCetakKuitansiPiutangPenjamin, CetakKuitansiPiutangPenjamin)(0, 1, 2, 3)),
        piutangRow("cetak-LaporanTagihanPenjamin", Tagihan,
            PRINT_MEMBER(frmCRLaporanTagihanPenjamin, CetakLaporanTagihanPenjamin)(0, 1, 2, 3)),
        piutangRow("cetak-LaporanTagihanPenjaminSurat", Surat,
            PRINT_MEMBER(frmCRLaporanTagihanPenjaminSurat, CetakLaporanTagihanPenjaminSurat)(0, 1, 2, 3)),
        piutangRow("cetak-LaporanTagihanSuratPasien", Surat,
            PRINT_MEMBER(frmCRLaporanTagihanSuratPasien, CetakLaporanTagihanPenjaminSurat)(0, 1, 2)),
        piutangRow("cetak-kwitansiPiutangPasien", Kwitansi,
            PRINT_MEMBER(frmCetakKuitansiPiutangPenjaminPasien, CetakKuitansiPiutangPenjamin)(0, 1, 2)),
        // idPerusahaan, noPosting, namaPrinted, view
        piutangRow("cetak-KartuPiutangPerusahaan", Kartu, PRINT_MEMBER(frmCRKartuPiutangPerusahaan, Cetak)(1, 2, 3, 4)),
        // tglAwal, tglAkhir, idPerusahaan, noPosting, namaPrinted, view
        piutangRow("cetak-KartuPiutangPerusahaanDetail", Kartu,
            PRINT_MEMBER(frmCRKartuPiutangPerusahaan, cetakDetailPeriode)(1, 2, 3, 4, 5, 6)),
        piutangRow("cetak-RekapKartuPiutangPerusahaan", Kartu,
            PRINT_MEMBER(frmCRKartuPiutangPerusahaan, cetakRekapSaldo)(1, 2, 3, 4, 5, 6)),
        piutangRow("cetak-DaftarPembayaranPiutangPerusahaan", Kartu,
            PRINT_MEMBER(frmCRPembayaranPiutangPerusahaan, Cetak)(1, 2, 3)),
        piutangRow("cetak-DaftarPembayaranPiutangPerusahaanPeriode", Kartu,
            PRINT_MEMBER(frmCRPembayaranPiutangPerusahaan, cetakTgl)(1, 2, 3, 4, 5, 6)),
        piutangRow("cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode", Kartu,
            PRINT_MEMBER(frmCRPembayaranPiutangPerusahaan, cetakRekap)(1, 2, 3, 4, 5)),
        piutangRow("cetak-transaksipiutangperusahaan", "Cetak Transaksi Piutang Perusahaan",
            PRINT_MEMBER(frmTransaksiPiutangPerusahaan, cetakTgl)(1, 2, 3, 4, 5, 6)),
        // The web application's billing report of every posting has no document here: the
        // key is answered and prints nothing.
        piutangRow("cetak-LaporanTagihanPenjaminAll", Tagihan, std::vector<KeyCall>{}),
    };
}

EndpointDispatcher::Options piutangOptions()
{
    EndpointDispatcher::Options piutangOptions;
    piutangOptions.pairsSplitBeforeKey = 8;
    return piutangOptions;
}

} // namespace

const EndpointDispatcher &frmPiutang::endpoint()
{
    static const EndpointDispatcher piutang(QStringLiteral("Piutang"), piutangRows(), piutangOptions());
    return piutang;
}

QByteArray frmPiutang::Piutang(const QString &QueryText)
{
    return endpoint().dispatch(QueryText);
}
