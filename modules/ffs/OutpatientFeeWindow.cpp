/*
 * Prints four reports from one class: detail and recap, each for the outpatient department or the
 * executive clinic, as kind_ says. print collects every time window that counts, from the day
 * rule, the doctor type and the holidays, and builds the inner query with its room, doctor and
 * payer filters. FeeForServiceQuery joins the two, so a row must pass the filters and lie in at
 * least one window. The signers are read before the command is bound; texts, fields and signers
 * are then set on the report before the preview.
 */
#include "modules/ffs/OutpatientFeeWindow.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/ExecutiveClinicRooms.h"
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/FeeForServiceQuery.h"
#include "modules/ffs/FeeReportTexts.h"
#include "modules/ffs/FeeRowKind.h"
#include "modules/ffs/FeeServiceRows.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/PayerClassSelection.h"
#include "modules/ffs/StaffDayRule.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"
#include "printing/compose/SignerBlock.h"
#include "printing/compose/SignerPositions.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"
#include "text/Failure.h"
#include "text/NumberText.h"

namespace {

using ServiceWindowList::DayRule;

const QString OutpatientFeeWindowLoadKey = QStringLiteral("LaporanPenerimaan");
// Compared with the department of the visit's room (ru.objectdepartemenfk), and applied to the
// executive clinic as well.
constexpr int OutpatientDepartment = 18;
// Products of this kind (djp.objectjenisprodukfk) earn no fee for service.
constexpr int NoFeeProductKind = 97;

// A component-35 row of a service with each of its role-4 staff rows; the staff id and
// the keys last, for the grouping by doctor, a stable order and the recap, which counts
// a service's quantity once per staff row (norec_petugas).
const QString OutpatientFeeWindowServices = QStringLiteral(
    "SELECT to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi, pd.noregistrasi,"
    " ru.namaruangan, ps.nocm, UPPER(ps.namapasien) || ' (' || kp.kelompokpasien || ')' AS namapasien,"
    " ppd.tglpelayanan, ppp.pelayananpasien AS norec, pr.namaproduk, pg.namalengkap, %1,%2 kp.id AS kpid,"
    " kp.kelompokpasien, pg.objecttypepegawaifk")
    + FeeServiceRows::keyColumns() + FeeServiceRows::from()
    + QStringLiteral(" INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                     " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk");

// A doctor type counts every day of the period: type 1 by the off-hours rule, any other
// whole days. A type that is no number ends the member.
QList<ServiceWindow> ofStaffType(const QDate &first, const QDate &last, const QString &tipeDokter)
{
    // Without a doctor type the windows print has gathered from the day rule stay as they are.
    if (tipeDokter.isEmpty())
        return {};
    const std::optional<double> type = NumberOfText(tipeDokter);
    if (!type)
        throw Failure(QStringLiteral("doctor type \"%1\" is no number").arg(tipeDokter));
    // No holidays are passed, because print adds them itself as whole days.
    return ServiceWindowList::of(first, last, *type == 1.0 ? DayRule::OffHoursWithFixedPeriod : DayRule::WholeDays,
                                 {});
}

// The head of the outpatient installation for "1", else the employee who signs for the
// installation in its stead (the detail) or for the executive clinic (the recap).
SignerBlock outpatientFeeWindowHeadOf(const QString &personKa, bool recap)
{
    // An exact text comparison: "01" or " 1" falls through to the other signer, unlike the role
    // number in FeeAmount::choiceOf, which is read as a number.
    if (personKa == QLatin1String("1")) {
        SignerBlock head =
            SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::OutpatientInstallationHead);
        // Replaces the title of the block that was read, because print shows the head together
        // with its title.
        head.title = QStringLiteral("Ka. Instalasi Rawat Jalan");
        return head;
    }
    // Looked up by employee instead of by structural position; detail and recap read the same
    // person and differ only in the title.
    SignerBlock head =
        SignerBlock::read(SignerBlock::Key::Employee, SignerPositions::RavazeviInstallationHeadEmployee);
    head.title =
        recap ? QStringLiteral("Ka.Instalasi Eksekutif Ravazevi") : QStringLiteral("Plt. Ka.Instalasi Rawat Jalan");
    return head;
}

QString titleOf(bool executive, bool recap)
{
    if (recap)
        return executive ? QStringLiteral("LAPORAN REKAP FEE FOR SERVICE RAVAZEVI")
                              : QStringLiteral("LAPORAN REKAP FEE FOR SERVICE DOKTER RAWAT JALAN");
    return executive ? QStringLiteral("LAPORAN FEE FOR SERVICE RAVAZEVI")
                          : QStringLiteral("LAPORAN FEE FOR SERVICE RAWAT JALAN");
}

// The fields in the order the reports bind them.
const QStringList DetailFields = {
    QStringLiteral("harihari"),   QStringLiteral("tglregistrasi"), QStringLiteral("namaproduk"),
    QStringLiteral("namaruangan"), QStringLiteral("noregistrasi"), QStringLiteral("nocm"),
    QStringLiteral("namapasien"), QStringLiteral("total"),         QStringLiteral("namalengkap"),
    QStringLiteral("norec"),      QStringLiteral("kpid"),          QStringLiteral("kelompokpasien"),
    QStringLiteral("objecttypepegawaifk")};
// jumlah can be bound only here, because the inner query selects it for the recap alone. A name
// added to either list needs a column of that name in the query.
const QStringList RecapFields = {QStringLiteral("namaproduk"), QStringLiteral("total"),
                                 QStringLiteral("namalengkap"), QStringLiteral("jumlah"),
                                 QStringLiteral("kpid"),       QStringLiteral("objecttypepegawaifk"),
                                 QStringLiteral("kelompokpasien")};

// Uses the short month name ("05 Jan"), where FeeReportTexts::PlaceAndToday writes it in full ("05
// January").
QString placeAndToday()
{
    return ReportTexts::PlaceAndDate(DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMM yyyy")));
}

} // namespace

OutpatientFeeWindow::OutpatientFeeWindow(Kind kind) : ReportWindow(OutpatientFeeWindowLoadKey), kind_(kind) {}

void OutpatientFeeWindow::print(const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                                const QString &personKa, const QString &idDokter, const QString &tglLibur,
                                const QString &kdRuangan, const QString &kpid, const QString &tipeDokter)
{
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    // The day rule sets the base windows: for the executive clinic it depends on the doctor, with
    // off-hours as the rule handed in. Holidays are left out here and appended below, once for all
    // the windows.
    QList<ServiceWindow> windows =
        kind_.executive
            ? ServiceWindowList::of(first, last, StaffDayRule(idDokter, DayRule::OffHoursWithFixedPeriod), {})
            // The outpatient reports count the whole weekends, whoever the doctor is.
            : ServiceWindowList::of(first, last, DayRule::WeekendsOnly, {});
    // Widens the time that counts, while the filter on objecttypepegawaifk below narrows the
    // staff. With "2" an outpatient report has the weekends plus whole days, so every day of the
    // period counts, but only for doctors of type 2.
    windows << ofStaffType(first, last, tipeDokter);
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);
    // A holiday may fall on a weekend already in the list; the windows are joined by OR, so its
    // rows are not doubled.
    for (const QDate &holiday : holidays)
        windows << ServiceWindowList::wholeDay(holiday);

    // fee() gives 0 for rows of other components, but the condition below admits only the same
    // component, so total is the full amount on each row: (30000 - 5000) * 2 = 50000. The text for
    // %2 brings its own comma and may therefore be empty.
    QueryBuilder services(OutpatientFeeWindowServices.arg(FeeAmount::fee(FeeRowKind::MedicalFee), kind_.recap ? QStringLiteral(" pp.jumlah,")
                                                                                : QString()));
    // These conditions also drop rows where a left join found nothing. The <> does so too: a
    // product whose objectjenisprodukfk is NULL is left out, because NULL <> 97 is not true.
    services.where(QStringLiteral("pg.id IS NOT NULL"))
        .where(QStringLiteral("ppd.komponenhargafk = %1").arg(FeeRowKind::MedicalFee))
        .where(QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(FeeRowKind::Doctor))
        .where(QStringLiteral("djp.objectjenisprodukfk <> %1").arg(NoFeeProductKind))
        .where(QStringLiteral("ru.objectdepartemenfk IN (%1)").arg(OutpatientDepartment));
    // The outpatient reports exclude the clinic's rooms even when kdRuangan names one, which then
    // yields no rows. In the executive reports a chosen room takes the place of the list, leaving
    // only the department condition and the room filter to limit the rooms.
    if (!kind_.executive)
        services.where(QStringLiteral("ru.id NOT IN ") + ExecutiveClinicRoomList());
    else if (kdRuangan.isEmpty())
        services.where(QStringLiteral("ru.id IN ") + ExecutiveClinicRoomList());
    services.filter(QStringLiteral("pg.id = ?"), idDokter).filter(QStringLiteral("ru.id = ?"), kdRuangan);
    PayerClassSelection(kpid).filter(services, QStringLiteral("kp.id"));
    services.filter(QStringLiteral("pg.objecttypepegawaifk = ?"), tipeDokter);

    // Outpatient and executive reports share these layouts; the title set in txtJudul tells them
    // apart.
    ReportDesigner &report =
        newReport(kind_.recap ? QStringLiteral("crRekapffsRJ3") : QStringLiteral("crLaporanffsRJ"));
    // The holidays are already among the windows; they are passed again only so that their rows
    // are labelled 'OT/Libur'. An empty window list raises the Failure here.
    const FeeForServiceQuery query(services.text(), services.values(), windows, holidays,
                                   kind_.recap ? FeeServiceRows::recapOrder() : FeeServiceRows::detailOrder());
    // The recap reads its head first; the detail reads the first signer into the sixth
    // recordset.
    SignerBlock firstSigner, secondSigner, head;
    if (kind_.recap)
        head = outpatientFeeWindowHeadOf(personKa, true);
    firstSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner);
    secondSigner = SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner);
    if (!kind_.recap)
        head = outpatientFeeWindowHeadOf(personKa, false);
    bindCommand(report, query.text(), query.values());

    setTexts(report, {{QStringLiteral("txtPrintedBy"), PrinteDBY},
                      {QStringLiteral("txtBuild"), BuildTag::text()},
                      {QStringLiteral("txtJudul"), titleOf(kind_.executive, kind_.recap)},
                      {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)}});
    // The list must match the report chosen above, since detail and recap bind different columns.
    bindFields(report, kind_.recap ? RecapFields : DetailFields);
    setTexts(report, {{QStringLiteral("txtTempatTanggal"), placeAndToday()}});
    firstSigner.showOn(report, QStringLiteral("TtdPertama"));
    // Only the detail prints the second signer's position title.
    if (kind_.recap)
        secondSigner.showOn(report, QStringLiteral("TtdKedua"));
    else
        secondSigner.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    // Unlike the second signer, the head is shown with a title in both reports, the one
    // outpatientFeeWindowHeadOf has put in.
    head.showWithTitleOn(report, QStringLiteral("TtdKetiga"));

    preview();
}
