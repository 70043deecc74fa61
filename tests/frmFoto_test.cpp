// The patient photo window against a real database, with the operator's choices scripted.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/pendaftaran/frmFoto.h"
#include "tests/support/ScriptedOperator.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder,
// database and scripted operator. Patient 7 begins with a two-byte photo and patient 8 with NULL,
// which lets a test notice both an unwanted change and a write to the wrong row.
class frmFotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application folder, the drive root and the connection settings share one temporary
        // folder. OpenConnection comes last, once the settings and the rows are in place.
        ProgramPaths::setAppDir(folder.path());
        ProgramPaths::setDriveRoot(folder.path());
        database.writeConnectionSettings(folder.path());
        database.execute(QStringLiteral("INSERT INTO jeniskelamin_m VALUES (1, 'Perempuan', 'P');"
                                        "INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, foto) VALUES"
                                        " (7, 'RM-7', 'SITI', 1, '\\x0102'), (8, 'RM-8', 'RINA', 1, NULL);"));
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
    }
    // Members are destroyed only after TearDown, so the connection is closed before the test
    // database object goes away.
    void TearDown() override { Koneksi::closeConnection(); }

    // Name and content are independent, which lets a test put PNG data or plain text under a .jpg
    // name. The local QFile closes on return, so the bytes are written out before the caller uses
    // the path.
    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // A NULL photo comes back as an empty array, which is why patient 8 is checked with isEmpty.
    // The expectation keeps an absent row or a failed query from passing as an empty photo.
    QByteArray storedPhoto(int patientId) const
    {
        QSqlQuery query(Koneksi::cnKoneksi());
        query.prepare(QStringLiteral("SELECT foto FROM pasien_m WHERE id = ?"));
        query.addBindValue(patientId);
        EXPECT_TRUE(query.exec() && query.next());
        return query.value(0).toByteArray();
    }
    QString loadForm(const QString &patient, const QStringList &choices)
    {
        person.fileNames = choices;
        frmFoto window;
        const QString result = window.LoadForm(patient, QStringLiteral("url"), QStringLiteral("true"));
        // The window is still alive here, so the connection must be gone when LoadForm returns,
        // not just when the window is destroyed.
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("frmFoto"))) << "the photo's connection stays behind";
        return result;
    }

    TemporaryHome home;
    QTemporaryDir folder;
    TestDatabase database;
    ScriptedOperator person;
    // Must stay equal to the bytes that SetUp inserts for patient 7.
    const QByteArray oldPhoto = QByteArray::fromHex("0102");
};

} // namespace

TEST_F(frmFotoTest, StoresTheChosenFileUnchangedInAWindowAboveTheOthers)
{
    const QByteArray jpeg = TestPictures::solid(Qt::red, "JPEG");
    person.fileNames = {file(QStringLiteral("siti.jpg"), jpeg)};
    frmFoto window;
    EXPECT_EQ(window.LoadForm(QStringLiteral("7"), QString(), QString()), QStringLiteral("DONE"));
    EXPECT_EQ(storedPhoto(7), jpeg);
    EXPECT_TRUE(storedPhoto(8).isEmpty());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("frmFoto")));

    ASSERT_EQ(person.fileRequests.size(), 1);
    EXPECT_EQ(person.fileRequests[0].title, QStringLiteral("Open Image File...."));
    EXPECT_EQ(person.fileRequests[0].filter, QStringLiteral("Image Files (*.jpeg; *.jpg)| *.jpeg; *.jpg"));
    EXPECT_TRUE(person.messages.isEmpty());
    ASSERT_EQ(person.shownWindows.size(), 1);
    EXPECT_EQ(person.shownWindows[0], &window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Foto"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window.Image1->pixmap().isNull());
}

TEST_F(frmFotoTest, RefusedFilesAskAgainAndCancellingStoresNothing)
{
    QByteArray tooLarge = TestPictures::solid(Qt::blue, "JPEG");
    // The zeros follow a complete JPEG, so the size is what sets this file apart: 10 * 1024 * 1024
    // = 10485760 bytes plus the picture itself, just over the limit.
    tooLarge.append(10 * 1024 * 1024, '\0');
    const struct {
        const char *name;
        QStringList choices;
        QString message;
    } cases[] = {
        {"cancelled", {}, QString()},
        {"no such file", {folder.path() + "/missing.jpg"}, QStringLiteral("Invalid filename or file not found.")},
        {"a PNG", {file(QStringLiteral("photo.jpg"), TestPictures::solid(Qt::blue, "PNG"))},
         QStringLiteral("File bukan gambar JPEG yang dapat dibaca.")},
        {"not a picture", {file(QStringLiteral("notes.jpg"), "just text")},
         QStringLiteral("File bukan gambar JPEG yang dapat dibaca.")},
        {"over 10 MB", {file(QStringLiteral("huge.jpg"), tooLarge)}, QStringLiteral("Ukuran foto lebih dari 10 MB.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted operator is shared by the cases, so its records are emptied before each one
        // to keep the counts below per case.
        person.messages.clear();
        person.fileRequests.clear();
        EXPECT_EQ(loadForm(QStringLiteral("7"), c.choices), QString());
        EXPECT_EQ(storedPhoto(7), oldPhoto);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(person.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(person.messages.size(), 1);
        EXPECT_EQ(person.messages[0].text, c.message);
        EXPECT_EQ(person.messages[0].title, QStringLiteral("Oops!"));
        EXPECT_EQ(person.messages[0].icon, Operator::Icon::Exclamation);
        // After the refusal the dialog comes again; here the operator cancels it.
        EXPECT_EQ(person.fileRequests.size(), 2);
    }
}

TEST_F(frmFotoTest, AnUnknownPatientOrAFailingWriteKeepsTheOldPhotos)
{
    const QString jpeg = file(QStringLiteral("photo.jpg"), TestPictures::solid(Qt::green, "JPEG"));
    // Two of these are not numbers at all; 99 is a number, but no row has it.
    for (const char *patient : {"", "99", "x"}) {
        SCOPED_TRACE(patient);
        EXPECT_EQ(loadForm(QString::fromLatin1(patient), {jpeg}), QString());
    }
    EXPECT_EQ(storedPhoto(7), oldPhoto);
    EXPECT_TRUE(storedPhoto(8).isEmpty());

    // The trigger is deferred, so inside a transaction the UPDATE itself succeeds and the
    // exception is raised only at COMMIT. This covers a write whose failure shows up at the very
    // last step.
    database.execute(QStringLiteral(
        "CREATE FUNCTION refuse_photo() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'photo refused'; END $$;"
        "CREATE CONSTRAINT TRIGGER refuse_photo AFTER UPDATE ON pasien_m DEFERRABLE INITIALLY DEFERRED"
        " FOR EACH ROW EXECUTE FUNCTION refuse_photo();"));
    EXPECT_EQ(loadForm(QStringLiteral("7"), {jpeg}), QString());
    EXPECT_EQ(storedPhoto(7), oldPhoto);

    // The pattern also matches the state "idle in transaction (aborted)". The session running this
    // query is active at that moment, so it does not count itself.
    QSqlQuery open(Koneksi::cnKoneksi());
    ASSERT_TRUE(open.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                         " AND state LIKE 'idle in transaction%'")));
    ASSERT_TRUE(open.next());
    EXPECT_EQ(open.value(0).toInt(), 0) << "the photo write left a transaction open";
}
