/*
 * Builds and previews a surgery fee report from text parameters. print first turns the dates,
 * staff id, fee choice and holidays into values, then composes the SQL of the service rows, hands
 * it to FeeForServiceQuery with the time ranges, and binds the resulting command before it fills
 * texts, fields and signers. Role decides whose rows are kept, how the payer class is selected and
 * shown, and whether the second signer gets a title. Column aliases, the order clause and the
 * bound field names are plain text, so renaming a column means following it through all three.
 */
#include "modules/ffs/SurgeryFeeDetailWindow.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/FeeForServiceQuery.h"
#include "modules/ffs/FeeReportTexts.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/PayerClassSelection.h"
#include "modules/ffs/StaffDayRule.h"
#include "printing/shell/BuildTag.h"
#include "printing/shell/SignerBlock.h"
#include "printing/shell/SignerPositions.h"
#include "text/DateText.h"
#include "text/Failure.h"

namespace {

const QString LoadKey = QStringLiteral("LaporanPenerimaan");
constexpr int SurgeryDepartment = 25;

// A service row with each of its price components and each of its staff rows; the
// staff id and the component's key last, for a stable order.
const QString Services = QStringLiteral(
    "SELECT kps.id%1 AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi,"
    " pd.noregistrasi, ru.namaruangan, ps.nocm,"
    " UPPER(ps.namapasien || ' (' || kps.kelompokpasien || ')') AS namapasien, pp.norec AS norec_ppd,"
    " ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, %2, pg.objecttypepegawaifk%3,"
    " ptu.objectpegawaifk AS idpegawai, ppd.norec AS norec_komponen"
    " FROM pasiendaftar_t pd"
    " LEFT JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " LEFT JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " LEFT JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
    " LEFT JOIN pelayananpasienpetugas_t ptu ON ptu.pelayananpasien = pp.norec"
    " LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN produk_m pr ON pr.id = ppd.produkfk"
    " LEFT JOIN pegawai_m pg ON pg.id = ptu.objectpegawaifk"
    " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk");

// The report groups the rows by staff member, each member's in time order.
const QString StaffOrder =
    QStringLiteral("x.namalengkap, x.idpegawai, x.tglregistrasi, x.norec_ppd, x.norec_komponen");

} // namespace

SurgeryFeeDetailWindow::SurgeryFeeDetailWindow() : ReportWindow(LoadKey) {}

void SurgeryFeeDetailWindow::print(const Role &role, const QString &kpid, const QString &tglAwal,
                                   const QString &tglAkhir, const QString &PrinteDBY, const QString &idDokter,
                                   const QString &tglLibur, const QString &idJasa, const QString &kdRuangan)
{
    using ServiceWindowList::DayRule;
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    // This reads the staff member's row, so an unknown id fails here, before a report is created.
    const DayRule rule = StaffDayRule(idDokter, DayRule::OffHoursWithFixedPeriod);
    const std::optional<FeeAmount::Choice> fee = FeeAmount::choiceOf(idJasa);
    if (!fee)
        throw Failure(QStringLiteral("no fee component for %1").arg(idJasa));
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);
    const PayerClassSelection payer(kpid);

    // The three placeholders are the cast, the fee columns and the extra id column. With
    // payerClassAsText the list has kps.id::text AS kpid and also kps.id AS kpids; without it kpid
    // is the plain id and there is no kpids.
    QueryBuilder services(Services.arg(role.payerClassAsText ? QStringLiteral("::text") : QString(),
                                       FeeAmount::columns(fee->component),
                                       role.payerClassAsText ? QStringLiteral(", kps.id AS kpids") : QString()));
    // The conditions on ptu and ru also drop the rows for which those left joins found nothing, as
    // a null never equals a number. Role and department are integers put straight into the text,
    // whereas the caller's ids go in as values for the placeholders.
    services.where(QStringLiteral("ptu.objectjenispetugaspefk = %1").arg(role.staffRole))
        .where(QStringLiteral("ru.objectdepartemenfk = %1").arg(SurgeryDepartment))
        .filter(QStringLiteral("ptu.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), kdRuangan);
    // The condition names kps.id and not the alias kpid, so it compares the id itself even where
    // kpid is text.
    payer.filter(services, QStringLiteral("kps.id"));

    ReportDesigner &report = newReport(QStringLiteral("crLaporanffsIBS"));
    // The holidays go in twice: as whole-day ranges at the end of the window list and as dates of
    // their own. A period too long for ServiceWindowList::of fails here, after newReport has run.
    const FeeForServiceQuery query(services.text(), services.values(),
                                   ServiceWindowList::of(first, last, rule, holidays), holidays, StaffOrder);
    // For a single class this reads the name from the database, so an id without a row stops the
    // report before the command is bound.
    const QString payerText = payer.text(QStringLiteral("Type Pasien : "));
    const SignerBlock firstSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner, 3);
    const SignerBlock secondSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner, 4);
    const SignerBlock thirdSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SurgeryThirdSigner, 5);
    bindCommand(report, query.text(), query.values());

    setTexts(report, {{QStringLiteral("txtPrintedBy"), PrinteDBY},
                      {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)}});
    // tglregistrasi is the alias of pp.tglpelayanan, so it carries the time of the service and not
    // of the registration.
    bindFields(report, {QStringLiteral("harihari"), QStringLiteral("tglregistrasi")});
    setTexts(report, {{QStringLiteral("txtTipePasien"), payerText},
                      {QStringLiteral("txtBuild"), BuildTag::text()},
                      {QStringLiteral("txtTempatTanggal"), FeeReportTexts::PlaceAndToday()}});
    bindFields(report, {QStringLiteral("namaproduk"), QStringLiteral("namaruangan"), QStringLiteral("noregistrasi"),
                        QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("totalTarif"),
                        QStringLiteral("total"), QStringLiteral("namalengkap")});
    // The report object's name differs from the column's, so the source is set by hand. It has to
    // follow the same flag as the select list, because kpids exists only with payerClassAsText.
    report.ReportObjects()
        .Item(QStringLiteral("fldKelompokPasien"))
        .SetUnboundFieldSource(role.payerClassAsText ? QStringLiteral("{ado.kpids}") : QStringLiteral("{ado.kpid}"));
    bindFields(report, {QStringLiteral("objecttypepegawaifk"), QStringLiteral("norec_ppd")});
    firstSigner.showOn(report, QStringLiteral("TtdPertama"));
    secondSigner.showOn(report, QStringLiteral("TtdKedua"));
    thirdSigner.showOn(report, QStringLiteral("TtdKetiga"));
    // This is a further call for the block that showOn was given above; roles without the flag
    // stop at showOn.
    if (role.secondSignerTitle)
        secondSigner.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    setTexts(report, {{QStringLiteral("txtJudulJasa"), fee->title}});

    preview();
}
