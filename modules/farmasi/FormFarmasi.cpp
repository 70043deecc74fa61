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

QList<Row> formFarmasiRows()
{
    // Several keys answer a text that names another document; the web application
    // knows them as they are.
    const QString Harian = QStringLiteral("Cetak Rekap Penjualan Harian Farmasi");
    const QString PerDokter = QStringLiteral("Cetak Penjualan Obat Per Dokter");
    const QString Label = QStringLiteral("Cetak Label Farmasi");
    const QString NonLayanan = QStringLiteral("Cetak Detail Penjualan Obat Non Layanan");
    const QString Detail = QStringLiteral("Cetak Detail Penjualan Obat");
    const QString Rekap = QStringLiteral("Cetak Rekap Penjualan Obat");
    const std::optional<QString> none;
    return {
        {"cetak-RekapPenjualanHarian", Harian, none,
         {PRINT_MEMBER(frmCRPenjualanHarianFarmasi, CetakPenjualanHarianFarmasi)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-RekapPenjualanHarianBebas", Harian, none,
         {PRINT_MEMBER(frmCRPenjualanHarianFarmasi, CetakPenjualanHarianFarmasiBebas)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-RekapPenjualanFarmasi", Harian, none,
         {PRINT_MEMBER(frmCRPenjualanFarmasi, CetakPenjualanFarmasi)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-PenjualanObatPerDokter", PerDokter, none,
         {PRINT_MEMBER(frmCRPenjualanObatPerDokter, CetakPenjualanObatPerDokter)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-LabelFarmasi", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasi)(0, 1)}},
        {"cetak-LabelFarmasiAdmin", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiAdmin, CetakLabelFarmasi)(0, 1)}},
        {"cetak-LabelFarmasiKemo", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiKemo, CetakLabelFarmasi)(0, 1)}},
        {"cetak-LabelFarmasiTPN", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiTPN, CetakLabelFarmasi)(0, 1)}},
        {"cetak-DetailPengeluaranObat", PerDokter, none,
         {PRINT_MEMBER(frmCRDetailPengeluaranObat, Cetak)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-DetailPengeluaranObatBebas", NonLayanan, none,
         {PRINT_MEMBER(frmCRPenjualanObatBebas, Cetak)(0, 1, 2, 3, 4, 5, 6, 7)}},
        {"cetak-RekapPenjualanKaryawan", QStringLiteral("Cetak Penjualan Obat Non Layanan Karyawan"), none,
         {PRINT_MEMBER(frmCRPenjualanKaryawanFarmasi, Cetak)(0, 1, 2, 3, 4, 5, 6, 7)}},
        {"cetak-RekapReturObat", NonLayanan, none, {PRINT_MEMBER(frmCRLaporanRekapRetur, Cetak)(0, 1, 2, 3, 4)}},
        {"cetak-detailPemakaianVaksin", NonLayanan, none,
         {PRINT_MEMBER(frmCRPemakaianVaksin, CetakDetail)(0, 1, 2, 3, 4)}},
        {"cetak-RekapPemakaianVaksin", NonLayanan, none, {PRINT_MEMBER(frmCRPemakaianVaksin, cetakRekap)(0, 1, 2, 3, 4)}},
        {"cetak-LabelFarmasiOB", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiOB, CetakLabelFarmasiOB)(0, 1)}},
        {"cetak-LabelFarmasiCeklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiCeklis)(0, 1, 2, 3)}},
        // norec, view, user
        {"cetak-LabelIdentitasPasien", Label, none,
         {PRINT_MEMBER(frmCetakLabelIdentitasPasien, CetakLabel)(0, 1, 2)}},
        {"cetak-DetailPenjualanObat", Detail, none, {PRINT_MEMBER(frmPenjualanObatDetail, Cetak)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-RekapPenjualanObat", Rekap, none, {PRINT_MEMBER(frmPenjualanObatDetail, cetakRekap)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-DetailPenjualanObat-Bhp", Detail, none, {PRINT_MEMBER(frmPenjualanObatBhp, Cetak)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-RekapPenjualanObat-Bhp", Rekap, none, {PRINT_MEMBER(frmPenjualanObatBhp, cetakRekap)(0, 1, 2, 3, 4, 5, 6)}},
        {"cetak-LabelFarmasiKecil", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiKecil, CetakLabelFarmasi)(0, 1)}},
        {"cetak-LabelFarmasiTelemedis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiTelemedis, CetakLabelFarmasi)(0, 1)}},
        // norec, waktuMinum, view
        {"cetak-LabelFarmasiRekap", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRekap, CetakLabelFarmasi)(0, 1, 2)}},
        // strNorec, strNoregis, view
        {"cetak-buktiantrianfarmasi", QStringLiteral("Sedang Dicetak!!"), QStringLiteral("ir@norwik"),
         {PRINT_MEMBER(frmCetakAntrianFarmasi, cetakBuktiAntrianFarmasi)(0, 1, 2)}},
        {"cetak-LabelFarmasiKecil-ceklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiKecil, CetakLabelKecilCeklis)(0, 1, 2, 3)}},
        {"cetak-LabelFarmasiRekap-ceklis", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRekap, CetakLabelFarmasiRekapCeklis)(0, 1, 2, 3)}},
        {"cetak-LabelFarmasiOBKecil", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasiOB, CetakLabelFarmasiOBKecil)(0, 1)}},
        {"cetak-KwitansiApotik", Detail, none, {PRINT_MEMBER(frmKwitansiApotik, Cetak)(0, 1, 2, 3, 4, 5, 6)}},
        // Noregistrasi, view: the key's own value is not passed.
        {"cetak-formulir-delegasi-pemberi-obat", QStringLiteral("Delegasi Pemberian Obat"),
         QStringLiteral("tbo@norwik"),
         {PRINT_MEMBER(frmCetakFormasiDelegasiPemberianObat, Cetak)(1, 2)}},
        {"cetak-labelrekap-rajal", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasiRajal, CetakLabelFarmasiRekapRajal)(0, 1)}},
        {"cetak-LabelFarmasi-ok", Label, none, {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiOk)(0, 1)}},
        {"cetak-LabelFarmasiCeklis-Ok", Label, none,
         {PRINT_MEMBER(frmCetakLabelFarmasi, CetakLabelFarmasiCeklisOk)(0, 1, 2, 3)}},
    };
}

} // namespace

const EndpointDispatcher &FormFarmasi::endpoint()
{
    static const EndpointDispatcher farmasi(QStringLiteral("farmasi"), formFarmasiRows(), PharmacyEndpoint::options());
    return farmasi;
}

QByteArray FormFarmasi::Farmasi(const QString &QueryText)
{
    return endpoint().dispatch(QueryText);
}
