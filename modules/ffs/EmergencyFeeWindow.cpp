/*
 * Previews the emergency department's consultation fees, in detail or as a recap. One statement
 * over the consultation rows is narrowed by fixed conditions and by the request's doctor, room and
 * payer, then FeeForServiceQuery limits it to the time windows made from the day rule and the
 * holidays. The recap adds the quantity, takes its day rule from the staff member and fills in
 * three signers, while the detail sets none.
 */
#include "modules/ffs/EmergencyFeeWindow.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/FeeForServiceQuery.h"
#include "modules/ffs/FeeReportTexts.h"
#include "modules/ffs/FeeRowKind.h"
#include "modules/ffs/FeeServiceRows.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/PayerClassSelection.h"
#include "modules/ffs/StaffDayRule.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/SignerBlock.h"
#include "printing/compose/SignerPositions.h"
#include "text/DateText.h"

namespace {

const QString EmergencyFeeWindowLoadKey = QStringLiteral("LaporanPenerimaan");

// A registration with each of its consultations' medical-fee rows and doctors. The
// reports count by the registration time; the flat fee stands in total, the computed one
// in total2, which no field shows. The staff id and the keys come last, for a stable order.
const QString Consultations = QStringLiteral(
    "SELECT to_char(pd.tglregistrasi, 'Day') AS hari, pd.tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm,"
    " UPPER(ps.namapasien) AS namapasien, ppd.tglpelayanan, pr.namaproduk, pg.namalengkap,"
    " pd.objectkelompokpasienlastfk AS kpid, %1, 30000 AS total, 0 AS remun%2");

// Matched against pr.id, which keeps every other procedure out of the report.
constexpr int Consultation = 400;
constexpr int EmergencyDepartment = 24;

} // namespace

EmergencyFeeWindow::EmergencyFeeWindow() : ReportWindow(EmergencyFeeWindowLoadKey) {}

void EmergencyFeeWindow::print(Kind kind, const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                               const QString &idDokter, const QString &tglLibur, const QString &kdRuangan,
                               const QString &kpid)
{
    using ServiceWindowList::DayRule;
    const bool recap = kind == Kind::Recap;
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    // The detail keeps the off-hours rule whoever the doctor is; only the recap uses idDokter to
    // settle it.
    const DayRule rule = recap ? StaffDayRule(idDokter, DayRule::OffHours) : DayRule::OffHours;
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);

    // The computed amount is named total2 so that it can stand beside the flat 30000 named total.
    // The quantity brings its own leading comma into the last placeholder, so an empty text there
    // leaves the select list valid for the key columns that follow.
    QueryBuilder consultations(Consultations.arg(FeeAmount::amount(QStringLiteral("total2")),
                                                 recap ? QStringLiteral(", pp.jumlah") : QString())
                               + FeeServiceRows::keyColumns() + FeeServiceRows::from());
    consultations.where(QStringLiteral("ppd.komponenhargafk = %1").arg(FeeRowKind::MedicalFee))
        .where(QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(FeeRowKind::Doctor))
        .where(QStringLiteral("pr.id = %1").arg(Consultation))
        .where(QStringLiteral("ru.objectdepartemenfk = %1").arg(EmergencyDepartment))
        .filter(QStringLiteral("pg.id = ?"), idDokter)
        .filter(QStringLiteral("ru.id = ?"), kdRuangan);
    // The payer class is tested on the registration's own column, so this statement adds no join
    // for it.
    PayerClassSelection(kpid).filter(consultations, QStringLiteral("pd.objectkelompokpasienlastfk"));

    ReportDesigner &report = newReport(recap ? QStringLiteral("crRekapffsIGD") : QStringLiteral("crLaporanffsIGD"));
    const FeeForServiceQuery query(consultations.text(), consultations.values(),
                                   ServiceWindowList::of(first, last, rule, holidays), holidays,
                                   recap ? FeeServiceRows::recapOrder() : FeeServiceRows::detailOrder());
    // Stays empty for the detail; the indexes 0 to 2 further down are valid only because they
    // stand under the same recap test.
    QList<SignerBlock> signers;
    // The order fixes which block each signer fills. The third is looked up by applied position,
    // the first two by structural position.
    if (recap)
        signers = {SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner),
                   SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner),
                   SignerBlock::read(SignerBlock::Key::AppliedPosition, SignerPositions::EmergencyThirdSigner)};
    bindCommand(report, query.text(), query.values());

    setTexts(report, {{QStringLiteral("txtPrintedBy"), PrinteDBY},
                      {QStringLiteral("txtBuild"), BuildTag::text()},
                      {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)}});
    if (recap) {
        signers[0].showOn(report, QStringLiteral("TtdPertama"));
        signers[1].showOn(report, QStringLiteral("TtdKedua"));
        signers[2].showOn(report, QStringLiteral("TtdKetiga"));
    } else {
        // The registration's day and its time, in two fields.
        report.ReportObjects()
            .Item(QStringLiteral("jamregistrasi"))
            .SetUnboundFieldSource(QStringLiteral("{ado.tglregistrasi}"));
    }

    preview();
}
