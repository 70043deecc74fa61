/*
 * Builds and previews four fee reports through one routine, printFor. The two entry methods pack
 * what differs between diagnostic support and radiology into a Unit, and printFor combines it with
 * the detail or recap kind to choose columns, conditions, order and report design. The service
 * statement is assembled first, then wrapped by FeeForServiceQuery with the time windows made from
 * the day rule and the holidays, and bound to the report before texts and signers are filled in.
 * The third signer is the one step handed in as a function.
 */
#include "modules/ffs/DiagnosticFeeWindow.h"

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
#include "printing/compose/SignerBlock.h"
#include "printing/compose/SignerPositions.h"
#include "text/DateText.h"
#include "text/Failure.h"
#include "text/NumberText.h"

#include <functional>

namespace {

const QString LoadKey = QStringLiteral("LaporanPenerimaan");
constexpr int DiagnosticSupportDepartment = 3;
constexpr int RadiologyRoom = 35;
// Handed to both the fee and the tariff expression, so the two amounts start from the same price
// column.
const QString UnitPrice = QStringLiteral("ppd.hargasatuan");

// A service with each of its price components and doctors; the detail has the service's
// key and its tariff, the diagnostic-support recap the service's quantity, the radiology
// recap both.
const QString Services = QStringLiteral(
    "SELECT kps.id AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi,"
    " pd.noregistrasi, ru.namaruangan, ps.nocm,"
    " UPPER(ps.namapasien || ' (' || kps.kelompokpasien || ')') AS namapasien,%1"
    " ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, %2, pg.objecttypepegawaifk");
const QString PayerClass = QStringLiteral(" LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk");
// Supplies the alias rl that patientDepartments tests; a statement with that condition but without
// this join would fail in the database.
const QString LatestRoom = QStringLiteral(" LEFT JOIN ruangan_m rl ON rl.id = pd.objectruanganlastfk");

// The joins follow FeeServiceRows::from() because they refer to pd, and the key columns precede it
// because they still belong to the select list. Both placeholders are replaced in one arg call, so
// a percent sign inside the inserted amounts is not taken for a placeholder.
QString diagnosticFeeWindowServicesOf(bool withKey, bool withQuantity, bool withTariff, bool latestRoom)
{
    QString amounts = FeeAmount::fee(FeeRowKind::MedicalFee, UnitPrice);
    if (withQuantity)
        amounts += QStringLiteral(", pp.jumlah");
    if (withTariff)
        amounts += QStringLiteral(", ") + FeeAmount::tariff(UnitPrice);
    return Services.arg(withKey ? QStringLiteral(" pp.norec AS norec_ppd,") : QString(), amounts)
         + FeeServiceRows::keyColumns() + FeeServiceRows::from() + PayerClass + (latestRoom ? LatestRoom : QString());
}

// The departments of the patients' latest rooms a radiology report covers.
QString patientDepartments(const QString &personKa)
{
    // Text that gives no number leaves the optional empty, which equals neither 1.0 nor 2.0 and so
    // ends in the exception. Only one of the two fixed conditions can reach the statement, never
    // the text of personKa itself.
    const std::optional<double> group = NumberOfText(personKa);
    if (group == 1.0)
        return QStringLiteral("rl.objectdepartemenfk IN (18, 27, 28, 24)");
    if (group == 2.0)
        return QStringLiteral("rl.objectdepartemenfk IN (16, 25)");
    throw Failure(QStringLiteral("no patient group %1").arg(personKa));
}

} // namespace

// What printFor needs to know about the family of reports, made for a single call. Both callers
// use designated initializers, which have to follow the order in which the members are declared
// here.
struct DiagnosticFeeWindow::Unit {
    QString printedBy;
    QString detailDefinition;
    QString recapDefinition;
    // Radiology: the room and the patients' latest rooms; else the department's rooms.
    bool radiology = false;
    // Read only when radiology is set; the default lets print leave it out.
    QString personKa = {};
    // Sets the third signer's texts, the last step before the preview.
    std::function<void(ReportDesigner &)> showThirdSigner;
};

DiagnosticFeeWindow::DiagnosticFeeWindow() : ReportWindow(LoadKey) {}

void DiagnosticFeeWindow::print(Kind kind, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur,
                                const QString &kdRuangan)
{
    const PrintedByChoice printedBy = PrintedByChoice::of(PrinteDBY2);
    const Unit unit{.printedBy = printedBy.name,
                    .detailDefinition = QStringLiteral("crLaporanffsPenunjang"),
                    .recapDefinition = QStringLiteral("crRekapffsPenunjang"),
                    .showThirdSigner = [printedBy](ReportDesigner &report) {
                        // The number 1 takes the key "PatologiKlinik" and fills "TtdPatologiNama"
                        // and "TtdPatologiNip"; the anatomical signer goes into the same two
                        // texts.
                        ConfiguredSigner::of(printedBy.number() == 1 ? QStringLiteral("PatologiKlinik")
                                                                     : QStringLiteral("PatologiAnatomi"))
                            .showOn(report, QStringLiteral("TtdPatologi"));
                    }};
    printFor(unit, kind, kpid, tglAwal, tglAkhir, idDokter, tglLibur, kdRuangan);
}

void DiagnosticFeeWindow::printRadiology(Kind kind, const QString &kpid, const QString &tglAwal,
                                         const QString &tglAkhir, const QString &PrinteDBY, const QString &idDokter,
                                         const QString &tglLibur, const QString &kdRuangan, const QString &personKa)
{
    const Unit unit{.printedBy = PrinteDBY,
                    .detailDefinition = QStringLiteral("crLaporanffsPenunjangRad"),
                    .recapDefinition = QStringLiteral("crRekapffsPenunjangRad"),
                    .radiology = true,
                    .personKa = personKa,
                    .showThirdSigner = [](ReportDesigner &report) {
                        // The signer is read when printFor calls this function, after the report
                        // is bound, not when the Unit is made.
                        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::RadiologyThirdSigner)
                            .showOn(report, QStringLiteral("TtdKetiga"));
                    }};
    printFor(unit, kind, kpid, tglAwal, tglAkhir, idDokter, tglLibur, kdRuangan);
}

void DiagnosticFeeWindow::printFor(const Unit &unit, Kind kind, const QString &kpid, const QString &tglAwal,
                                   const QString &tglAkhir, const QString &idDokter, const QString &tglLibur,
                                   const QString &kdRuangan)
{
    using ServiceWindowList::DayRule;
    const bool recap = kind == Kind::Recap;
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    const DayRule rule = StaffDayRule(idDokter, DayRule::OffHours);
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);
    const PayerClassSelection payer(kpid);

    // The flags stand for key, quantity, tariff and latest room. The diagnostic detail passes
    // true, false, true, false and its recap false, true, false, false; the radiology detail
    // passes true, false, true, true and its recap true for all four.
    QueryBuilder services(diagnosticFeeWindowServicesOf(!recap || unit.radiology, recap, !recap || unit.radiology, unit.radiology));
    if (recap && !unit.radiology)
        services.where(QStringLiteral("ppd.komponenhargafk = %1").arg(FeeRowKind::MedicalFee));
    // Fixed numbers are written into the text, while the doctor and the room of the request go
    // through filter with a ? and a separate value.
    services.where(QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(FeeRowKind::Doctor));
    if (!unit.radiology)
        services.where(QStringLiteral("ru.objectdepartemenfk = %1").arg(DiagnosticSupportDepartment));

    // For radiology this comes before patientDepartments, so an unknown personKa throws after
    // newReport but before a query is bound or previewed.
    ReportDesigner &report = newReport(recap ? unit.recapDefinition : unit.detailDefinition);
    if (unit.radiology)
        services.where(QStringLiteral("apd.objectruanganfk = %1").arg(RadiologyRoom))
            .where(patientDepartments(unit.personKa));
    services.filter(QStringLiteral("ppp.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), kdRuangan);
    payer.filter(services, QStringLiteral("kps.id"));
    // Text and values are taken from services only after its last filter, so that they belong
    // together. The holidays are needed twice, for shaping the windows and by the query itself.
    const FeeForServiceQuery query(services.text(), services.values(),
                                   ServiceWindowList::of(first, last, rule, holidays), holidays,
                                   recap ? FeeServiceRows::recapOrder() : FeeServiceRows::detailOrder());
    const QString payerText = payer.text(recap ? QStringLiteral("TIPE PASIEN : ") : QStringLiteral("Type Pasien : "));
    const SignerBlock firstSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner);
    // Not const, unlike the first signer, because the detail may replace an empty title.
    SignerBlock secondSigner = SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner);
    bindCommand(report, query.text(), query.values());

    if (recap) {
        setTexts(report, {{QStringLiteral("txtPrintedBy"), unit.printedBy},
                          {QStringLiteral("txtBuild"), BuildTag::text()},
                          {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)},
                          {QStringLiteral("txtTipePasien"), payerText},
                          {QStringLiteral("txtTempatTanggal"), FeeReportTexts::PlaceAndToday()}});
        firstSigner.showOn(report, QStringLiteral("TtdPertama"));
        secondSigner.showOn(report, QStringLiteral("TtdKedua"));
    } else {
        setTexts(report, {{QStringLiteral("txtPrintedBy"), unit.printedBy},
                          {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)}});
        setTexts(report, {{QStringLiteral("txtTipePasien"), payerText},
                          {QStringLiteral("txtBuild"), BuildTag::text()},
                          {QStringLiteral("txtTempatTanggal"), FeeReportTexts::PlaceAndToday()}});
        // The service's day and its time, in two fields.
        report.ReportObjects()
            .Item(QStringLiteral("jampelayanan"))
            .SetUnboundFieldSource(QStringLiteral("{ado.tglregistrasi}"));
        firstSigner.showOn(report, QStringLiteral("TtdPertama"));
        // The position's title reads "-" while nobody holds it.
        if (secondSigner.title.isEmpty())
            secondSigner.title = QStringLiteral("-");
        // The detail prints the position's title with the signer, so the "-" has to be in place
        // before this call; the recap leaves the title as it was read.
        secondSigner.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    }
    unit.showThirdSigner(report);

    preview();
}
