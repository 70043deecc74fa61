/*
 * Prints the medicine labels of a prescription. The query's rows are all read into a list first,
 * and only then does print send them as raw jobs, so callers that already have rows can call print
 * directly.
 */
#include "printing/output/LabelEtiketSender.h"

#include "data/Koneksi.h"
#include "data/Settings.h"
#include "printing/output/RawPrintJob.h"

namespace {

// One row per medicine line; the line's record key keeps one request's labels in one order.
const QString LabelQuery = QStringLiteral(
    "SELECT sr.noresep, to_char(sr.tglresep, 'DD-MON-YYYY') AS tglresep, pp.aturanpakai, pp.keteranganpakai2,"
    " upper(pr.namaproduk) AS namaproduk, upper(ps.namapasien) AS namapasien,"
    " to_char(ps.tgllahir, 'DD-MON-YYYY') AS tglLahir, pr.keterangan"
    " FROM strukresep_t sr"
    " JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec"
    " JOIN produk_m pr ON pr.id = pp.produkfk"
    " JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " WHERE sr.norec = ?"
    " ORDER BY pp.norec");

} // namespace

void LabelEtiketSender::send(const QString &norec, int copies)
{
    Recordset lines = Koneksi::rowsOf(LabelQuery, {norec});
    QList<LabelCommandText::Row> rows;
    // fromRecordset reads the row the cursor is on, so the cursor moves between calls. With no
    // rows the list stays empty and no job is sent.
    for (lines.moveFirst(); !lines.eof(); lines.moveNext())
        rows << LabelCommandText::fromRecordset(lines);
    print(rows, copies);
}

void LabelEtiketSender::print(const QList<LabelCommandText::Row> &rows, int copies)
{
    const QString printer = ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), PrinterKey);
    for (const LabelCommandText::Row &row : rows) {
        const QByteArray label = LabelCommandText::bytes(row);
        // Two labels with three copies give six jobs in the order 1, 1, 1, 2, 2, 2, the same bytes
        // serving each copy.
        for (int copy = 1; copy <= copies; ++copy)
            RawPrintJob::print(printer, DocumentName, label, PrinterKey);
    }
}
