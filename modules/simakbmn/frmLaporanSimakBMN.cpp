/*
 * Writes a period's goods movements to a text file, one line each. CetakLaporan reads the
 * settings, stops when a needed one is missing, then opens the file and runs three queries in
 * turn: supplied, received, prescribed. writeMovements reads each row with the columns and kind
 * that belong to its query and passes it to SimakLine. Standard exceptions are reported here and
 * do not reach the caller.
 */
#include "modules/simakbmn/frmLaporanSimakBMN.h"

#include "data/ExportFolder.h"
#include "data/Koneksi.h"
#include "data/LineFile.h"
#include "data/Recordset.h"
#include "modules/simakbmn/SimakLine.h"
#include "modules/simakbmn/SimakQueries.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QDateTime>
#include <QStringList>

#include <exception>

namespace {

// The columns that differ between the receipts' and the prescriptions' queries.
struct MovementColumns {
    const char *documentNumber;
    const char *date;
    const char *productId;
    const char *quantity;
};

// The names fill the struct's members by position and must equal the column names that the SQL
// texts give.
const MovementColumns ReceiptColumns{"nostruk", "tglstruk", "id", "qtyproduk"};
const MovementColumns PrescriptionColumns{"noresep", "tglpelayanan", "produkfk", "jumlah"};

const SimakKind Supplied{QStringLiteral("M"), QStringLiteral("M02"), true};
const SimakKind Issued{QStringLiteral("K"), QStringLiteral("K01"), false};

void simakBMNComplain(const QString &line)
{
    FailureLine::write(QStringLiteral("frmLaporanSimakBMN.CetakLaporan: ") + line);
}

SimakSettings settings()
{
    const QString section = QStringLiteral("SimakBMN");
    // An empty year falls back to 2018 and so is not reported as missing; the two codes have no
    // fallback.
    const QString year = ExportSetting(section, QStringLiteral("Tahun"));
    return {ExportSetting(section, QStringLiteral("WorkUnitCode")), ExportSetting(section, QStringLiteral("HospitalShortCode")),
            year.isEmpty() ? QStringLiteral("2018") : year};
}

// The settings without which no line can name the hospital; the bookkeeping would take
// such lines as another work unit's, so the export is refused while any is missing.
QStringList missingSettings(const SimakSettings &settings)
{
    QStringList missing;
    if (settings.workUnitCode.isEmpty())
        missing << QStringLiteral("WorkUnitCode");
    if (settings.hospitalShortCode.isEmpty())
        missing << QStringLiteral("HospitalShortCode");
    return missing;
}

void simakBMNRefuse(const QStringList &missing)
{
    // With both codes unset, keys reads "[SimakBMN] WorkUnitCode, HospitalShortCode", so one
    // message names everything to fill in.
    const QString keys = QStringLiteral("[SimakBMN] ") + missing.join(QStringLiteral(", "));
    simakBMNComplain(QStringLiteral("no export: %1 not set in the program folder's Setting.ini").arg(keys));
    Operator::current().message({QStringLiteral("Ekspor SIMAK BMN tidak dibuat: %1 belum diisi di Setting.ini"
                                                " folder program.")
                                     .arg(keys),
                                 QStringLiteral("SIMAK BMN"), Operator::Icon::Exclamation, Operator::Buttons::Ok});
}

SimakMovement movementOf(const Recordset &rows, const MovementColumns &columns, const SimakKind &kind)
{
    const auto field = [&](const char *column) { return rows.field(QString::fromLatin1(column)); };
    // The order must follow SimakMovement's members: they are all QVariant, so a swapped pair
    // would still compile. namarekanan is read only for a kind that names the supplier, because
    // the queries of issued goods do not select it.
    return {field(columns.documentNumber), field(columns.date),     field(columns.productId),
            field("namaproduk"),           field("kodebmn"),         field(columns.quantity),
            field("satuanstandar"),        kind.namesSupplier ? field("namarekanan") : QVariant(),
            field("harga"),                field("jumlahharga")};
}

// A movement without date or document number has no transaction the bookkeeping could
// take; it is left out and the export goes on.
void writeMovements(LineFile &file, const SimakSettings &settings, Recordset rows, const MovementColumns &columns,
                    const SimakKind &kind)
{
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const SimakMovement movement = movementOf(rows, columns, kind);
        // The test comes before SimakLine, which would turn a null document number into an empty
        // text and build a transaction number without its document digits.
        if (movement.date.isNull() || movement.documentNumber.isNull()) {
            simakBMNComplain(QStringLiteral("movement %1 left out: it has no date or document number")
                         .arg(rows.field(QStringLiteral("norec")).toString()));
            continue;
        }
        file.writeLine(SimakLine(settings, kind, movement));
    }
}

} // namespace

QString frmLaporanSimakBMN::fileNameAt(const QDateTime &localTime)
{
    // A start on 5 March 2018 at 14:07:30 gives "SimakBMN20180305_1407.txt"; the seconds are left
    // out.
    return QStringLiteral("SimakBMN") + localTime.toString(QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".txt");
}

void frmLaporanSimakBMN::CetakLaporan(QString &tglAwal, QString &tglAkhir, QString &)
{
    try {
        const SimakSettings lineSettings = settings();
        // The settings are checked before the file is opened, so a refused export does not touch
        // the export folder.
        if (const QStringList missing = missingSettings(lineSettings); !missing.isEmpty()) {
            simakBMNRefuse(missing);
            return;
        }
        LineFile file(ExportFolder(), fileNameAt(QDateTime::currentDateTime()), LineFile::Mode::Append);
        const QVariantList period{tglAwal, tglAkhir};

        writeMovements(file, lineSettings, Koneksi::rowsOf(SimakQueries::supplied(), period), ReceiptColumns, Supplied);
        // These rows have the receipts' column names but go out as issued goods, marked "K" and
        // with the hospital in the supplier's place, so columns and kind are chosen separately.
        writeMovements(file, lineSettings, Koneksi::rowsOf(SimakQueries::received(), period), ReceiptColumns, Issued);
        writeMovements(file, lineSettings, Koneksi::rowsOf(SimakQueries::prescribed(), period), PrescriptionColumns,
                       Issued);
    } catch (const std::exception &failure) {
        simakBMNComplain(QString::fromLocal8Bit(failure.what()));
    }
}
