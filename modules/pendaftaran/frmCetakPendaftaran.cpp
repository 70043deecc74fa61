/*
 * Prints or previews the service proofs of a registration and holds the steps the other
 * registration documents share. A member hands printDocument() its definition name, printer key,
 * failure policy and a fill function; printDocument() calls that function on the report and then
 * prints or previews it. In the proofs here the fill function builds a BuktiLayananQuery, takes
 * one text from its first row, binds the same query to the report and then sets fields and texts.
 * shownDefinition_ says which entry of reports_ is current; shownReport() looks it up, and
 * cmdCetak_Click() prints that report on the printer picked in the window.
 */
#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/Koneksi.h"
#include "data/PreviewPrinterSetting.h"
#include "modules/pendaftaran/BuktiLayananQuery.h"
#include "modules/pendaftaran/BuktiLayananSteps.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/output/ReportPrintJob.h"
#include "printing/shell/FailureBox.h"

#include <QComboBox>

namespace {

using Steps = BuktiLayananSteps;
using FirstRow = BuktiLayananSteps::FirstRow;

// The proof per procedure and the proof of a list of service rows share their layout.
const QString PerProcedureProof = QStringLiteral("Cr_cetakbuktilayananruanganpertindakan");
// The service proofs of a narrower scope than a room all print on one printer.
const QString PerProcedurePrinter = QStringLiteral("BuktiLayananRuanganPerTindakan");

} // namespace

frmCetakPendaftaran::frmCetakPendaftaran()
    : ReportWindow(QString())
{
}

// fill is called before this method returns and is not stored, so the members' lambdas may capture
// their parameters by reference; a section handler that fill registers can run later and must not
// lean on such captures. It comes before printOrPreview() because the output needs the query,
// fields and texts it sets. Only failures derived from std::exception are handled here; another
// type would pass straight through, without the unload.
void frmCetakPendaftaran::printDocument(const Document &document, const QString &view, OnFailure onFailure,
                                        const std::function<void(ReportDesigner &report)> &fill)
{
    // Stands outside the try, so a failure here would reach the caller even under
    // OnFailure::MessageBox.
    leaveSlot();
    try {
        // Set before the definition is read: from here on shownReport() answers for this document,
        // even when a later step fails.
        shownDefinition_ = document.definition;
        std::unique_ptr<ReportDesigner> &report = reports_[document.definition];
        if (!report)
            report = DefinitionReader::readNamed(document.definition);
        fill(*report);
        printOrPreview(view, document.printerKey, document.printRun);
    } catch (const std::exception &failure) {
        // A window that is already visible stays open after a failure; one that is not is
        // discarded. Past unload() the code reads only the parameters and the caught failure, no
        // member of the window; keep it that way.
        if (!isVisible())
            unload();
        if (onFailure == OnFailure::ReachCaller)
            throw;
        FailureBox::show(document.definition, failure);
    }
}

void frmCetakPendaftaran::bindQuery(ReportDesigner &report, const QString &sql, const QVariantList &values)
{
    bindCommand(report, sql, values);
}

// Null in two cases: no document was started yet, or reading the definition threw after operator[]
// in printDocument() had already inserted an empty pointer for it. Callers have to test for null.
// find() is used here because operator[] would add an entry, and this method is const.
ReportDesigner *frmCetakPendaftaran::shownReport() const
{
    const auto found = reports_.find(shownDefinition_);
    return found == reports_.end() ? nullptr : found->second.get();
}

QString frmCetakPendaftaran::loadPrinterName() const
{
    return PreviewPrinterSetting::read();
}

void frmCetakPendaftaran::cmdCetak_Click()
{
    if (!printerChosen())
        return;
    const QString printer = cboPrinter->currentText();
    ReportDesigner *report = shownReport();
    if (!report)
        return;
    // A failure shows the box and leaves the window and its report in place, so another printer
    // can be tried; unlike printDocument(), nothing is unloaded or rethrown.
    try {
        report->SelectPrinter(QStringLiteral("winspool"), printer, QStringLiteral("Ne00:"));
        chosenPrinter_ = printer;
        ReportPrintJob::PrintOut(*report);
        // Comes after PrintOut() so that a printer whose print threw is not stored for the next
        // window. chosenPrinter_ has already changed by then.
        PreviewPrinterSetting::write(chosenPrinter_);
    } catch (const std::exception &failure) {
        FailureBox::show(report->definitionName(), failure);
    }
}

void frmCetakPendaftaran::cetakBuktiLayanan(const QString &strNorec, const QString &strIdPegawai, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakbuktilayanan"), QStringLiteral("BuktiLayanan")}, view, OnFailure::MessageBox,
                  [&](ReportDesigner &report) {
                      // The same SQL and values serve twice: here for the age, taken from the
                      // first row, and below as the report's own rows. Build the query once, so
                      // that the heading and the lines speak of the same registration.
                      const BuktiLayananQuery query = BuktiLayananQuery::registration(strNorec);
                      const QString age =
                          Steps::firstRowText(Koneksi::rowsOf(query.sql, query.values), FirstRow::AgeFromDate);
                      bindQuery(report, query.sql, query.values);
                      const auto objects = report.ReportObjects();
                      objects.Item(QStringLiteral("txtUmur")).SetText(age);
                      // The object and its column have different names: ruanganlayanan shows
                      // ruanganPeriksa. The query has to keep returning that column name.
                      objects.Item(QStringLiteral("ruanganlayanan")).SetUnboundFieldSource(QStringLiteral("{ado.ruanganPeriksa}"));
                      bindFieldsOrDash(report, {QStringLiteral("namakamar")});
                      objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
                  });
}

void frmCetakPendaftaran::cetakBuktiLayananRuangan(const QString &strNorec, const QString &strIdPegawai,
                                                   const QString &strIdRuangan, const QString &view)
{
    // The only proof here that uses ReachCaller: its caller has to catch what fails, as no box
    // appears.
    printDocument({QStringLiteral("Cr_cetakbuktilayananruangan"), QStringLiteral("BuktiLayananRuangan")}, view,
                  OnFailure::ReachCaller, [&](ReportDesigner &report) {
                      const BuktiLayananQuery query = BuktiLayananQuery::room(strNorec, strIdRuangan);
                      const QString birthDate =
                          Steps::firstRowText(Koneksi::rowsOf(query.sql, query.values), FirstRow::BirthDate);
                      bindQuery(report, query.sql, query.values);
                      const auto objects = report.ReportObjects();
                      objects.Item(QStringLiteral("txtTglLahir")).SetText(birthDate);
                      bindRoomFields(report);
                      bindFieldsOrDash(report, {QStringLiteral("namakelas")});
                      // The column jumlah feeds two objects on this proof: jumlahkepala, bound in
                      // bindRoomFields(), and totaljumlah here.
                      objects.Item(QStringLiteral("totaljumlah")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));
                      objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
                      // The total's section depends on the layout: Section4 on this one, Section5
                      // on the per-procedure and fee-component proofs. A changed definition needs
                      // the matching name here.
                      Steps::wordsOnFormat(report, QStringLiteral("Section4"), QStringLiteral("txtTotal"),
                                           QStringLiteral("txtTerbilang"));
                  });
}

void frmCetakPendaftaran::cetakBuktiLayananRuanganPerTindakan(const QString &strNorec, const QString &strIdPegawai,
                                                              const QString &strIdRuangan,
                                                              const QString &strIdTindakan, const QString &view)
{
    printDocument({PerProcedureProof, PerProcedurePrinter}, view, OnFailure::MessageBox, [&](ReportDesigner &report) {
        // The room and product ids go into the query, not into a filter on the report, so the
        // first row read for the age is already within the chosen room and product.
        const BuktiLayananQuery query = BuktiLayananQuery::perProcedure(strNorec, strIdRuangan, strIdTindakan);
        const QString age =
            Steps::firstRowText(Koneksi::rowsOf(query.sql, query.values), FirstRow::AgeFromDateTime);
        bindQuery(report, query.sql, query.values);
        const auto objects = report.ReportObjects();
        objects.Item(QStringLiteral("txtUmur")).SetText(age);
        bindRoomFields(report);
        bindFieldsOrDash(report, {QStringLiteral("namakelas")});
        // The registration's lines carry no service time.
        objects.Item(QStringLiteral("tglpelayanan")).Suppress(true);
        objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
        Steps::wordsOnFormat(report, QStringLiteral("Section5"), QStringLiteral("txtTotal"), QStringLiteral("txtTerbilang"));
        BuildTag::onFormat(report, QStringLiteral("Section7"), QStringLiteral("txtBuildComment"));
    });
}

void frmCetakPendaftaran::cetakBuktiLayananRuanganPerTindakanByNorec(const QString &strNorec,
                                                                     const QString &strIdPegawai, const QString &,
                                                                     const QString &view)
{
    printDocument({PerProcedureProof, PerProcedurePrinter}, view, OnFailure::MessageBox, [&](ReportDesigner &report) {
        // strNorec is a list here, not one key: "a|b" asks for the service rows a and b.
        // serviceRowIds() turns it into the ids that the query is built from.
        const BuktiLayananQuery query = BuktiLayananQuery::serviceRows(BuktiLayananQuery::serviceRowIds(strNorec));
        const QString birthDate =
            Steps::firstRowText(Koneksi::rowsOf(query.sql, query.values), FirstRow::BirthDate);
        bindQuery(report, query.sql, query.values);
        const auto objects = report.ReportObjects();
        objects.Item(QStringLiteral("txtUmur")).SetText(birthDate);
        bindRoomFields(report);
        // This query gives the class as namakelas_pd, while the object on the layout is still
        // called namakelas; the column name is therefore passed in.
        bindListFields(report, QStringLiteral("namakelas_pd"));
        objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
        Steps::wordsOnFormat(report, QStringLiteral("Section5"), QStringLiteral("txtTotal"), QStringLiteral("txtTerbilang"));
        BuildTag::onFormat(report, QStringLiteral("Section7"), QStringLiteral("txtBuildComment"));
    });
}

void frmCetakPendaftaran::cetakBuktiLayananJasa(const QString &strNorec, const QString &strIdPegawai, const QString &,
                                                const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakbuktilayananruanganpertindakanJasa"), PerProcedurePrinter}, view,
                  OnFailure::MessageBox, [&](ReportDesigner &report) {
                      // Takes the same "|" list as the per-procedure proof of service rows, but
                      // with the fee component's query and a layout of its own; the printer is
                      // shared.
                      const BuktiLayananQuery query =
                          BuktiLayananQuery::feeComponent(BuktiLayananQuery::serviceRowIds(strNorec));
                      const QString birthDate =
                          Steps::firstRowText(Koneksi::rowsOf(query.sql, query.values), FirstRow::BirthDate);
                      bindQuery(report, query.sql, query.values);
                      const auto objects = report.ReportObjects();
                      objects.Item(QStringLiteral("txtTglLahir")).SetText(birthDate);
                      bindRoomFields(report);
                      bindFieldsOrDash(report, {QStringLiteral("namakelas")});
                      bindFieldsOrDash(report, {QStringLiteral("namadokter")});
                      // The amounts fall back to 0 where the text fields fall back to a dash, so
                      // they stay numbers. arg() replaces both uses of %1: "diskon" becomes "if
                      // isnull({ado.diskon}) then 0 else {ado.diskon} ". Each name must be both a
                      // column of the query and an object of the report.
                      for (const char *column : {"hargasatuan", "diskon", "jumlah"})
                          objects.Item(QLatin1String(column)).SetUnboundFieldSource(
                              QStringLiteral("if isnull({ado.%1}) then 0 else {ado.%1} ").arg(QLatin1String(column)));
                      objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
                      Steps::wordsOnFormat(report, QStringLiteral("Section5"), QStringLiteral("txtTotal"),
                                           QStringLiteral("txtTerbilang"));
                  });
}

void frmCetakPendaftaran::cetakBuktiLayananRuanganBedah(const QString &strNorec, const QString &strIdPegawai,
                                                        const QString &, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakbuktilayananruanganbedah"), PerProcedurePrinter}, view,
                  OnFailure::MessageBox, [&](ReportDesigner &report) {
                      // Split once and used for both queries, so that the lines and the fee sums
                      // cover the same service rows.
                      const QStringList ids = BuktiLayananQuery::serviceRowIds(strNorec);
                      const BuktiLayananQuery query = BuktiLayananQuery::surgery(ids);
                      const QString age =
                          Steps::firstRowText(Koneksi::rowsOf(query.sql, query.values), FirstRow::AgeFromDateTime);
                      bindQuery(report, query.sql, query.values);
                      const auto objects = report.ReportObjects();
                      objects.Item(QStringLiteral("txtUmur")).SetText(age);
                      bindRoomFields(report);
                      bindListFields(report, QStringLiteral("namakelas"));

                      // The fee sums come from a second query and are set as finished texts, not
                      // bound as fields, because the report's rows come from the surgery query
                      // alone.
                      const BuktiLayananQuery sums = BuktiLayananQuery::feeSums(ids);
                      const Recordset fees = Koneksi::rowsOf(sums.sql, sums.values);
                      // The amounts are read from the current row, so an empty result has to skip
                      // the loop. Each name in feeSumColumns() is used twice, as the column read
                      // and as the object written; a new sum needs both.
                      if (!fees.eof()) {
                          for (const QString &column : BuktiLayananQuery::feeSumColumns())
                              objects.Item(column).SetText(ReportTexts::AmountFigures(fees.amount(column)));
                      }
                      objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
                      BuildTag::onFormat(report, QStringLiteral("Section7"), QStringLiteral("txtBuildComment"));
                  });
}

void frmCetakPendaftaran::placeOnDateLine(ReportDesigner &report)
{
    // Builds on design().text, the definition's own wording with its blank for the date, so the
    // place name goes in front of that blank. The definition must contain lblTempatTanggal.
    DesignObject &line = report.ReportObjects().Item(QStringLiteral("lblTempatTanggal"));
    line.SetText(ReportTexts::PlaceAndDate(line.design().text));
}

void frmCetakPendaftaran::bindRoomFields(ReportDesigner &report)
{
    // Callers must have bound a query that returns jumlah and namakamar. jumlah is bound as it
    // comes, while namakamar gets the dash treatment.
    report.ReportObjects().Item(QStringLiteral("jumlahkepala")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));
    bindFieldsOrDash(report, {QStringLiteral("namakamar")});
}

void frmCetakPendaftaran::bindListFields(ReportDesigner &report, const QString &classColumn)
{
    // The object is fixed and only the column varies: the per-procedure list passes namakelas_pd,
    // the surgery proof namakelas. A null class prints as a dash.
    report.ReportObjects().Item(QStringLiteral("namakelas")).SetUnboundFieldSource(ReportTexts::DashWhenNull(classColumn));
}
