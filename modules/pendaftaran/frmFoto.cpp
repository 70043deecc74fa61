/*
 * Lets the operator pick a JPEG portrait and stores the file's bytes in the patient's row.
 * LoadForm looks up the patient, shows the window and asks choosePhoto for a file, which repeats
 * its question until a readable picture is chosen or the operator cancels. Only then does
 * storePhoto write, on a connection cloned from the shared one. The caller learns the outcome from
 * a text: "DONE" after the commit, empty after a cancel or a failure.
 */
#include "modules/pendaftaran/frmFoto.h"

#include "data/Koneksi.h"
#include "text/Failure.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The photo is written over a connection of its own, in a transaction of its own, so the
// shared connection the request opened never carries half a write.
const QString PhotoConnection = QStringLiteral("frmFoto");

// A photo larger than this is no patient portrait and would bloat every label and sheet
// that prints it.
constexpr qint64 MaxPhotoBytes = 10 * 1024 * 1024;

const QString Oops = QStringLiteral("Oops!");

void fotoRefuse(const QString &text)
{
    Operator::current().message({text, Oops, Operator::Icon::Exclamation, Operator::Buttons::Ok});
}

void fail(const QString &what, const QSqlError &error)
{
    throw Failure(QStringLiteral("patient photo: %1: %2").arg(what, error.text()));
}

// Writes bytes as the photo of the patient and reads them back before committing; any
// failure, no row for the patient included, rolls the write back. The connection is
// closed and removed on every path.
void storePhoto(const QVariant &patientId, const QByteArray &bytes)
{
    // Declared first so that it runs last: guards and locals end in reverse order, and Qt wants no
    // QSqlDatabase or QSqlQuery of a connection left alive when the connection is removed. Keep it
    // above the declaration of database.
    const auto removeAtEnd = qScopeGuard([] { QSqlDatabase::removeDatabase(PhotoConnection); });
    QSqlDatabase database = QSqlDatabase::cloneDatabase(Koneksi::cnKoneksi(), PhotoConnection);
    if (!database.open())
        fail(QStringLiteral("cannot open its connection"), database.lastError());
    const auto closeAtEnd = qScopeGuard([&database] { database.close(); });
    if (!database.transaction())
        fail(QStringLiteral("cannot begin a transaction"), database.lastError());
    bool inTransaction = true;
    // Runs before closeAtEnd, so the rollback still finds an open connection.
    const auto rollBackUnlessEnded = qScopeGuard([&] {
        if (inTransaction)
            database.rollback();
    });

    QSqlQuery update(database);
    update.prepare(QStringLiteral("UPDATE pasien_m SET foto = ? WHERE id = ?"));
    update.addBindValue(bytes);
    update.addBindValue(patientId);
    if (!update.exec())
        fail(QStringLiteral("cannot write the photo"), update.lastError());
    // The id was found earlier by LoadForm, so a count of 0 means the row has gone since. The
    // exception leaves the transaction to the guard above.
    if (update.numRowsAffected() != 1)
        throw Failure(QStringLiteral("patient photo: no patient has the id \"%1\"").arg(patientId.toString()));

    // Uses the same connection, and so sees the new photo before it is committed.
    QSqlQuery readBack(database);
    readBack.prepare(QStringLiteral("SELECT foto FROM pasien_m WHERE id = ?"));
    readBack.addBindValue(patientId);
    if (!readBack.exec() || !readBack.next())
        fail(QStringLiteral("cannot read the photo back"), readBack.lastError());
    if (readBack.value(0).toByteArray() != bytes)
        throw Failure(QStringLiteral("patient photo: the stored photo does not read back as written"));

    // A COMMIT that fails has ended the transaction as well.
    inTransaction = false;
    if (!database.commit())
        fail(QStringLiteral("cannot commit the photo"), database.lastError());
}

} // namespace

frmFoto::frmFoto()
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , Image1(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Foto"));
    // 2415,3165 and 3630 x 4155 twips; the picture box 120,120 and 3375 x 3975.
    move(161, 211);
    // At 96 dots per inch a pixel is 15 twips: 3630 / 15 = 242 and 4155 / 15 = 277.
    setFixedSize(242, 277);
    Image1->setGeometry(8, 8, 225, 265);
    Image1->setAlignment(Qt::AlignCenter);
}

// strNoRM is compared with the patient's id, not with the record number nocm.
QString frmFoto::LoadForm(const QString &strNoRM, const QString &, const QString &)
{
    const auto unloadAtEnd = qScopeGuard([this] { close(); });
    try {
        QVariant patientId;
        if (!strNoRM.isEmpty()) {
            const Recordset patient =
                Koneksi::rowsOf(QStringLiteral("SELECT id FROM pasien_m WHERE id = ? ORDER BY id"), {strNoRM});
            if (!patient.eof())
                patientId = patient.field(QStringLiteral("ID"));
        }
        Operator::current().showWindow(*this);

        const QByteArray photo = choosePhoto();
        if (photo.isEmpty())
            return QString();
        // Tested after the choice, so a cancel returns quietly even for an unknown patient.
        if (patientId.isNull())
            throw Failure(QStringLiteral("patient photo: no patient has the id \"%1\"").arg(strNoRM));
        storePhoto(patientId, photo);
        return QStringLiteral("DONE");
    } catch (const std::exception &failure) {
        // The caller gets the same empty text as after a cancel; the reason is found only in this
        // line.
        FailureLine::write(QString::fromStdString(failure.what()));
        return QString();
    }
}

QByteArray frmFoto::choosePhoto()
{
    const Operator::FileRequest request{QStringLiteral("Open Image File...."),
                                        QStringLiteral("Image Files (*.jpeg; *.jpg)| *.jpeg; *.jpg"), QString()};
    for (;;) {
        const QString fileName = Operator::current().openFileName(request);
        if (fileName.isEmpty())
            return QByteArray();
        const QFileInfo file(fileName);
        if (!file.isFile()) {
            fotoRefuse(QStringLiteral("Invalid filename or file not found."));
            continue;
        }
        // The limit is 10,485,760 bytes, and a file of exactly that size passes. Testing before
        // the read keeps a huge file out of memory.
        if (file.size() > MaxPhotoBytes) {
            fotoRefuse(QStringLiteral("Ukuran foto lebih dari 10 MB."));
            continue;
        }
        QFile reader(fileName);
        QByteArray bytes;
        if (reader.open(QIODevice::ReadOnly))
            bytes = reader.readAll();
        QImage picture;
        // A file that could not be opened has left bytes empty and is refused here too.
        if (bytes.isEmpty() || !picture.loadFromData(bytes, "JPEG")) {
            fotoRefuse(QStringLiteral("File bukan gambar JPEG yang dapat dibaca."));
            continue;
        }
        // Only the preview is scaled. The bytes returned are the file's own, so the stored photo
        // keeps its full size.
        Image1->setPixmap(QPixmap::fromImage(picture.scaled(Image1->size(), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation)));
        return bytes;
    }
}
