/*
 * Fills and prints the repair request form. Cetak reads the request once for the text objects and
 * binds the same query and key to the report for its field objects, so both show the same request.
 * Signatory names are looked up separately and collected with the other texts, which are set in
 * one go. Nothing is filled in unless the request was found, but the form is printed or previewed
 * either way.
 */
#include "modules/ipsrs/frmIpsrsPermohonanPerbaikan.h"

#include "data/Koneksi.h"
#include "modules/ipsrs/RepairRequestQuery.h"

namespace {

// The constructor's key differs from PrintKey, which printOrPreview uses; changing one does not
// change the other.
const QString IpsrsPermohonanPerbaikanLoadKey = QStringLiteral("PasienDaftar");
const QString PrintKey = QStringLiteral("PermohonanPerbaikan");

// "Ka Bid", nine blanks, "/Ka Bag", nine blanks: room to write the title in by hand.
const QString UntitledHeadOfDivision = QStringLiteral("Ka Bid         /Ka Bag         ");

// One signature block: whose id, and the name and number objects it fills.
struct IpsrsPermohonanPerbaikanSignatory {
    // A reference, not a copy: the string passed in must outlive the block. In Cetak these are the
    // method's own parameters, which do.
    const QString &id;
    const char *nameObject;
    const char *numberObject;
};

// The name and "NIP. " number text of a signatory; "-" and "NIP. -" for no id or no employee.
QPair<QString, QString> signatoryTexts(const IpsrsPermohonanPerbaikanSignatory &signatory)
{
    // An empty id skips the query and falls through to the dashes, as does an id that matches no
    // employee.
    if (!signatory.id.isEmpty()) {
        const Recordset employee = Koneksi::rowsOf(RepairRequestQuery::signatory(), {signatory.id});
        if (!employee.eof()) {
            return {employee.field(QStringLiteral("namalengkap")).toString(),
                    QStringLiteral("NIP. ") + employee.field(QStringLiteral("nippns")).toString()};
        }
    }
    return {QStringLiteral("-"), QStringLiteral("NIP. -")};
}

// Field objects and the column each shows; the room, description and work done twice.
const QList<QPair<const char *, const char *>> Fields = {
    {"fldNamaRuangan1", "namaruangan"},
    {"fldNamaRuangan2", "namaruangan"},
    {"fldJenisAlat", "jenisalat"},
    {"fldJenisKerusakan", "jeniskerusakan"},
    {"fldDeskripsi1", "deskripsiplanning"},
    {"fldDeskripsi2", "deskripsiplanning"},
    {"fldTglPlanning", "tglplanning"},
    {"fldJamPlanning", "jamplanning"},
    {"fldNamaPelapor", "namapelapor"},
    {"fldRincian1", "rincianexecuteplanning_askep"},
    {"fldRincian2", "rincianexecuteplanning_askep"},
    {"fldQtyProduk", "qtyproduk"},
};

// Text objects and the column of the request's first row each shows.
const QList<QPair<const char *, const char *>> RowTexts = {
    {"txtTglMulai", "tglmulai"},
    {"txtJamMulai", "jammulai"},
    {"txtTglSelesai1", "tglselesai"},
    {"txtTglSelesai2", "tglselesai"},
    {"txtJamSelesai1", "jamselesai"},
    {"txtJamSelesai2", "jamselesai"},
    {"txtStatusPekerjaan", "statuspekerjaan"},
    {"txtProduk", "produk"},
    {"txtNomerLaporan", "nomerlaporan"},
};

} // namespace

frmIpsrsPermohonanPerbaikan::frmIpsrsPermohonanPerbaikan()
    : ReportWindow(IpsrsPermohonanPerbaikanLoadKey)
{
}

// strJabKabid is a title, not an id, although it stands among the signatories' ids; all are
// strings, so a shifted argument would compile and print under the wrong heading.
void frmIpsrsPermohonanPerbaikan::Cetak(const QString &strNorec, const QString &stridDirektur,
                                        const QString &strJabKabid, const QString &stridKabid,
                                        const QString &stridUnitkerja, const QString &stridKaRuangan,
                                        const QString &stridKaIpsrs, const QString &stridTeknisi,
                                        const QString &view, const QString &strUser)
{
    ReportDesigner &report = newReport(QStringLiteral("crCetakPermohonanPerbaikan"));
    // An empty title is replaced by the blank form of it, so the line can be completed on paper.
    const QString headOfDivisionTitle = strJabKabid.isEmpty() ? UntitledHeadOfDivision : strJabKabid;

    const QString query = RepairRequestQuery::request();
    // This copy of the rows serves the text objects and tells whether the request exists; the
    // report gets its own through bindCommand.
    const Recordset request = Koneksi::rowsOf(query, {strNorec});

    // The array decides which id lands in which pair of objects. An id may appear twice: in the
    // endpoint's demo, 32 is both head of division and head of maintenance.
    const IpsrsPermohonanPerbaikanSignatory signatories[] = {
        {stridDirektur, "txtNamaDirektur", "txtNipDirektur"},
        {stridKabid, "txtNamaKabid", "txtNipKabid"},
        {stridUnitkerja, "txtNamaUnitKerja", "txtNipUnitKerja"},
        {stridKaRuangan, "txtNamaKaRuangan", "txtNipKaRuangan"},
        {stridKaIpsrs, "txtNamaKaIpsrs", "txtNipKaIpsrs"},
        {stridTeknisi, "txtNamaTeknisi", "txtNipTeknisi"},
    };
    QList<QPair<QString, QString>> texts;
    for (const IpsrsPermohonanPerbaikanSignatory &signatory : signatories) {
        // Each signatory with an id costs one query, run even when the request turns out not to
        // exist.
        const auto [name, number] = signatoryTexts(signatory);
        texts.append({QString::fromLatin1(signatory.nameObject), name});
        texts.append({QString::fromLatin1(signatory.numberObject), number});
    }

    // Bound whether or not a row was found, with the same text and key as the read above; change
    // both together.
    bindCommand(report, query, {strNorec});

    if (!request.eof()) {
        const auto objects = report.ReportObjects();
        // Field objects get a formula rather than a value: fldNamaRuangan1 is given
        // "{ado.namaruangan}". The names in Fields must therefore match the aliases of
        // RepairRequestQuery::request.
        for (const auto &[object, column] : Fields)
            objects.Item(QString::fromLatin1(object))
                .SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(QString::fromLatin1(column)));
        for (const auto &[object, column] : RowTexts)
            texts.append({QString::fromLatin1(object), request.field(QString::fromLatin1(column)).toString()});
        texts.append({QStringLiteral("txtUser"), strUser});
        texts.append({QStringLiteral("txtJabKabid"), headOfDivisionTitle});
        // The signatories' texts gathered earlier are set here too, so without a request they are
        // dropped along with the rest.
        setTexts(report, texts);
    }

    printOrPreview(view, PrintKey);
}
