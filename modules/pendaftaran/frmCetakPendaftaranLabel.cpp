// The patient labels of frmCetakPendaftaran: the sheet of four labels a row, the
// label printer's two a row, and the labels with the patient's photo.
#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/FirstAddress.h"
#include "data/Koneksi.h"
#include "text/LabelRows.h"
#include "printing/engine/JpegSources.h"
#include "printing/engine/PageSetup.h"
#include "text/Failure.h"

#include <QImage>

namespace {

const QString PendaftaranLabelLabelPrinter = QStringLiteral("LabelPasien");
const QString SheetLabels = QStringLiteral("Cr_cetakLabel");
// The label printer's roll: two labels of the sheet's first two positions side by side,
// one row of labels to a label, cut after each row.
const PageSetup LabelPrinterRoll{QSizeF(100, 25.4), false, QMarginsF(2.75, 0, 2.75, 0)};

// Every row of a print is a copy of the registration's row: the copies come from one
// bound count, the copy number first in the order so each printed row is one copy.
const QString PendaftaranLabelCopies = QStringLiteral(" CROSS JOIN generate_series(1, CAST(? AS integer)) AS salinan(nomor)");

const QString RegistrationJoins = QStringLiteral(
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk");

const QString SheetQuery = QStringLiteral(
    "SELECT pd.noregistrasi, pd.tglregistrasi, ps.nocm, ps.nocm AS \"noCm\", UPPER(ps.namapasien) AS namapasien,"
    " jk.reportdisplay AS jk, ps.tgllahir")
                           + RegistrationJoins + PendaftaranLabelCopies
                           + QStringLiteral(" WHERE pd.noregistrasi = ? ORDER BY salinan.nomor, pd.norec");

const QString LabelPrinterQuery = QStringLiteral(
    "SELECT pd.noregistrasi, pd.tglregistrasi, ps.nocm, UPPER(ps.namapasien) AS namapasien,"
    " jk.reportdisplay AS jk, ps.tgllahir")
                                  + RegistrationJoins + PendaftaranLabelCopies
                                  + QStringLiteral(" WHERE pd.noregistrasi = ? ORDER BY salinan.nomor, pd.norec");

// One label row a copy, with the patient's first address.
const QString PhotoLabelQuery = QStringLiteral(
    "SELECT pd.noregistrasi, pd.tglregistrasi, ps.nocm, ps.nocm AS \"noCm\", UPPER(ps.namapasien) AS namapasien,"
    " jk.jeniskelamin AS jk, UPPER(al.alamatlengkap) AS alamat, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,"
    " COALESCE(pg.namalengkap, '-') AS namadokter")
                                + RegistrationJoins
                                + QStringLiteral(" LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk")
                                + FirstAddress::join(QStringLiteral("al"))
                                + PendaftaranLabelCopies
                                + QStringLiteral(" WHERE pd.noregistrasi = ? ORDER BY salinan.nomor, pd.norec");

// The patient's own photo, and the hospital's default photo for a patient without one.
const QString PhotoQuery = QStringLiteral(
    "SELECT ps.foto, (SELECT image FROM photopasien_m WHERE id = 1 LIMIT 1) AS image"
    " FROM pasiendaftar_t pd INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " WHERE pd.noregistrasi = ? ORDER BY pd.norec");

const QStringList LabelColumns{QStringLiteral("tgllahir"), QStringLiteral("noregistrasi"), QStringLiteral("nocm"),
                               QStringLiteral("namapasien"), QStringLiteral("jk")};

// Binds the label fields of positions 1 to lastPosition; the fields of position n are
// named after their column with n behind.
void bindLabelPositions(ReportDesigner &report, int lastPosition)
{
    const auto objects = report.ReportObjects();
    for (int position = 1; position <= lastPosition; ++position)
        for (const QString &column : LabelColumns)
            objects.Item(column + QString::number(position))
                .SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(column));
}

// The photo printed on the registration's labels, decoded once: the patient's own, or
// the default photo. It travels with the report, so a preview keeps its own patient's
// photo whatever later requests print.
QImage labelPhoto(const QString &strNorec)
{
    const Recordset photos = Koneksi::rowsOf(PhotoQuery, {strNorec});
    if (photos.eof())
        throw Failure(QStringLiteral("patient labels with photo: no registration %1").arg(strNorec));
    QVariant bytes = photos.field(QStringLiteral("foto"));
    if (bytes.isNull())
        bytes = photos.field(QStringLiteral("image"));
    const QImage photo = bytes.isNull() ? QImage() : JpegSources::decode(bytes.toByteArray());
    if (photo.isNull())
        throw Failure(QStringLiteral("patient labels with photo: registration %1 has no readable photo, nor is "
                                     "there a default photo")
                          .arg(strNorec));
    return photo;
}

} // namespace

void frmCetakPendaftaran::cetakLabelPasien(const QString &strNorec, const QString &view, const QString &qty)
{
    printDocument({SheetLabels, PendaftaranLabelLabelPrinter}, view, OnFailure::MessageBox, [&](ReportDesigner &report) {
        bindQuery(report, SheetQuery, {LabelRows::fromQty(qty), strNorec});
        bindLabelPositions(report, 4);
    });
}

void frmCetakPendaftaran::cetakLabelPasienZebra(const QString &strNorec, const QString &view, const QString &qty)
{
    printDocument({SheetLabels, PendaftaranLabelLabelPrinter}, view, OnFailure::MessageBox, [&](ReportDesigner &report) {
        report.setPageSetup(LabelPrinterRoll);
        bindQuery(report, LabelPrinterQuery, {LabelRows::fromQty(qty), strNorec});
        bindLabelPositions(report, 2);
    });
}

void frmCetakPendaftaran::cetakLabelPasien_3(const QString &strNorec, const QString &view, const QString &qty)
{
    printDocument({QStringLiteral("Cr_cetakLabelFoto"), PendaftaranLabelLabelPrinter}, view, OnFailure::ReachCaller,
                  [&](ReportDesigner &report) {
                      const int rows = LabelRows::fromQty(qty);
                      const QImage photo = labelPhoto(strNorec);
                      bindQuery(report, PhotoLabelQuery, {rows, strNorec});
                      ReportSection &section = report.Sections().Item(QStringLiteral("Section10"));
                      section.onFormat([&section, photo] {
                          const auto pictures = section.ReportObjects();
                          for (const char *name : {"Picture4", "Picture2", "Picture3"})
                              pictures.Item(QLatin1String(name)).setFormattedPicture(photo);
                      });
                  });
}
