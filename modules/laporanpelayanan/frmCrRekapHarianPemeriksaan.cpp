/*
 * Prints one calendar month of rehabilitation services as examinations with ticket figures,
 * examinations alone, or medicines. Cetak and cetakinap share examinations, which builds the query
 * and the report and leaves the printing to its caller. Tickets are kept out of that query; Cetak
 * sums them through TicketPayerSummary and writes the figures into the report afterwards.
 * cetakobat builds its own query from the same joins. The month is the one tglAwal falls in, and
 * inMonthOf applies it to all of these queries.
 */
#include "modules/laporanpelayanan/frmCrRekapHarianPemeriksaan.h"

#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "modules/laporanpelayanan/CareSetting.h"
#include "modules/laporanpelayanan/TicketPayerSummary.h"
#include "printing/engine/RegionalFormat.h"
#include "text/DateText.h"

namespace {

// The registration's last room (ru), or its room of origin for the medicines, and the
// examining room (ru2) with their departments.
QString rekapHarianPemeriksaanSources(const QString &roomColumn, bool withPatientGroup)
{
    // roomColumn is a column name written into the SQL, so it has to be a constant of the code and
    // not a user's value. A select that names kps needs withPatientGroup. The bill is left-joined
    // so that services not yet billed stay in.
    return QStringLiteral(" FROM pasiendaftar_t pd"
                          " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
                          " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
                          " LEFT JOIN ruangan_m ru ON ru.id = pd.%1"
                          " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
                          " LEFT JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
                          " LEFT JOIN departemen_m dp2 ON dp2.id = ru2.objectdepartemenfk"
                          " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
                          " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk")
               .arg(roomColumn)
           + (withPatientGroup ? QStringLiteral(" LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk")
                               : QString())
           + QStringLiteral(" LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk");
}

const QString Examinations =
    QStringLiteral("SELECT pp.tglpelayanan, dp.namadepartemen, kps.kelompokpasien, pr.id, pr.namaproduk, pp.hargajual,"
                   " pp.jumlah, pp.hargajual * pp.jumlah AS subtotal")
    + rekapHarianPemeriksaanSources(QStringLiteral("objectruanganlastfk"), true);

// Each ticket fills one side and puts 0 in the other. One ticket at 15 in group 2 gives tarif 15,
// qtybpjs 1 and totalbpjs 15; in group 3 it gives tarif 0, qtynonbpjs 1 and totalnonbpjs 15. A
// group outside 1 to 5, or none, gives zeros throughout. The cast to text keeps the decimals exact
// for the summing.
const QString Tickets =
    QStringLiteral("SELECT pp.tglpelayanan, dp.namadepartemen, kps.kelompokpasien, pr.id, pr.namaproduk,"
                   " (CASE WHEN kps.id IN (2, 4) THEN pp.hargajual ELSE 0 END)::text AS tarif,"
                   " (CASE WHEN kps.id IN (2, 4) THEN pp.jumlah ELSE 0 END)::text AS qtybpjs,"
                   " (CASE WHEN kps.id IN (2, 4) THEN pp.jumlah * pp.hargajual ELSE 0 END)::text AS totalbpjs,"
                   " (CASE WHEN kps.id IN (1, 3, 5) THEN pp.jumlah ELSE 0 END)::text AS qtynonbpjs,"
                   " (CASE WHEN kps.id IN (1, 3, 5) THEN pp.jumlah * pp.hargajual ELSE 0 END)::text AS totalnonbpjs")
    + rekapHarianPemeriksaanSources(QStringLiteral("objectruanganlastfk"), true);

// These rows take their department from the room of origin and carry no patient group, so kps is
// neither joined nor selected.
const QString Medicines =
    QStringLiteral("SELECT pp.tglpelayanan, dp.namadepartemen, pr.id, pr.namaproduk, pp.hargajual, pp.jumlah,"
                   " pp.hargajual * pp.jumlah AS subtotal")
    + rekapHarianPemeriksaanSources(QStringLiteral("objectruanganasalfk"), false);

// Lines of one moment keep one order on every print; the tickets' first row gives the tariff.
const QString ByServiceTime = QStringLiteral("ORDER BY pp.tglpelayanan, pp.norec");

// Services from the first instant of the month of tglAwal up to, not including, the
// first instant of the next month, so the last day's last minute counts in full.
// A text that is no date raises a Failure.
QueryBuilder &inMonthOf(QueryBuilder &query, const QString &tglAwal)
{
    // Only year and month of the date matter: 15 February 2024 gives the bounds 2024-02-01
    // 00:00:00 and 2024-03-01 00:00:00. addMonths carries December over into January of the next
    // year.
    const QDate day = DateOfText(tglAwal);
    const QDate first(day.year(), day.month(), 1);
    // A QDate has no time, so the zeros and colons pass through as literal text and make midnight.
    const QString moment = QStringLiteral("yyyy-MM-dd 00:00:00");
    // A service without a bill has NULL here through the LEFT JOIN and passes. A bill with any
    // value in statusenabled takes its services out.
    return query
        .where(QStringLiteral("pp.tglpelayanan >= ? AND pp.tglpelayanan < ?"),
               {first.toString(moment), first.addMonths(1).toString(moment)})
        .where(QStringLiteral("sp.statusenabled IS NULL"));
}

// Outpatients: last room in outpatient care or rehabilitation, inpatients: in inpatient
// care; both examined in a rehabilitation room.
QueryBuilder &inCareSetting(QueryBuilder &query, CareSetting setting)
{
    // When neither test holds, the query comes back without a room condition.
    if (setting == CareSetting::Outpatient)
        query.where(QStringLiteral("ru.objectdepartemenfk IN (18, 28) AND ru2.objectdepartemenfk = 28"));
    if (setting == CareSetting::Inpatient)
        query.where(QStringLiteral("ru.objectdepartemenfk = 16 AND ru2.objectdepartemenfk = 28"));
    return query;
}

// This tests the department of the product, not of a room. The ticket query goes by product id
// alone and leaves this condition out.
const QString RehabilitationProducts = QStringLiteral("pr.objectdepartemenfk = 28");

} // namespace

frmCrRekapHarianPemeriksaan::frmCrRekapHarianPemeriksaan() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void frmCrRekapHarianPemeriksaan::Cetak(const QString &, const QString &tglAwal, const QString &idDepartemen,
                                        const QString &NamaKasir, const QString &view)
{
    // The tickets are read before the report is made, so a tglAwal that is no date raises its
    // Failure before newReport is called. examinations derives the setting again from the same
    // idDepartemen, so tickets and examinations cover the same patients.
    const CareSetting setting = CareSettingOf(idDepartemen);
    QueryBuilder tickets(Tickets);
    inCareSetting(inMonthOf(tickets, tglAwal)
                      .where(QStringLiteral("pr.id = %1").arg(TicketPayerSummary::TicketProduct)),
                  setting)
        .tail(ByServiceTime);
    const TicketPayerSummary summary = TicketPayerSummary::of(Koneksi::rowsOf(tickets.text(), tickets.values()));

    // The report exists only from here on, which is why the ticket figures wait in summary until
    // now.
    ReportDesigner &report =
        examinations(QStringLiteral("crRekapPemeriksaanRehabMedik"), tglAwal, idDepartemen, NamaKasir);
    const auto objects = report.ReportObjects();
    // Both tariff fields get this one text. Without a ticket it is an empty string, which the loop
    // below skips.
    const QString tariff = summary.tariff ? summary.tariff->plainText() : QString();
    const QList<QPair<const char *, QString>> figures{
        {"qtybpjs", summary.insuredQuantity.plainText()}, {"tarifbpjs", tariff},
        {"totalbpjs", summary.insuredTotal.plainText()},  {"qtynonbpjs", summary.otherQuantity.plainText()},
        {"tarifnonbpjs", tariff},                         {"totalnonbpjs", summary.otherTotal.plainText()}};
    // Without a ticket the tariff fields stay empty.
    for (const auto &[field, figure] : figures)
        if (!figure.isEmpty())
            objects.Item(QLatin1String(field)).SetUnboundFieldSource(figure);

    printOrPreview(view, QStringLiteral("LaporanPenerimaan"));
}

// This form shows no ticket figures, and its query leaves the ticket product out as well. The care
// setting still follows idDepartemen; the method's name does not force inpatients.
void frmCrRekapHarianPemeriksaan::cetakinap(const QString &, const QString &tglAwal, const QString &idDepartemen,
                                            const QString &NamaKasir, const QString &view)
{
    examinations(QStringLiteral("crRekapPemeriksaanRehabMedikInap"), tglAwal, idDepartemen, NamaKasir);
    printOrPreview(view, QStringLiteral("LaporanPenerimaan"));
}

void frmCrRekapHarianPemeriksaan::cetakobat(const QString &, const QString &tglAwal, const QString &NamaKasir,
                                            const QString &view)
{
    QueryBuilder query(Medicines);
    // The medicines are chosen by product kind 97 and an examining room in department 28. No care
    // setting is applied, so inpatients and outpatients come together in one report.
    inMonthOf(query, tglAwal)
        .where(QStringLiteral("djp.objectjenisprodukfk = 97"))
        .where(QStringLiteral("dp2.id = 28"))
        .tail(ByServiceTime);

    ReportDesigner &report = newReport(QStringLiteral("crRekapPendapatanObatRehabMedik"));
    bindCommand(report, query.text(), query.values());
    setMonthTexts(report, tglAwal, NamaKasir);
    bindFields(report, {QStringLiteral("subtotal")});
    printOrPreview(view, QStringLiteral("LaporanPenerimaan"));
}

// Returns the filled report unprinted, so that Cetak can still set the ticket fields; each caller
// has to call printOrPreview itself.
ReportDesigner &frmCrRekapHarianPemeriksaan::examinations(const QString &definitionName, const QString &tglAwal,
                                                          const QString &idDepartemen, const QString &NamaKasir)
{
    const CareSetting setting = CareSettingOf(idDepartemen);
    QueryBuilder query(Examinations);
    // Leaving out the ticket product keeps Cetak from counting tickets twice, once as examinations
    // and once in the ticket figures.
    inCareSetting(inMonthOf(query, tglAwal)
                      .where(RehabilitationProducts)
                      .where(QStringLiteral("pr.id <> %1").arg(TicketPayerSummary::TicketProduct)),
                  setting)
        .tail(ByServiceTime);

    ReportDesigner &report = newReport(definitionName);
    bindCommand(report, query.text(), query.values());
    // With another setting, txtInstalasi keeps the text the definition gives it.
    if (setting == CareSetting::Outpatient)
        report.ReportObjects().Item(QStringLiteral("txtInstalasi")).SetText(QStringLiteral("Rawat Jalan"));
    if (setting == CareSetting::Inpatient)
        report.ReportObjects().Item(QStringLiteral("txtInstalasi")).SetText(QStringLiteral("Rawat Inap"));
    setMonthTexts(report, tglAwal, NamaKasir);
    bindFields(report, {QStringLiteral("subtotal")});
    return report;
}

void frmCrRekapHarianPemeriksaan::setMonthTexts(ReportDesigner &report, const QString &tglAwal,
                                                const QString &NamaKasir)
{
    // The month is printed without its year, so the same month of two years reads alike in this
    // text.
    setTexts(report, {{QStringLiteral("txtPrintedBy"), NamaKasir},
                      {QStringLiteral("txtBulan"),
                       QStringLiteral("Bulan ") + RegionalFormat::monthName(DateTimeOfText(tglAwal).date().month())}});
}
