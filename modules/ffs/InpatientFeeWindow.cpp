/*
 * Prints the inpatient fee reports in two shapes, detail and recap, from one select template whose
 * gaps are filled per shape. print reads its inputs first (dates, printed-by value, employee type,
 * holidays), and these settle which days count and which products are admitted. The inner query
 * then goes into a FeeForServiceQuery, which keeps the rows inside the counted windows and labels
 * their day. After the command is bound to the report the texts and signers are set, and the
 * preview comes last, once everything it shows is in place.
 */
#include "modules/ffs/InpatientFeeWindow.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/ConfiguredSigner.h"
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/FeeForServiceQuery.h"
#include "modules/ffs/FeeReportTexts.h"
#include "modules/ffs/FeeRowKind.h"
#include "modules/ffs/FeeServiceRows.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/PayerClassSelection.h"
#include "modules/ffs/PrintedByChoice.h"
#include "modules/ffs/StaffDayRule.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"
#include "printing/compose/SignerBlock.h"
#include "printing/compose/SignerPositions.h"
#include "text/DateText.h"

namespace {

const QString InpatientFeeWindowLoadKey = QStringLiteral("LaporanPenerimaan");

// A service with its medical-fee rows and doctors, of products that have a detail type.
// The detail names the payer class after the patient and the class after the
// registration; the recap has the quantity. The staff id and the keys come last, for a
// stable order and for the recap's quantity, counted once per staff row.
const QString InpatientFeeWindowServices = QStringLiteral(
    "SELECT to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi, pd.noregistrasi,"
    " ru.namaruangan, ps.nocm, %1 AS namapasien, ppd.tglpelayanan,%2 pr.namaproduk, pg.namalengkap, %3,"
    " 0 AS remun,%4 kp.id AS kpid, kp.kelompokpasien, pg.objecttypepegawaifk%5");
// Appended after FeeServiceRows::from(), because the joins refer to its aliases pr and pd. The
// INNER JOIN drops rows whose product has no detail type, while the two left joins drop nothing.
// kelas_m is there for noregkelas.
const QString DetailNames = QStringLiteral(
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN kelas_m kls ON kls.id = pd.objectkelasfk");
// No kelas_m here, since the recap does not select noregkelas.
const QString RecapNames = QStringLiteral(
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

QString inpatientFeeWindowServicesOf(bool recap)
{
    // The texts for %2, %4 and %5 bring their own commas, so an empty string leaves the column
    // list valid. The recap fills only %4 (jumlah), the detail only %2 (norec) and %5
    // (noregkelas).
    if (recap)
        return InpatientFeeWindowServices.arg(QStringLiteral("UPPER(ps.namapasien)"), QString(), FeeAmount::amount(QStringLiteral("total")),
                            QStringLiteral(" pp.jumlah,"), QString())
             + FeeServiceRows::keyColumns() + FeeServiceRows::from() + RecapNames;
    return InpatientFeeWindowServices.arg(QStringLiteral("UPPER(ps.namapasien || ' (' || kp.kelompokpasien || ')')"),
                        QStringLiteral(" ppp.pelayananpasien AS norec,"), FeeAmount::amount(QStringLiteral("total")),
                        QString(), QStringLiteral(", pd.noregistrasi || ' (' || kls.namakelas || ')' AS noregkelas"))
         + FeeServiceRows::keyColumns() + FeeServiceRows::from() + DetailNames;
}



// The head who signs for the installation the selector names: 1 the high-risk perinatal
// installation, any other number the inpatient installation.
struct InstallationHead {
    // Printed in TtdKepalaJabatan, apart from the signer, who is shown in TtdKepala.
    QString title;
    ConfiguredSigner signer;
};

InstallationHead inpatientFeeWindowHeadOf(const PrintedByChoice &printedBy)
{
    if (printedBy.number() == 1)
        return {QStringLiteral("Ka. Instalasi Perinatal Risiko Tinggi"),
                ConfiguredSigner::of(QStringLiteral("KaInstalasiPerinatal"))};
    return {QStringLiteral("Ka. Instalasi Rawat Inap"), ConfiguredSigner::of(QStringLiteral("KaInstalasiRawatInap"))};
}

} // namespace

InpatientFeeWindow::InpatientFeeWindow() : ReportWindow(InpatientFeeWindowLoadKey) {}

void InpatientFeeWindow::print(Kind kind, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY2,
                               const QString &idDokter, const QString &tglLibur, const QString &kdRuangan,
                               const QString &kpid)
{
    using ServiceWindowList::DayRule;
    const bool recap = kind == Kind::Recap;
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    // One value serves two ends: its name is printed in txtPrintedBy, its number picks the head
    // who signs.
    const PrintedByChoice printedBy = PrintedByChoice::of(PrinteDBY2);
    const std::optional<int> type = EmployeeType(idDokter);
    const bool typeOne = type == 1;
    // Type 1 gets weekends in both reports and any other type whole days in both. Only without a
    // type do the reports differ: the detail counts whole days, the recap weekends.
    const DayRule rule = typeOne         ? DayRule::WeekendsOnly
                         : type || !recap ? DayRule::WholeDays
                                          : DayRule::WeekendsOnly;
    // A bad holiday raises its Failure here, before a report is created.
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);

    QueryBuilder services(inpatientFeeWindowServicesOf(recap));
    // The conditions also undo the left joins of the inner query: a registration without a
    // component row or staff row has NULL there, which equals nothing, so it drops out.
    services.where(QStringLiteral("ppd.komponenhargafk = %1").arg(FeeRowKind::MedicalFee))
        .where(QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(FeeRowKind::Doctor));
    // Goes with the weekend rule: for type 1 both the days and the products are narrowed, while a
    // request without a type gets no product limit even where the recap counts weekends.
    if (typeOne)
        services.where(QStringLiteral("djp.objectjenisprodukfk IN (100, 101, 22)"));
    services.where(QStringLiteral("ru.objectdepartemenfk IN (16, 26)"))
        .filter(QStringLiteral("pg.id = ?"), idDokter)
        .filter(QStringLiteral("ru.id = ?"), kdRuangan);
    PayerClassSelection(kpid).filter(services, QStringLiteral("kp.id"));

    ReportDesigner &report = newReport(recap ? QStringLiteral("crRekapffsRI") : QStringLiteral("crLaporanffsRI"));
    // The holidays are passed twice for two purposes: to the window list, which decides the rows
    // that count, and to the query, which labels their rows 'OT/Libur' instead of the weekday.
    const FeeForServiceQuery query(services.text(), services.values(),
                                   ServiceWindowList::of(first, last, rule, holidays), holidays,
                                   recap ? FeeServiceRows::recapOrder() : FeeServiceRows::detailOrder());
    const SignerBlock firstSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner);
    const SignerBlock secondSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner);
    // Text and values must come from the same query object, since the values are matched to the
    // placeholders by position alone.
    bindCommand(report, query.text(), query.values());

    setTexts(report, {{QStringLiteral("txtPrintedBy"), printedBy.name},
                      {QStringLiteral("txtBuild"), BuildTag::text()},
                      {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)}});
    if (recap) {
        report.ReportObjects().Item(QStringLiteral("KPID")).SetUnboundFieldSource(QStringLiteral("{ado.KPID}"));
    } else {
        // The service's day and its time, in two fields.
        report.ReportObjects()
            .Item(QStringLiteral("jampelayanan"))
            .SetUnboundFieldSource(QStringLiteral("{ado.tglregistrasi}"));
    }
    setTexts(report, {{QStringLiteral("txtTempatTanggal"), ReportTexts::PlaceAndToday()}});
    firstSigner.showOn(report, QStringLiteral("TtdPertama"));
    // The second signer's position title is printed only in the detail.
    if (recap)
        secondSigner.showOn(report, QStringLiteral("TtdKedua"));
    else
        secondSigner.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    const InstallationHead head = inpatientFeeWindowHeadOf(printedBy);
    setTexts(report, {{QStringLiteral("TtdKepalaJabatan"), head.title}});
    head.signer.showOn(report, QStringLiteral("TtdKepala"));

    preview();
}
