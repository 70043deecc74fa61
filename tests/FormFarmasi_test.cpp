/*
 * Checks the key table of the FormFarmasi endpoint against a list written out here: which keys it
 * has and in what order, which member each one calls, with which values, and what it answers. The
 * fixture hands the endpoint to KeyTableTest, whose helpers send the queries and whose recorder
 * collects the calls as text. The tests go from the order of the keys, through full queries and
 * queries lacking a value, to single queries that show how the text is split. A key's status is
 * answered even when its call could not be made.
 */
#include "modules/farmasi/FormFarmasi.h"
#include "tests/support/KeyTableQuery.h"
#include "tests/support/KeyTableTest.h"

#include <gtest/gtest.h>

namespace {

// Several keys share a status, and some answer one that reads like another report's, such as
// cetak-DetailPengeluaranObat with the per-doctor text. The answer alone therefore does not show
// which row was taken; the recorded call does.
const char *const Harian = R"({"Status":"Cetak Rekap Penjualan Harian Farmasi"})";
const char *const PerDokter = R"({"Status":"Cetak Penjualan Obat Per Dokter"})";
const char *const Label = R"({"Status":"Cetak Label Farmasi"})";
const char *const NonLayanan = R"({"Status":"Cetak Detail Penjualan Obat Non Layanan"})";
const char *const Detail = R"({"Status":"Cetak Detail Penjualan Obat"})";
const char *const Rekap = R"({"Status":"Cetak Rekap Penjualan Obat"})";
const char *const Delegasi = R"({"Status":"Delegasi Pemberian Obat","by":"tbo@norwik"})";
const char *const FormFarmasiError = R"({"Status":"Error"})";

// Positions in the split query, where 0 is the value written after the key itself. A key with
// these seven positions needs its own value and six more parts.
const QList<int> ReportValues{0, 1, 2, 3, 4, 5, 6};
// One position more than the reports above; the added value comes last, at position 7.
const QList<int> ReportValuesWithStaff{0, 1, 2, 3, 4, 5, 6, 7};
const QList<int> PeriodValues{0, 1, 2, 3, 4};
const QList<int> LabelValues{0, 1};
const QList<int> ChecklistLabelValues{0, 1, 2, 3};

// The endpoint's keys in the order they are compared, each with the member it calls, the
// positions of the values it passes in parameter order, and its answer.
const KeyRow Keys[] = {
    {"cetak-RekapPenjualanHarian", "frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasi", ReportValues, Harian},
    {"cetak-RekapPenjualanHarianBebas", "frmCRPenjualanHarianFarmasi.CetakPenjualanHarianFarmasiBebas", ReportValues,
     Harian},
    {"cetak-RekapPenjualanFarmasi", "frmCRPenjualanFarmasi.CetakPenjualanFarmasi", ReportValues, Harian},
    {"cetak-PenjualanObatPerDokter", "frmCRPenjualanObatPerDokter.CetakPenjualanObatPerDokter", ReportValues,
     PerDokter},
    {"cetak-LabelFarmasi", "frmCetakLabelFarmasi.CetakLabelFarmasi", LabelValues, Label},
    {"cetak-LabelFarmasiAdmin", "frmCetakLabelFarmasiAdmin.CetakLabelFarmasi", LabelValues, Label},
    {"cetak-LabelFarmasiKemo", "frmCetakLabelFarmasiKemo.CetakLabelFarmasi", LabelValues, Label},
    {"cetak-LabelFarmasiTPN", "frmCetakLabelFarmasiTPN.CetakLabelFarmasi", LabelValues, Label},
    {"cetak-DetailPengeluaranObat", "frmCRDetailPengeluaranObat.Cetak", ReportValues, PerDokter},
    {"cetak-DetailPengeluaranObatBebas", "frmCRPenjualanObatBebas.Cetak", ReportValuesWithStaff, NonLayanan},
    {"cetak-RekapPenjualanKaryawan", "frmCRPenjualanKaryawanFarmasi.Cetak", ReportValuesWithStaff,
     R"({"Status":"Cetak Penjualan Obat Non Layanan Karyawan"})"},
    {"cetak-RekapReturObat", "frmCRLaporanRekapRetur.Cetak", PeriodValues, NonLayanan},
    {"cetak-detailPemakaianVaksin", "frmCRPemakaianVaksin.CetakDetail", PeriodValues, NonLayanan},
    {"cetak-RekapPemakaianVaksin", "frmCRPemakaianVaksin.cetakRekap", PeriodValues, NonLayanan},
    {"cetak-LabelFarmasiOB", "frmCetakLabelFarmasiOB.CetakLabelFarmasiOB", LabelValues, Label},
    {"cetak-LabelFarmasiCeklis", "frmCetakLabelFarmasi.CetakLabelFarmasiCeklis", ChecklistLabelValues, Label},
    {"cetak-LabelIdentitasPasien", "frmCetakLabelIdentitasPasien.CetakLabel", {0, 1, 2}, Label},
    {"cetak-DetailPenjualanObat", "frmPenjualanObatDetail.Cetak", ReportValues, Detail},
    {"cetak-RekapPenjualanObat", "frmPenjualanObatDetail.cetakRekap", ReportValues, Rekap},
    {"cetak-DetailPenjualanObat-Bhp", "frmPenjualanObatBhp.Cetak", ReportValues, Detail},
    {"cetak-RekapPenjualanObat-Bhp", "frmPenjualanObatBhp.cetakRekap", ReportValues, Rekap},
    {"cetak-LabelFarmasiKecil", "frmCetakLabelFarmasiKecil.CetakLabelFarmasi", LabelValues, Label},
    {"cetak-LabelFarmasiTelemedis", "frmCetakLabelFarmasiTelemedis.CetakLabelFarmasi", LabelValues, Label},
    {"cetak-LabelFarmasiRekap", "frmCetakLabelFarmasiRekap.CetakLabelFarmasi", {0, 1, 2}, Label},
    {"cetak-buktiantrianfarmasi", "frmCetakAntrianFarmasi.cetakBuktiAntrianFarmasi", {0, 1, 2},
     R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})"},
    {"cetak-LabelFarmasiKecil-ceklis", "frmCetakLabelFarmasiKecil.CetakLabelKecilCeklis", ChecklistLabelValues, Label},
    {"cetak-LabelFarmasiRekap-ceklis", "frmCetakLabelFarmasiRekap.CetakLabelFarmasiRekapCeklis", ChecklistLabelValues,
     Label},
    {"cetak-LabelFarmasiOBKecil", "frmCetakLabelFarmasiOB.CetakLabelFarmasiOBKecil", LabelValues, Label},
    {"cetak-KwitansiApotik", "frmKwitansiApotik.Cetak", ReportValues, Detail},
    {"cetak-formulir-delegasi-pemberi-obat", "frmCetakFormasiDelegasiPemberianObat.Cetak", {1, 2}, Delegasi},
    {"cetak-labelrekap-rajal", "frmCetakLabelFarmasiRajal.CetakLabelFarmasiRekapRajal", LabelValues, Label},
    {"cetak-LabelFarmasi-ok", "frmCetakLabelFarmasi.CetakLabelFarmasiOk", LabelValues, Label},
    {"cetak-LabelFarmasiCeklis-Ok", "frmCetakLabelFarmasi.CetakLabelFarmasiCeklisOk", ChecklistLabelValues, Label},
};

// Binds the shared checks to this endpoint, so that each test gets a fixture with its own
// recorder.
class FormFarmasiTest : public KeyTableTest {
protected:
    FormFarmasiTest() : KeyTableTest(FormFarmasi::endpoint()) {}
};

} // namespace

using KeyTableQuery::queryOf;

TEST_F(FormFarmasiTest, ComparesItsKeysInTheirOrder)
{
    // Compares the order as well as the set, so a key added to the endpoint needs a row at the
    // same place in the list above.
    EXPECT_EQ(keys(), keysOf(Keys));
}

TEST_F(FormFarmasiTest, EveryKeyCallsItsMemberWithItsValuesInOrderAndAnswersItsStatus)
{
    // Parts after those a key reads play no part.
    expectEveryKeyCallsItsMember(Keys, 10);
}

TEST_F(FormFarmasiTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    // The last value a key reads is the one left out, so the values before it being present is not
    // enough for a call.
    expectAKeyWithoutItsLastValueCallsNothing(Keys, 10);
    for (const KeyRow &row : Keys) {
        SCOPED_TRACE(row.key);
        // Only the key's own value bare: the delegation form, which does not take it, is still called.
        EXPECT_EQ(answer(queryOf(row.key, 10, 0)), row.answer);
        // The delegation form reads positions 1 and 2, so a bare key does not hinder it and one
        // call is expected. The other rows all read position 0 and expect none.
        EXPECT_EQ(recorder.calls.size(), row.positions.contains(0) ? 0 : 1);
    }
}

TEST_F(FormFarmasiTest, ReadsTheKeyAndTheValuesAsTheFrameSplitsThem)
{
    const char *const label = "frmCetakLabelFarmasi.CetakLabelFarmasi";
    // Builds the text the recorder is expected to hold for one label call: the member's name, then
    // the values in brackets with a bar between them. For 123 and false that is
    // "frmCetakLabelFarmasi.CetakLabelFarmasi(123|false)".
    const auto labelCall = [&](const char *norec, const char *view) {
        return QStringList{
            QStringLiteral("%1(%2|%3)").arg(QLatin1String(label), QLatin1String(norec), QLatin1String(view))};
    };
    // An empty value is still a value: cetak-LabelFarmasi=&view= makes the call with two empty
    // texts, while cetak-LabelFarmasi=123 lacks position 1 and makes none. The daily report with
    // only positions 0 to 4 is short of two and is not called either. In the delegation query
    // x&REG-1&false the parts have no equals sign, so they count as no value. Keys must match in
    // letter case and without added spaces, and a leading ampersand makes the key empty; these
    // answer Error, whereas an empty query answers an empty text.
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"cetak-LabelFarmasi=123&view=false", Label, labelCall("123", "false")},
        {"cetak-LabelFarmasi=123&x=false", Label, labelCall("123", "false")},
        {"cetak-LabelFarmasi=123&view=fal=se", Label, labelCall("123", "fal")},
        {"cetak-LabelFarmasi=12=3&view=true", Label, labelCall("12", "true")},
        {"cetak-LabelFarmasi=&view=", Label, labelCall("", "")},
        {"cetak-LabelFarmasi", Label, {}},
        {"cetak-LabelFarmasi=123", Label, {}},
        {"cetak-RekapPenjualanHarian=Dewi&a=2024-03-01&b=2024-03-31&c=&d=", Harian, {}},
        {"cetak-formulir-delegasi-pemberi-obat=x&REG-1&false", Delegasi, {}},
        {"cetak-formulir-delegasi-pemberi-obat=diabaikan&noreg=REG-1&view=false", Delegasi,
         {"frmCetakFormasiDelegasiPemberianObat.Cetak(REG-1|false)"}},
        {"cetak-DetailPengeluaranObatBebas=Dewi&a=1&b=2&c=3&d=4&e=5&f=Karyawan&g=false&h=9&i=10&j=11",
         NonLayanan, {"frmCRPenjualanObatBebas.Cetak(Dewi|1|2|3|4|5|Karyawan|false)"}},
        {"cetak-labelfarmasi=123&view=false", FormFarmasiError, {}},
        {"CETAK-LABELFARMASI=123&view=false", FormFarmasiError, {}},
        {"cetak-LabelFarmasi =123&view=false", FormFarmasiError, {}},
        {"&cetak-LabelFarmasi=123&view=false", FormFarmasiError, {}},
        {"cek-konek", FormFarmasiError, {}},
        {"cetak-tidakada=1&view=false", FormFarmasiError, {}},
        {"", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        // The expected list is that of this query alone, so calls of the row before must not
        // remain in the recorder.
        EXPECT_EQ(recorder.calls, c.calls);
    }
}
