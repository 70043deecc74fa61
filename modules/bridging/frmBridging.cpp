/*
 * Takes a bridging request, maps its key to WritePacsFile and writes order or result messages as
 * files. Each message is first written to the export folder and then copied to the drop folder
 * read from the settings. Refused names and failed copies are logged and do not stop the call,
 * whereas failures of the queries or of writing the file go on to the caller.
 */
#include "modules/bridging/frmBridging.h"

#include "data/ExportFolder.h"
#include "data/Koneksi.h"
#include "data/LineFile.h"
#include "data/MemberCall.h"
#include "modules/bridging/PacsDropFolder.h"
#include "modules/bridging/PacsMessageLines.h"
#include "modules/bridging/PacsQueries.h"
#include "text/CheckedFileName.h"
#include "text/FailureLine.h"

namespace {

const QString Author = QStringLiteral("ul@norwik");

// For failures that concern one message or one call's accession and are logged instead of thrown.
void complain(const QString &line)
{
    FailureLine::write(QStringLiteral("frmBridging.WritePacsFile: ") + line);
}

// A folder left empty is refused at the copy, so its messages still reach the export folder but go
// no further.
struct DropFolders {
    QString orders;
    QString results;
};

// WritePacsFile on the values at the member's positions, but argument `fixed` the given
// text: its position must be one the key reads anyway, so the key fails on no other value.
KeyCall withFixedArgument(const MemberCall &member, qsizetype fixed, const QString &text)
{
    // The member and the text are captured by copy because the call runs only when a request
    // arrives, long after this function has returned.
    return KeyCall(member.member(), [member, fixed, text](const QueryValues &values, const Invoker &invoker) {
        QVariantList arguments = member.read(values);
        // The index counts the member's arguments from 0, so 0 is kind and 2 is accession; it is
        // not a position in the request.
        arguments[fixed] = text;
        invoker(member, arguments);
    });
}

QList<EndpointDispatcher::Row> bridgingRows()
{
    // The three numbers are the request positions read for kind, id and accession. In (1, 2, 2)
    // the accession repeats position 2 only to have something to read, and "0" then replaces it;
    // in (2, 2, 3) the same is done for kind, which becomes "report".
    const auto writePacsFile = PRINT_MEMBER(frmBridging, WritePacsFile);
    return {
        EndpointDispatcher::connectionCheck(),
        // kind, order header (or service line), accession "0".
        EndpointDispatcher::Row{QStringLiteral("cetak-pacs-order"), QStringLiteral("Sedang Dicetak!!"), Author,
         {withFixedArgument(writePacsFile(1, 2, 2), 2, QStringLiteral("0"))}}
            .giving(EndpointDispatcher::Output::File),
        // kind "report", service line, accession.
        EndpointDispatcher::Row{QStringLiteral("cetak-pacs-report"), QStringLiteral("Sedang Dicetak!!"), Author,
         {withFixedArgument(writePacsFile(2, 2, 3), 0, QStringLiteral("report"))}}
            .giving(EndpointDispatcher::Output::File),
    };
}

EndpointDispatcher::Options options()
{
    EndpointDispatcher::Options options;
    // Lets a failing query or an unwritable file reach the caller, as WritePacsFile promises.
    options.failures = EndpointDispatcher::FailureHandling::ReachCaller;
    options.pairsSplitBeforeKey = 4;
    options.unloadWindow = [] { RequestWindow<frmBridging>::unload(); };
    return options;
}

// None when neither row is there; a missing row leaves its folder empty.
std::optional<DropFolders> readDropFolders()
{
    Recordset bridgingRows = Koneksi::rowsOf(PacsQueries::dropFolders());
    if (bridgingRows.recordCount() == 0)
        return std::nullopt;
    DropFolders folders;
    // The query returns ids 1223 and 1224 only, so whatever is not 1223 is the result folder. A
    // null value reads as an empty folder.
    for (bridgingRows.moveFirst(); !bridgingRows.eof(); bridgingRows.moveNext()) {
        const QString folder = bridgingRows.field(QStringLiteral("nilaifield")).toString();
        (bridgingRows.field(QStringLiteral("id")).toInt() == 1223 ? folders.orders : folders.results) = folder;
    }
    return folders;
}

// The message in a file of its own name in the export folder, closed before the copy.
void writeAndCopy(const QString &name, const QString &line, const QString &dropFolder)
{
    // Declared outside the inner block because the path is still needed after the file object is
    // gone.
    QString path;
    {
        LineFile file(ExportFolder(), name, LineFile::Mode::Replace, LineFile::LineBreaks::Kept);
        file.writeLine(line);
        path = file.path();
    }
    // A failed copy is logged and the caller's loop goes on to its next message; the file stays in
    // the export folder.
    if (const std::optional<QString> failure = PacsDropFolder::copyInto(dropFolder, path))
        complain(*failure);
}

// The values are listed in the order of OrderRow's members. They are all QVariant, so two swapped
// entries would compile and put data in the wrong message fields.
PacsMessageLines::OrderRow orderRowOf(const Recordset &bridgingRows)
{
    const auto field = [&](const char *column) { return bridgingRows.field(QString::fromLatin1(column)); };
    return {field("tglpelayanan"),   field("modality"),       field("prid"),
            field("namaproduk"),     field("objectpegawaiorderfk"), field("namadokter"),
            field("namadepartemen"), field("namapasien"),     field("nocm"),
            field("tgllahir"),       field("mf")};
}

// Follows the member order of ResultRow, which has to be kept for the same reason as in
// orderRowOf.
PacsMessageLines::ResultRow resultRowOf(const Recordset &bridgingRows)
{
    const auto field = [&](const char *column) { return bridgingRows.field(QString::fromLatin1(column)); };
    return {field("tanggal"), field("nocm"), field("produkfk"), field("pegawaifk"), field("namadokter"),
            field("keterangan")};
}

// A stored order number holding a separator or ".." must not choose where the file goes:
// that line's message is left out and the others are written.
void writeOrders(const QString &id, const QString &dropFolder)
{
    Recordset bridgingRows = Koneksi::rowsOf(PacsQueries::order(), {id});
    const QString studyUidRoot = ExportSetting(QStringLiteral("PACS"), QStringLiteral("StudyUidRoot"));
    int number = 0;
    for (bridgingRows.moveFirst(); !bridgingRows.eof(); bridgingRows.moveNext()) {
        // The counter goes up before the name is checked, so the number is the row's place in the
        // query and not a count of files written.
        const QString accession =
            PacsMessageLines::orderAccession(bridgingRows.field(QStringLiteral("noorder")).toString(), ++number);
        // The shortened accession is what is checked, since only that part of the order number
        // enters the file name.
        if (!CheckedFileName::isPlain(accession)) {
            complain(QStringLiteral("order line %1: its order number makes no file name, no message written")
                         .arg(bridgingRows.field(QStringLiteral("norec")).toString()));
            continue;
        }
        // Accession "20240001232" is written as "ORD20240001232.txt".
        writeAndCopy(QStringLiteral("ORD") + accession + QStringLiteral(".txt"),
                     PacsMessageLines::orderLine(accession, studyUidRoot, orderRowOf(bridgingRows)), dropFolder);
    }
}

// Every result row writes the same file, and each is copied in turn.
void writeResults(const QString &id, const QString &accessionArgument, const QString &dropFolder)
{
    // Settled before the query runs, as a refused accession leaves nothing to write.
    const std::optional<QString> accession = PacsMessageLines::resultAccession(accessionArgument);
    if (!accession) {
        complain(QStringLiteral("the accession is no plain file name: no result message written"));
        return;
    }
    Recordset bridgingRows = Koneksi::rowsOf(PacsQueries::results(), {id});
    for (bridgingRows.moveFirst(); !bridgingRows.eof(); bridgingRows.moveNext()) {
        // With two rows the second message replaces the first in the export folder, so the file
        // left there holds the result with the highest norec.
        writeAndCopy(QStringLiteral("RES") + *accession + QStringLiteral(".txt"),
                     PacsMessageLines::resultLine(*accession, resultRowOf(bridgingRows)), dropFolder);
    }
}

} // namespace

// The key table is built on the first call and shared by later ones; initialising a local static
// is guarded by the language when several threads arrive at once.
const EndpointDispatcher &frmBridging::endpoint()
{
    static const EndpointDispatcher bridging(QStringLiteral("bridging"), bridgingRows(), options());
    return bridging;
}

QByteArray frmBridging::Fungsi(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}

void frmBridging::WritePacsFile(QString &kind, QString &id, QString &accession)
{
    // Read anew on each call, so a changed folder setting takes effect with the next request.
    const std::optional<DropFolders> folders = readDropFolders();
    if (!folders)
        return;
    // The comparison is exact, so "Order" or an empty kind goes to the results branch.
    if (kind == QStringLiteral("order"))
        writeOrders(id, folders->orders);
    else
        writeResults(id, accession, folders->results);
}
