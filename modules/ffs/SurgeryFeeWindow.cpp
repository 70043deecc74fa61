/*
 * Produces the surgery fee report as a detail or a recap from one print method, steered by the
 * flags of Role. surgeryFeeWindowServicesOf assembles the select list and the joins, print adds
 * the conditions, and FeeForServiceQuery combines them with the time ranges and the order that
 * suits the layout. The dates, staff id and fee choice are resolved before a report is opened; the
 * payer class name and the signers are read after that, but before the command is bound. The
 * aliases used in the conditions have to match those of FeeServiceRows::from().
 */
#include "modules/ffs/SurgeryFeeWindow.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/FeeForServiceQuery.h"
#include "modules/ffs/FeeServiceRows.h"
#include "modules/ffs/FeeReportTexts.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/PayerClassSelection.h"
#include "modules/ffs/StaffDayRule.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/SignerBlock.h"
#include "printing/compose/SignerPositions.h"
#include "text/DateText.h"
#include "text/Failure.h"

namespace {

const QString SurgeryFeeWindowLoadKey = QStringLiteral("LaporanPenerimaan");
constexpr int SurgeryDepartment = 25;

// A service row with each of its price components and each of its staff rows; the
// staff id and the keys last, for a stable order and for the recap, which counts the
// quantity of a service once per staff row (norec_petugas) however many components it has.
const QString SurgeryFeeWindowServices = QStringLiteral(
    "SELECT kps.id%1 AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi,"
    " pd.noregistrasi, ru.namaruangan, ps.nocm,"
    " UPPER(ps.namapasien || ' (' || kps.kelompokpasien || ')') AS namapasien,%2"
    " ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, %3, pg.objecttypepegawaifk%4");

// Added after FeeServiceRows::from(), because the join refers to pd, which must already stand in
// the FROM clause.
const QString SurgeryFeeWindowPayerClass = QStringLiteral(" LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk");

// The detail has the service's key and its tariff, the recap the service's quantity.
QString surgeryFeeWindowServicesOf(bool recap, bool payerClassAsText, int component)
{
    // A detail with payerClassAsText gets kps.id::text AS kpid, norec_ppd, the fee, the tariff and
    // kpids; a recap without it gets the plain kps.id, the fee and pp.jumlah. The select list ends
    // without a comma, so keyColumns() has to bring its own, and it must stay ahead of from().
    return SurgeryFeeWindowServices.arg(payerClassAsText ? QStringLiteral("::text") : QString(),
                        recap ? QString() : QStringLiteral(" pp.norec AS norec_ppd,"),
                        FeeAmount::fee(component) + QStringLiteral(", ")
                            + (recap ? QStringLiteral("pp.jumlah") : FeeAmount::tariff()),
                        payerClassAsText ? QStringLiteral(", kps.id AS kpids") : QString())
         + FeeServiceRows::keyColumns() + FeeServiceRows::from() + SurgeryFeeWindowPayerClass;
}

} // namespace

SurgeryFeeWindow::SurgeryFeeWindow() : ReportWindow(SurgeryFeeWindowLoadKey) {}

void SurgeryFeeWindow::print(const Role &role, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                             const QString &PrinteDBY, const QString &idDokter, const QString &tglLibur,
                             const QString &idJasa, const QString &kdRuangan)
{
    using ServiceWindowList::DayRule;
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    // The rule depends on the staff member alone; the dates and holidays come in later, through
    // ServiceWindowList::of.
    const DayRule rule = StaffDayRule(idDokter, DayRule::OffHoursWithFixedPeriod);
    const std::optional<FeeAmount::Choice> fee = FeeAmount::choiceOf(idJasa);
    // An idJasa without a component stops here, since the fee column, the component condition and
    // the title below all read the choice.
    if (!fee)
        throw Failure(QStringLiteral("no fee component for %1").arg(idJasa));
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);
    const PayerClassSelection payer(kpid);

    QueryBuilder services(surgeryFeeWindowServicesOf(role.recap, role.payerClassAsText, fee->component));
    // A service has a row for each of its staff members. If an operator (4) and an anaesthetist
    // (6) both took part, role 6 keeps the anaesthetist's row and drops the operator's.
    services.where(QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(role.staffRole));
    // Without this condition the rows of a service's other price components stay in the result;
    // the fee column is built from the chosen component either way.
    if (role.chosenComponentOnly)
        services.where(QStringLiteral("ppd.komponenhargafk = %1").arg(fee->component));
    services.where(QStringLiteral("ru.objectdepartemenfk = %1").arg(SurgeryDepartment))
        .filter(QStringLiteral("ppp.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), kdRuangan);
    // kps comes from the join that surgeryFeeWindowServicesOf appends. A registration without a
    // payer class has a null id there, so it drops out once a single class or the group 153 is
    // asked for.
    payer.filter(services, QStringLiteral("kps.id"));

    ReportDesigner &report =
        newReport(role.recap ? QStringLiteral("crRekapffsIBS") : QStringLiteral("crLaporanffsIBS"));
    // Text and values are taken together after the last condition is added, because the values
    // have to line up with the placeholders in the text. The order also depends on the layout, so
    // that the rows arrive as the recap or the detail groups them.
    const FeeForServiceQuery query(services.text(), services.values(),
                                   ServiceWindowList::of(first, last, rule, holidays), holidays,
                                   role.recap ? FeeServiceRows::recapOrder() : FeeServiceRows::detailOrder());
    const QString payerText =
        payer.text(role.recap ? QStringLiteral("TIPE PASIEN : ") : QStringLiteral("Type Pasien : "));
    const SignerBlock firstSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner);
    const SignerBlock secondSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner);
    const SignerBlock thirdSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SurgeryThirdSigner);
    bindCommand(report, query.text(), query.values());

    setTexts(report, {{QStringLiteral("txtPrintedBy"), PrinteDBY},
                      {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)},
                      {QStringLiteral("txtTipePasien"), payerText},
                      {QStringLiteral("txtBuild"), BuildTag::text()},
                      {QStringLiteral("txtTempatTanggal"), FeeReportTexts::PlaceAndToday()}});
    if (role.recap) {
    } else {
        // kpids is selected only with payerClassAsText; naming it for another role would point the
        // field at a column the query does not have.
        const QString payerClassId =
            role.payerClassAsText ? QStringLiteral("{ado.kpids}") : QStringLiteral("{ado.kpid}");
        report.ReportObjects().Item(QStringLiteral("fldKelompokPasien")).SetUnboundFieldSource(payerClassId);
    }
    firstSigner.showOn(report, QStringLiteral("TtdPertama"));
    secondSigner.showOn(report, QStringLiteral("TtdKedua"));
    thirdSigner.showOn(report, QStringLiteral("TtdKetiga"));
    if (role.secondSignerTitle)
        secondSigner.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    // The title comes from the same choice as the fee column, which keeps heading and amounts
    // together.
    setTexts(report, {{QStringLiteral("txtJudulJasa"), fee->title}});

    preview();
}
