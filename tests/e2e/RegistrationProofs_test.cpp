// The registration proofs and the tracer sheet, asked over HTTP like the registration
// desk does and read back from the printed PDFs.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QRegularExpression>

namespace {

// One registration in each of the front-desk rooms and one in room 565; the first has a
// reservation, a doctor with queue code B and a second room visit.
const char *const RegistrationProofsFixture = R"(
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'AHMAD FAUZI', 1, '1980-03-02', 'SUPARMAN'),
                            (2, 'RM-0002', 'TANPA ALAMAT', 1, '1990-01-15', NULL);
INSERT INTO alamat_m VALUES (1, 1, 'Jl. Melati 5', '0812111');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (567, 'Loket Satu', 18), (566, 'Loket Dua', 18), (563, 'Loket Tiga', 18),
                             (564, 'Loket Empat', 18), (565, 'Loket Lima', 18);
INSERT INTO pegawai_m (id, namalengkap, kodeantrian) VALUES (5, 'dr. Budi', 'B');
INSERT INTO kelompokpasien_m VALUES (1, 'BPJS');
INSERT INTO antrianpasienregistrasi_t (norec, tanggalreservasi, noreservasi) VALUES ('r1', '2024-03-05 09:30', 'RSV-1');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelompokpasienlastfk, statuspasien, statusschedule) VALUES
  ('p567', 'REG-567', 1, '2024-03-05 08:15', 567, 5, 1, 'LAMA', 'RSV-1'),
  ('p566', 'REG-566', 2, '2024-03-05 08:20', 566, NULL, 1, 'BARU', NULL),
  ('p563', 'REG-563', 2, '2024-03-05 08:25', 563, NULL, 1, 'BARU', NULL),
  ('p564', 'REG-564', 2, '2024-03-05 08:30', 564, NULL, 1, 'BARU', NULL),
  ('p565', 'REG-565', 2, '2024-03-05 08:35', 565, NULL, 1, 'BARU', NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, tglregistrasi, noantrian) VALUES
  ('a567', 'p567', '2024-03-05 08:15', 7), ('a566', 'p566', '2024-03-05 08:20', 7),
  ('a563', 'p563', '2024-03-05 08:25', 7), ('a564', 'p564', '2024-03-05 08:30', 7),
  ('a565', 'p565', '2024-03-05 08:35', 7);
)";

// The tests ask through printed(), which expects exactly one document on the printer. A test that
// prints more than once on the same printer therefore calls clearPrinted() before each request.
class RegistrationProofs : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RegistrationProofsFixture));
        // The desk's proof and the online proof share BuktiPendaftaran; the tracer has its own
        // printer.
        for (const char *key : {"BuktiPendaftaran", "Tracer1"})
            usePrinterFolder(QString::fromLatin1(key));
        DocumentTest::SetUp();
    }

    // The one document printed on a printer key's printer, asked for with a query.
    QString printed(const QByteArray &query, const char *printerKey)
    {
        // The checks in this helper are EXPECT and not ASSERT, because Google Test allows ASSERT
        // only in functions that return void.
        const QByteArray answer = request("/printvb/Pendaftaran?" + query);
        EXPECT_TRUE(answer.startsWith(R"({"Status":"Sedang Dicetak!!")")) << answer.constData();
        const QStringList texts = printedTexts(QString::fromLatin1(printerKey));
        EXPECT_EQ(texts.size(), 1) << program.output().toStdString();
        // When nothing was printed this is an empty text, so the caller's own checks still run and
        // fail without reading past the list.
        return texts.value(0);
    }

    // Removes the PDFs of earlier requests, which printed() would otherwise count along with the
    // new one. The file names are listed before the first removal, so deleting does not disturb
    // the loop.
    void clearPrinted(const char *printerKey) const
    {
        const QDir folder(printerFolder(QString::fromLatin1(printerKey)));
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(folder.filePath(file));
    }

    // Lets a test ask for a text that fills a whole line. A lone letter or digit would otherwise
    // be found inside almost any word or number on the page.
    static QStringList trimmedLines(const QString &text)
    {
        QStringList lines;
        for (const QString &line : text.split(u'\n'))
            lines << line.trimmed();
        return lines;
    }
};

} // namespace

TEST_F(RegistrationProofs, TheProofCarriesTheQueueLetterOfItsRoomAndTheReservationWhenThereIsOne)
{
    // The letter follows the room: 567 gives A, 566 B, 563 C, 564 D, and 565 none. The queue
    // number is 7 throughout, but REG-567 has a doctor whose code B goes in front, giving B7; the
    // other registrations have no doctor.
    const struct {
        const char *registration, *letter, *queueNumber;
        bool reservation;
    } cases[] = {
        {"REG-567", "A", "B7", true}, {"REG-566", "B", "7", false}, {"REG-563", "C", "7", false},
        {"REG-564", "D", "7", false}, {"REG-565", "", "7", false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.registration);
        // All five cases print on the same printer, so each has to start with an empty folder.
        clearPrinted("BuktiPendaftaran");
        // The norec parameter carries the registration number, such as REG-567, and not the row's
        // own norec, p567.
        const QString proof = printed("cetak-buktipendaftaran=1&norec=" + QByteArray(row.registration)
                                          + "&petugas=Dewi+Lestari&view=false",
                                      "BuktiPendaftaran");
        const QStringList lines = trimmedLines(proof);
        // Each letter has to be present exactly when it is the case's own. For REG-565 the
        // expected letter is empty, so all four must be missing. Comparing whole lines keeps the
        // B7 of REG-567 from counting as the letter B.
        for (const char *letter : {"A", "B", "C", "D"})
            EXPECT_EQ(lines.contains(QLatin1String(letter)), QLatin1String(letter) == QLatin1String(row.letter))
                << letter << "\n" << proof.toStdString();
        // A whole line again, since a search for 7 in the full text would already be met by the 7
        // of a number such as REG-567.
        EXPECT_TRUE(lines.contains(QLatin1String(row.queueNumber))) << proof.toStdString();
        EXPECT_TRUE(proof.contains(QLatin1String(row.registration)));
        // The five registrations run from 08:15 to 08:35, so the text stops at the hour they
        // share.
        EXPECT_TRUE(proof.contains(QStringLiteral("05/03/2024 08:")));
        EXPECT_TRUE(proof.contains(QStringLiteral("Dewi Lestari")));
        // Only p567 has a statusschedule, RSV-1, which matches the reservation r1 of 09:30. The
        // word and the time must appear together there and be missing from the other four.
        EXPECT_EQ(proof.contains(QStringLiteral("RESERVASI")), row.reservation);
        EXPECT_EQ(proof.contains(QStringLiteral("05/03/2024 09:30")), row.reservation);
    }
}

// REG-567 is the registration with every field filled: address, telephone, doctor and patient
// group. The birth date 1980-03-02 is expected with the day first.
TEST_F(RegistrationProofs, TheProofNamesThePatientAndAnEmptyOfficerAsADash)
{
    const QString proof = printed("cetak-buktipendaftaran=1&norec=REG-567&petugas=&view=false", "BuktiPendaftaran");
    for (const char *text : {"AHMAD FAUZI", "RM-0001", "02/03/1980", "Jl. Melati 5", "0812111", "Loket Satu",
                             "dr. Budi", "BPJS", "LAMA"})
        EXPECT_TRUE(proof.contains(QLatin1String(text))) << text << "\n" << proof.toStdString();
    // Only blank space may stand between the dash and the end of its line, so a name printed after
    // the dash would fail the check.
    EXPECT_TRUE(proof.contains(QRegularExpression(QStringLiteral("Petugas\\s*:\\s*-\\s*\\n")))) << proof.toStdString();
}

// The father's name comes from the patient's row. The workstation is compared with the host name
// of the machine running the test, so the program has to run on that same machine.
TEST_F(RegistrationProofs, TheTracerNamesTheFatherAndThisWorkstationWithTheBareQueueNumber)
{
    const QString tracer = printed("cetak-tracer=1&norec=REG-567&view=false", "Tracer1");
    for (const QString &text : {QStringLiteral("RM-0001"), QStringLiteral("AHMAD FAUZI"), QStringLiteral("SUPARMAN"),
                                QStringLiteral("Loket Satu"), QStringLiteral("dr. Budi"), QStringLiteral("LAMA"),
                                QStringLiteral("05/03/2024 08:15"), QHostInfo::localHostName()})
        EXPECT_TRUE(tracer.contains(text)) << text.toStdString() << "\n" << tracer.toStdString();
    // The proof of this same registration prints B7, so this shows that the tracer leaves out the
    // doctor's code.
    EXPECT_FALSE(tracer.contains(QStringLiteral("B7")));
    // The number is looked for right after the patient's number, because a 7 also occurs in
    // REG-567. The closing \b rejects a longer number such as 70.
    EXPECT_TRUE(tracer.contains(QRegularExpression(QStringLiteral("RM-0001\\s+7\\b"))));
}

// ONL-0042 is nowhere in the fixture and REG-566 has no reservation, so the number on the proof
// can only come from the request.
TEST_F(RegistrationProofs, TheOnlineProofPrintsTheCallersReservationNumber)
{
    const QString proof = printed("cetak-buktipendaftaran-online=1&norec=REG-566&view=false&noreservasi=ONL-0042",
                                  "BuktiPendaftaran");
    for (const char *text : {"ONL-0042", "TANPA ALAMAT", "RM-0002", "Loket Dua", "REG-566"})
        EXPECT_TRUE(proof.contains(QLatin1String(text))) << text << "\n" << proof.toStdString();
}

// An unknown registration is not refused: the answer opens as for a known one, and the sheet comes
// out with its fixed heading and no patient number.
TEST_F(RegistrationProofs, ARegistrationThatDoesNotExistPrintsEachDocumentWithoutPatient)
{
    const struct {
        const char *query, *printerKey, *fixedText;
    } cases[] = {
        {"cetak-buktipendaftaran=1&norec=REG-0&petugas=X&view=false", "BuktiPendaftaran", "BUKTI PENDAFTARAN"},
        {"cetak-buktipendaftaran-online=1&norec=REG-0&view=false&noreservasi=N", "BuktiPendaftaran", "ONLINE"},
        {"cetak-tracer=1&norec=REG-0&view=false", "Tracer1", "TRACER"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        // The first two cases share a printer, so the second would otherwise find two documents.
        clearPrinted(row.printerKey);
        const QString document = printed(row.query, row.printerKey);
        EXPECT_TRUE(document.contains(QLatin1String(row.fixedText))) << document.toStdString();
        // RM-000 begins both patient numbers of the fixture, RM-0001 and RM-0002, so one check
        // rules out either patient.
        EXPECT_FALSE(document.contains(QStringLiteral("RM-000")));
    }
}
