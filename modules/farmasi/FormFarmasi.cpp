/*
 * Maps each key of the pharmacy endpoint to a window's print member. A request enters through
 * Farmasi, which hands it to the one dispatcher that endpoint keeps; the dispatcher works from the
 * rows built here and from the invoker that PharmacyEndpoint::options sets, which adds a call's
 * values to a failure before passing it on. The table is built on first use and then shared by all
 * requests, so nothing that belongs to a request may be kept in it. A new document needs its
 * window's header, a row in the table and a member whose parameters match the positions listed
 * there.
 */
#include "modules/farmasi/FormFarmasi.h"

#include "data/MemberCall.h"
#include "modules/farmasi/frmCetakFormasiDelegasiPemberianObat.h"
#include "modules/farmasi/PharmacyEndpoint.h"
#include "modules/labels/frmCetakAntrianFarmasi.h"
#include "modules/labels/frmCetakLabelFarmasi.h"
#include "modules/labels/frmCetakLabelFarmasiAdmin.h"
#include "modules/labels/frmCetakLabelFarmasiKecil.h"
#include "modules/labels/frmCetakLabelFarmasiKemo.h"
#include "modules/labels/frmCetakLabelFarmasiOB.h"
#include "modules/labels/frmCetakLabelFarmasiRajal.h"
#include "modules/labels/frmCetakLabelFarmasiRekap.h"
#include "modules/labels/frmCetakLabelFarmasiTelemedis.h"
#include "modules/labels/frmCetakLabelFarmasiTPN.h"
#include "modules/labels/frmCetakLabelIdentitasPasien.h"
#include "modules/pharmacyreports/DrugSalesWindow.h"
#include "modules/pharmacyreports/frmCRDetailPengeluaranObat.h"
#include "modules/pharmacyreports/frmCRLaporanRekapRetur.h"
#include "modules/pharmacyreports/frmCRPemakaianVaksin.h"
#include "modules/pharmacyreports/frmCRPenjualanFarmasi.h"
#include "modules/pharmacyreports/frmCRPenjualanHarianFarmasi.h"
#include "modules/pharmacyreports/frmCRPenjualanKaryawanFarmasi.h"
#include "modules/pharmacyreports/frmCRPenjualanObatBebas.h"
#include "modules/pharmacyreports/frmCRPenjualanObatPerDokter.h"
#include "modules/pharmacyreports/frmKwitansiApotik.h"

namespace {

using Row = EndpointDispatcher::Row;

// Builds the table as one list. A row holds the key, the text answered for it, an optional text,
// and the member to call with the positions of its values; withDemo then attaches a sample query
// and a name. Position 0 is the value of the key itself and the parameters after it count on from
// 1, so cetak-LabelFarmasi=sr-0001&view=false gives the member sr-0001 and false. Parameter names
// such as tglAwal play no part in this choice, only their order does, so a request that swaps two
// parameters swaps two arguments.
QList<Row> formFarmasiRows()
{
    // Several keys answer a text that names another document; the web application
    // knows them as they are.
    const QString Harian = QStringLiteral("Cetak Rekap Penjualan Harian Farmasi");
    // Shared by cetak-PenjualanObatPerDokter and cetak-DetailPengeluaranObat, which run members of
    // two different windows. Changing the wording here changes the answer for both keys.
    const QString PerDokter = QStringLiteral("Cetak Penjualan Obat Per Dokter");
    // The answer for every label key in the table, whichever window or layout it uses, the patient
    // identity label included. The text therefore does not tell which member ran; only the key
    // does.
    const QString Label = QStringLiteral("Cetak Label Farmasi");
    // Answers four keys: cetak-DetailPengeluaranObatBebas, cetak-RekapReturObat and the two
    // vaccine reports. cetak-RekapPenjualanKaryawan takes the same eight values as the first of
    // these but has a wording of its own, written directly in its row.
    const QString NonLayanan = QStringLiteral("Cetak Detail Penjualan Obat Non Layanan");
    // Answers cetak-DetailPenjualanObat, its -Bhp counterpart and cetak-KwitansiApotik. Each calls
    // a Cetak with the same seven positions, but in a window of its own.
    const QString Detail = QStringLiteral("Cetak Detail Penjualan Obat");
    // Answers the two recap keys. Their windows also serve the detail keys: frmPenjualanObatDetail
    // and frmPenjualanObatBhp each print the detail through Cetak and the recap through
    // cetakRekap, so a change to one of these windows can touch both of its documents.
    const QString Rekap = QStringLiteral("Cetak Rekap Penjualan Obat");
    // An optional without a value, which is not the same as one holding an empty text. Nearly all
    // rows pass it; cetak-buktiantrianfarmasi and cetak-formulir-delegasi-pemberi-obat are the two
    // that give a text in this place.
    const std::optional<QString> none;
    // Positions must match the member's parameters and the request alike. In the seven-value sales
    // reports 1 and 2 are the period, 3 to 5 the room, patient group and staff filters, and 6 the
    // view; where a karyawan value is sent it takes position 6 and view moves to 7. The return and
    // vaccine reports have the period at 1 and 2, namaPrinted at 3 and view at 4. Checklist labels
    // take the record, ProdukFk, view and user, and their samples write the product list with a
    // leading comma, as in ,601,612.
    return {
        Row{"cetak-RekapPenjualanHarian", Harian, none,
         {PRINT_MEMBER(frmCRPenjualanHarianFarmasi, CetakPenjualanHarianFarmasi)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-RekapPenjualanHarian=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-RekapPenjualanHarianBebas", Harian, none,
         {PRINT_MEMBER(frmCRPenjualanHarianFarmasi, CetakPenjualanHarianFarmasiBebas)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-RekapPenjualanHarianBebas=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-RekapPenjualanFarmasi", Harian, none,
         {PRINT_MEMBER(frmCRPenjualanFarmasi, CetakPenjualanFarmasi)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-RekapPenjualanFarmasi=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-PenjualanObatPerDokter", PerDokter, none,
         {PRINT_MEMBER(frmCRPenjualanObatPerDokter, CetakPenjualanObatPerDokter)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-PenjualanObatPerDokter=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanObatPerDokter"),
        Row{"cetak-LabelFarmasi", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasi)(0, 1)}}
            .withDemo({"cetak-LabelFarmasi=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiAdmin", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiAdmin, CetakLabelFarmasi)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiAdmin=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiKemo", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiKemo, CetakLabelFarmasi)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiKemo=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiTPN", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiTPN, CetakLabelFarmasi)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiTPN=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-DetailPengeluaranObat", PerDokter, none,
         {PRINT_MEMBER(frmCRDetailPengeluaranObat, Cetak)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-DetailPengeluaranObat=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanObatPerDokter"),
        Row{"cetak-DetailPengeluaranObatBebas", NonLayanan, none,
         {PRINT_MEMBER(frmCRPenjualanObatBebas, Cetak)(0, 1, 2, 3, 4, 5, 6, 7)}}
            .withDemo({"cetak-DetailPengeluaranObatBebas=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&karyawan=&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-RekapPenjualanKaryawan", QStringLiteral("Cetak Penjualan Obat Non Layanan Karyawan"), none,
         {PRINT_MEMBER(frmCRPenjualanKaryawanFarmasi, Cetak)(0, 1, 2, 3, 4, 5, 6, 7)}}
            .withDemo({"cetak-RekapPenjualanKaryawan=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&karyawan=&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-RekapReturObat", NonLayanan, none, {PRINT_MEMBER(frmCRLaporanRekapRetur, Cetak)(0, 1, 2, 3, 4)}}
            .withDemo({"cetak-RekapReturObat=&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-detailPemakaianVaksin", NonLayanan, none,
         {PRINT_MEMBER(frmCRPemakaianVaksin, CetakDetail)(0, 1, 2, 3, 4)}}
            .withDemo({"cetak-detailPemakaianVaksin=&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-RekapPemakaianVaksin", NonLayanan, none, {PRINT_MEMBER(frmCRPemakaianVaksin, cetakRekap)(0, 1, 2, 3, 4)}}
            .withDemo({"cetak-RekapPemakaianVaksin=&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenjualanHarianFarmasi"),
        Row{"cetak-LabelFarmasiOB", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiOB, CetakLabelFarmasiOB)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiOB=sp-0201&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiCeklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiCeklis)(0, 1, 2, 3)}}
            .withDemo({"cetak-LabelFarmasiCeklis=sr-0001&ProdukFk=,601,612&view=false&user=Dewi+Lestari"}, "LabelFarmasi"),
        // norec, view, user
        Row{"cetak-LabelIdentitasPasien", Label, none,
         {PRINT_MEMBER(frmCetakLabelIdentitasPasien, CetakLabel)(0, 1, 2)}}
            .withDemo({"cetak-LabelIdentitasPasien={T}0004&view=false&user=Dewi+Lestari"}, "LabelIdentitasPasien"),
        Row{"cetak-DetailPenjualanObat", Detail, none, {PRINT_MEMBER(frmPenjualanObatDetail, Cetak)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-DetailPenjualanObat=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanObatPerDokter"),
        Row{"cetak-RekapPenjualanObat", Rekap, none, {PRINT_MEMBER(frmPenjualanObatDetail, cetakRekap)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-RekapPenjualanObat=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanRekapPenjualanObat"),
        Row{"cetak-DetailPenjualanObat-Bhp", Detail, none, {PRINT_MEMBER(frmPenjualanObatBhp, Cetak)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-DetailPenjualanObat-Bhp=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanObatPerDokter"),
        Row{"cetak-RekapPenjualanObat-Bhp", Rekap, none, {PRINT_MEMBER(frmPenjualanObatBhp, cetakRekap)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-RekapPenjualanObat-Bhp=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanRekapPenjualanObat"),
        Row{"cetak-LabelFarmasiKecil", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiKecil, CetakLabelFarmasi)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiKecil=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiTelemedis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiTelemedis, CetakLabelFarmasi)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiTelemedis=sr-0001&view=false"}, "LabelFarmasi"),
        // norec, waktuMinum, view
        Row{"cetak-LabelFarmasiRekap", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRekap, CetakLabelFarmasi)(0, 1, 2)}}
            .withDemo({"cetak-LabelFarmasiRekap=sr-0001&waktu=Pagi&view=false"}, "RekapLabelFarmasi"),
        // strNorec, strNoregis, view
        Row{"cetak-buktiantrianfarmasi", QStringLiteral("Sedang Dicetak!!"), QStringLiteral("ir@norwik"),
         {PRINT_MEMBER(frmCetakAntrianFarmasi, cetakBuktiAntrianFarmasi)(0, 1, 2)}}
            .withDemo({"cetak-buktiantrianfarmasi=RSP{Y}0001&noregis={Y}0003&view=false"}, "AntrianFarmasi"),
        Row{"cetak-LabelFarmasiKecil-ceklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiKecil, CetakLabelKecilCeklis)(0, 1, 2, 3)}}
            .withDemo({"cetak-LabelFarmasiKecil-ceklis=sr-0001&ProdukFk=,611&view=false&user=Dewi+Lestari"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiRekap-ceklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRekap, CetakLabelFarmasiRekapCeklis)(0, 1, 2, 3)}}
            .withDemo({"cetak-LabelFarmasiRekap-ceklis=sr-0001&ProdukFk=,601,612&view=false&user=Dewi+Lestari"}, "RekapLabelFarmasi"),
        Row{"cetak-LabelFarmasiOBKecil", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiOB, CetakLabelFarmasiOBKecil)(0, 1)}}
            .withDemo({"cetak-LabelFarmasiOBKecil=sp-0201&view=false"}, "LabelFarmasi"),
        Row{"cetak-KwitansiApotik", Detail, none, {PRINT_MEMBER(frmKwitansiApotik, Cetak)(0, 1, 2, 3, 4, 5, 6)}}
            .withDemo({"cetak-KwitansiApotik=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={yesterday}+23:59:59&idRuangan=&idKelompokPasien=&idPegawai=&view=false"}, "LaporanPenjualanObatPerDokter"),
        // Noregistrasi, view: the key's own value is not passed.
        Row{"cetak-formulir-delegasi-pemberi-obat", QStringLiteral("Delegasi Pemberian Obat"),
         QStringLiteral("tbo@norwik"),
         {PRINT_MEMBER(frmCetakFormasiDelegasiPemberianObat, Cetak)(1, 2)}}
            .withDemo({"cetak-formulir-delegasi-pemberi-obat=1&noregis={Y}0003&view=false"}, "FRM-DelegasiPemberianObat"),
        Row{"cetak-labelrekap-rajal", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRajal, CetakLabelFarmasiRekapRajal)(0, 1)}}
            .withDemo({"cetak-labelrekap-rajal=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasi-ok", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiOk)(0, 1)}}
            .withDemo({"cetak-LabelFarmasi-ok=sr-0001&view=false"}, "LabelFarmasi"),
        Row{"cetak-LabelFarmasiCeklis-Ok", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiCeklisOk)(0, 1, 2, 3)}}
            .withDemo({"cetak-LabelFarmasiCeklis-Ok=sr-0001&ProdukFk=,614&view=false&user=Dewi+Lestari"}, "LabelFarmasi"),
    };
}

} // namespace

// Gives out the same dispatcher on each call, and the reference stays valid until static objects
// are destroyed at program end. Farmasi goes through here as well, so the table a caller reads is
// the one that answers requests.
const EndpointDispatcher &FormFarmasi::endpoint()
{
    // A function-local static is built when control first passes here, and C++ makes threads that
    // arrive together wait for that one construction. The rows and the options are therefore put
    // together once, on first use and not at program start, when static objects of other sources
    // might not exist yet. Should the construction throw, the next call tries again.
    static const EndpointDispatcher farmasi(QStringLiteral("farmasi"), formFarmasiRows(), PharmacyEndpoint::options());
    return farmasi;
}

QByteArray FormFarmasi::Farmasi(const RequestQuery &QueryText)
{
    // The dispatcher's bytes are passed on untouched. The first request also bears the cost of
    // building the table, unless endpoint was called earlier.
    return endpoint().dispatch(QueryText);
}
