#include "modules/ffs/DiagnosticFeeWindow.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/ConfiguredSigner.h"
#include "modules/ffs/FeeAmount.h"
#include "modules/ffs/FeeForServiceQuery.h"
#include "modules/ffs/FeeReportTexts.h"
#include "modules/ffs/FeeServiceRows.h"
#include "modules/ffs/HolidayDays.h"
#include "modules/ffs/PayerClassSelection.h"
#include "modules/ffs/PrintedByChoice.h"
#include "modules/ffs/StaffDayRule.h"
#include "printing/shell/BuildTag.h"
#include "printing/shell/SignerBlock.h"
#include "printing/shell/SignerPositions.h"
#include "text/DateText.h"

namespace {

const QString LoadKey = QStringLiteral("LaporanPenerimaan");
constexpr int MedicalFee = 35;
constexpr int Doctor = 4;
constexpr int DiagnosticSupportDepartment = 3;
const QString UnitPrice = QStringLiteral("ppd.hargasatuan");

// A service with each of its price components and doctors; the detail has the service's
// key and its tariff, the recap the service's quantity.
const QString Services = QStringLiteral(
    "SELECT kps.id AS kpid, to_char(pp.tglpelayanan, 'Day') AS hari, pp.tglpelayanan AS tglregistrasi,"
    " pd.noregistrasi, ru.namaruangan, ps.nocm,"
    " UPPER(ps.namapasien || ' (' || kps.kelompokpasien || ')') AS namapasien,%1"
    " ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, %2, pg.objecttypepegawaifk");
const QString PayerClass = QStringLiteral(" LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk");

QString servicesOf(bool recap)
{
    return Services.arg(recap ? QString() : QStringLiteral(" pp.norec AS norec_ppd,"),
                        FeeAmount::fee(MedicalFee, UnitPrice) + QStringLiteral(", ")
                            + (recap ? QStringLiteral("pp.jumlah") : FeeAmount::tariff(UnitPrice)))
         + FeeServiceRows::keyColumns() + FeeServiceRows::from() + PayerClass;
}

// The pathology signer the printed-by value chooses.
ConfiguredSigner pathologistOf(const PrintedByChoice &printedBy)
{
    return ConfiguredSigner::of(printedBy.number() == 1 ? QStringLiteral("PatologiKlinik")
                                                        : QStringLiteral("PatologiAnatomi"));
}

} // namespace

DiagnosticFeeWindow::DiagnosticFeeWindow() : ReportWindow(LoadKey) {}

void DiagnosticFeeWindow::print(Kind kind, const QString &kpid, const QString &tglAwal, const QString &tglAkhir,
                                const QString &PrinteDBY2, const QString &idDokter, const QString &tglLibur,
                                const QString &kdRuangan)
{
    using ServiceWindowList::DayRule;
    const bool recap = kind == Kind::Recap;
    const QDate first = DateOfText(tglAwal);
    const QDate last = DateOfText(tglAkhir);
    const PrintedByChoice printedBy = PrintedByChoice::of(PrinteDBY2);
    const DayRule rule = StaffDayRule(idDokter, DayRule::OffHours);
    const QList<QDate> holidays = HolidayDays(tglAwal, tglLibur);
    const PayerClassSelection payer(kpid);

    QueryBuilder services(servicesOf(recap));
    if (recap)
        services.where(QStringLiteral("ppd.komponenhargafk = %1").arg(MedicalFee));
    services.where(QStringLiteral("ppp.objectjenispetugaspefk = %1").arg(Doctor))
        .where(QStringLiteral("ru.objectdepartemenfk = %1").arg(DiagnosticSupportDepartment))
        .filter(QStringLiteral("ppp.objectpegawaifk = ?"), idDokter)
        .filter(QStringLiteral("apd.objectruanganfk = ?"), kdRuangan);
    payer.filter(services, QStringLiteral("kps.id"));

    ReportDesigner &report =
        newReport(recap ? QStringLiteral("crRekapffsPenunjang") : QStringLiteral("crLaporanffsPenunjang"));
    const FeeForServiceQuery query(services.text(), services.values(),
                                   ServiceWindowList::of(first, last, rule, holidays), holidays,
                                   recap ? FeeServiceRows::recapOrder() : FeeServiceRows::detailOrder());
    const QString payerText = payer.text(recap ? QStringLiteral("TIPE PASIEN : ") : QStringLiteral("Type Pasien : "));
    const SignerBlock firstSigner =
        SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::FirstSigner, 6);
    SignerBlock secondSigner = SignerBlock::read(SignerBlock::Key::StructuralPosition, SignerPositions::SecondSigner, 4);
    bindCommand(report, query.text(), query.values());

    if (recap) {
        setTexts(report, {{QStringLiteral("txtPrintedBy"), printedBy.name},
                          {QStringLiteral("txtBuild"), BuildTag::text()},
                          {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)},
                          {QStringLiteral("txtTipePasien"), payerText},
                          {QStringLiteral("txtTempatTanggal"), FeeReportTexts::PlaceAndToday()}});
        bindFields(report, {QStringLiteral("namaproduk"), QStringLiteral("total"), QStringLiteral("namalengkap"),
                            QStringLiteral("jumlah"), QStringLiteral("kpid"), QStringLiteral("objecttypepegawaifk")});
        firstSigner.showOn(report, QStringLiteral("TtdPertama"));
        secondSigner.showOn(report, QStringLiteral("TtdKedua"));
    } else {
        setTexts(report, {{QStringLiteral("txtPrintedBy"), printedBy.name},
                          {QStringLiteral("txtPeriode"), FeeReportTexts::PeriodText(tglAwal, tglAkhir)}});
        bindFields(report, {QStringLiteral("harihari"), QStringLiteral("tglregistrasi")});
        setTexts(report, {{QStringLiteral("txtTipePasien"), payerText},
                          {QStringLiteral("txtBuild"), BuildTag::text()},
                          {QStringLiteral("txtTempatTanggal"), FeeReportTexts::PlaceAndToday()}});
        // The service's day and its time, in two fields.
        report.ReportObjects()
            .Item(QStringLiteral("jampelayanan"))
            .SetUnboundFieldSource(QStringLiteral("{ado.tglregistrasi}"));
        bindFields(report, {QStringLiteral("namaproduk"), QStringLiteral("namaruangan"), QStringLiteral("noregistrasi"),
                            QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("totalTarif"),
                            QStringLiteral("total"), QStringLiteral("namalengkap"), QStringLiteral("kpid"),
                            QStringLiteral("objecttypepegawaifk"), QStringLiteral("norec_ppd")});
        firstSigner.showOn(report, QStringLiteral("TtdPertama"));
        // The position's title reads "-" while nobody holds it.
        if (secondSigner.title.isEmpty())
            secondSigner.title = QStringLiteral("-");
        secondSigner.showWithTitleOn(report, QStringLiteral("TtdKedua"));
    }
    pathologistOf(printedBy).showOn(report, QStringLiteral("TtdPatologi"));

    preview();
}
