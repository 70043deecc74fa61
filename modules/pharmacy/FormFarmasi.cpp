/*
 * Maps the pharmacy print keys of a request to the report and label members that serve them. A
 * request text enters through Farmasi, which passes it to one shared dispatcher and returns the
 * dispatcher's answer. That dispatcher is built on first use from the table in rows(), where a key
 * stands with its answer text, an optional second text and the member call to make. Small helpers
 * build the calls for the value sets that several keys share.
 */
#include "modules/pharmacy/FormFarmasi.h"

#include "data/MemberCall.h"
#include "modules/labels/frmCetakLabelFarmasi.h"
#include "modules/labels/frmCetakLabelFarmasiKecil.h"
#include "modules/labels/frmCetakLabelFarmasiOB.h"
#include "modules/labels/frmCetakLabelFarmasiRajal.h"
#include "modules/labels/frmCetakLabelFarmasiRekap.h"
#include "modules/labels/frmCetakLabelFarmasiTelemedis.h"
#include "modules/pharmacy/PharmacyEndpoint.h"

namespace {

using Row = EndpointDispatcher::Row;

// The value sets most keys pass, in the members' parameter order.

// namaPrinted, tglAwal, tglAkhir, idRuangan, idKelompokPasien, idPegawai, view
MemberCall reportValues(const char *member)
{
    // The numbers are positions among the request's values, listed in the order of the member's
    // parameters. Position 0 is the key's own value, so namaPrinted arrives with the key itself
    // and view is taken from position 6.
    return MemberCall::toCome(member, 0, 1, 2, 3, 4, 5, 6);
}

// The report values with karyawan before view.
MemberCall reportValuesWithStaff(const char *member)
{
    // Here position 6 holds karyawan and view moves to 7. A key given the wrong one of these two
    // helpers would have its member take karyawan for view, or the reverse.
    return MemberCall::toCome(member, 0, 1, 2, 3, 4, 5, 6, 7);
}

// a (unused by the reports), tglAwal, tglAkhir, namaPrinted, view
MemberCall periodValues(const char *member)
{
    // Unlike in the report values, namaPrinted is at position 3 and the key's own value is a
    // filler. It is still passed, so that the dates after it keep their places.
    return MemberCall::toCome(member, 0, 1, 2, 3, 4);
}

// norec, view
MemberCall labelValues(const char *member)
{
    // Serves only label members named by text; the other label keys spell out their positions in
    // their own rows, some with three or four values.
    return MemberCall::toCome(member, 0, 1);
}

// Each row holds the key, the answer text, an optional second text that only two rows fill, and a
// list of calls, which has one entry in every row here.
QList<Row> rows()
{
    // Several keys answer a text that names another document; the web application
    // knows them as they are.
    const QString Harian = QStringLiteral("Cetak Rekap Penjualan Harian Farmasi");
    // Also answered by cetak-DetailPengeluaranObat, so editing this text changes both replies.
    const QString PerDokter = QStringLiteral("Cetak Penjualan Obat Per Dokter");
    // Shared by all the label keys, the patient identity label included.
    const QString Label = QStringLiteral("Cetak Label Farmasi");
    // Four keys answer with this text, among them the return recap and both vaccine reports.
    const QString NonLayanan = QStringLiteral("Cetak Detail Penjualan Obat Non Layanan");
    // The cetak-KwitansiApotik key answers with this text as well as the two sales detail keys.
    const QString Detail = QStringLiteral("Cetak Detail Penjualan Obat");
    const QString Rekap = QStringLiteral("Cetak Rekap Penjualan Obat");
    // An optional without a value, which is not the same as one holding an empty string.
    const std::optional<QString> none;
    // A toCome call names its member in a string, so the compiler does not notice a misspelt name.
    // Keys are irregular in case, as in cetak-LabelFarmasi-ok beside cetak-LabelFarmasiCeklis-Ok,
    // and must be kept exactly as callers send them.
    return {
        {"cetak-RekapPenjualanHarian", Harian, none,
         {reportValues("frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasi")}},
        {"cetak-RekapPenjualanHarianBebas", Harian, none,
         {reportValues("frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasiBebas")}},
        {"cetak-RekapPenjualanFarmasi", Harian, none, {reportValues("frmCRPenjualanFarmasi.CetakPenjualanFarmasi")}},
        {"cetak-PenjualanObatPerDokter", PerDokter, none,
         {reportValues("frmCRPenjualanObatPerDokter.CetakPenjualanObatPerDokter")}},
        {"cetak-LabelFarmasi", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasi)(0, 1)}},
        {"cetak-LabelFarmasiAdmin", Label, none, {labelValues("frmCetakLabelFarmasiAdmin.CetakLabelFarmasi")}},
        {"cetak-LabelFarmasiKemo", Label, none, {labelValues("frmCetakLabelFarmasiKemo.CetakLabelFarmasi")}},
        {"cetak-LabelFarmasiTPN", Label, none, {labelValues("frmCetakLabelFarmasiTPN.CetakLabelFarmasi")}},
        {"cetak-DetailPengeluaranObat", PerDokter, none, {reportValues("frmCRDetailPengeluaranObat.Cetak")}},
        {"cetak-DetailPengeluaranObatBebas", NonLayanan, none,
         {reportValuesWithStaff("frmCRPenjualanObatBebas.Cetak")}},
        {"cetak-RekapPenjualanKaryawan", QStringLiteral("Cetak Penjualan Obat Non Layanan Karyawan"), none,
         {reportValuesWithStaff("frmCRPenjualanKaryawanFarmasi.Cetak")}},
        {"cetak-RekapReturObat", NonLayanan, none, {periodValues("frmCRLaporanRekapRetur.Cetak")}},
        {"cetak-detailPemakaianVaksin", NonLayanan, none, {periodValues("frmCRPemakaianVaksin.CetakDetail")}},
        {"cetak-RekapPemakaianVaksin", NonLayanan, none, {periodValues("frmCRPemakaianVaksin.cetakRekap")}},
        {"cetak-LabelFarmasiOB", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiOB, CetakLabelFarmasiOB)(0, 1)}},
        {"cetak-LabelFarmasiCeklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiCeklis)(0, 1, 2, 3)}},
        // norec, view, user
        {"cetak-LabelIdentitasPasien", Label, none,
         {MemberCall::toCome("frmCetakLabelIdentitasPasien.CetakLabel", 0, 1, 2)}},
        {"cetak-DetailPenjualanObat", Detail, none, {reportValues("frmPenjualanObatDetail.Cetak")}},
        {"cetak-RekapPenjualanObat", Rekap, none, {reportValues("frmPenjualanObatDetail.cetakRekap")}},
        {"cetak-DetailPenjualanObat-Bhp", Detail, none, {reportValues("frmPenjualanObatBhp.Cetak")}},
        {"cetak-RekapPenjualanObat-Bhp", Rekap, none, {reportValues("frmPenjualanObatBhp.cetakRekap")}},
        {"cetak-LabelFarmasiKecil", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiKecil, CetakLabelFarmasi)(0, 1)}},
        {"cetak-LabelFarmasiTelemedis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiTelemedis, CetakLabelFarmasi)(0, 1)}},
        // norec, waktuMinum, view
        {"cetak-LabelFarmasiRekap", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRekap, CetakLabelFarmasi)(0, 1, 2)}},
        // strNorec, strNoregis, view
        {"cetak-buktiantrianfarmasi", QStringLiteral("Sedang Dicetak!!"), QStringLiteral("ir@norwik"),
         {MemberCall::toCome("frmCetakAntrianFarmasi.cetakBuktiAntrianFarmasi", 0, 1, 2)}},
        {"cetak-LabelFarmasiKecil-ceklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiKecil, CetakLabelKecilCeklis)(0, 1, 2, 3)}},
        {"cetak-LabelFarmasiRekap-ceklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRekap, CetakLabelFarmasiRekapCeklis)(0, 1, 2, 3)}},
        {"cetak-LabelFarmasiOBKecil", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiOB, CetakLabelFarmasiOBKecil)(0, 1)}},
        {"cetak-KwitansiApotik", Detail, none, {reportValues("frmKwitansiApotik.Cetak")}},
        // Noregistrasi, view: the key's own value is not passed.
        {"cetak-formulir-delegasi-pemberi-obat", QStringLiteral("Delegasi Pemberian Obat"),
         QStringLiteral("tbo@norwik"),
         {MemberCall::toCome("frmCetakFormasiDelegasiPemberianObat.Cetak", 1, 2)}},
        {"cetak-labelrekap-rajal", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRajal, CetakLabelFarmasiRekapRajal)(0, 1)}},
        {"cetak-LabelFarmasi-ok", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiOk)(0, 1)}},
        {"cetak-LabelFarmasiCeklis-Ok", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiCeklisOk)(0, 1, 2, 3)}},
    };
}

} // namespace

// The reference stays valid until the program ends, since it points to a function-local static.
const EndpointDispatcher &FormFarmasi::endpoint()
{
    // Initialised once, on the first call, even if several threads arrive together. The table and
    // the options are read only then, so a later change to the options' source does not rebuild
    // the dispatcher.
    static const EndpointDispatcher farmasi(QStringLiteral("farmasi"), rows(), PharmacyEndpoint::options());
    return farmasi;
}

QByteArray FormFarmasi::Farmasi(const QString &QueryText)
{
    return endpoint().dispatch(QueryText);
}
