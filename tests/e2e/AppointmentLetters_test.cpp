// The appointment letters of the registration endpoint, by appointment key and by
// patient, requested over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QDate>
#include <QDir>
#include <QLocale>

namespace {

// AHMAD has three appointments, entered on three days (pj2 last); SITI has no family
// name and an appointment without a remark; pj6 names no doctor.
const char *const AppointmentLettersFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, namakeluarga) VALUES
  (1, 'RM-0001', 'Ahmad Fauzi', 1, 'Keluarga Fauzi'), (2, 'RM-0002', 'siti aminah', 2, NULL);
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18);
INSERT INTO pasienperjanjian_t VALUES
  ('pj1', 'PJ-001', 1, 11, 31, '2024-03-01 09:05', '2024-03-08 00:00', 'Kontrol pertama'),
  ('pj2', 'PJ-002', 1, 11, 31, '2024-03-03 14:30', '2024-03-10 10:30', 'Kontrol terbaru'),
  ('pj3', 'PJ-003', 1, 11, 31, '2024-03-02 10:00', '2024-03-09 10:30', 'Kontrol kedua'),
  ('pj4', 'PJ-004', 2, 11, 31, '2024-03-01 08:00', '2024-03-05 13:15', NULL),
  ('pj5', 'PJ-005', 2, 11, 31, NULL, '2024-02-05 13:15', 'Tanpa waktu input'),
  ('pj6', 'PJ-006', 2, NULL, 31, '2024-04-01 08:00', '2024-04-05 13:15', 'Tanpa dokter');
)";

// Prints letters from one set of appointments. The Tempat setting supplies the place in front of
// the date, so the first case expects "Wenhaven, " followed by today.
class AppointmentLetters : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(AppointmentLettersFixture));
        usePrinterFolder(QStringLiteral("Perjanjian"));
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Wenhaven"));
        DocumentTest::SetUp();
    }

    // The letter printed for the query, blanks made one; "" when none was printed. The
    // printer's folder is emptied for the next request.
    QString print(const QByteArray &query)
    {
        const QByteArray answer = request("/printvb/Pendaftaran?" + query);
        // The answer is the same whether or not a letter comes out, so only the printer's folder
        // can tell the two apart.
        EXPECT_EQ(answer.toStdString(), R"({"Status":"Sedang Dicetak!!","by":"m@norwik"})");
        const QStringList printed = printedTexts(QStringLiteral("Perjanjian"));
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_LE(printed.size(), 1);
        // Emptied only after the texts have been read. A letter left behind would be counted with
        // the next request's.
        QDir folder(printerFolder(QStringLiteral("Perjanjian")));
        for (const QString &file : folder.entryList(QDir::Files))
            folder.remove(file);
        return printed.isEmpty() ? QString() : oneLine(printed.constFirst());
    }
};

} // namespace

TEST_F(AppointmentLetters, PrintsTheAppointmentOfTheKeyOrThePatientsNewest)
{
    // The locale is named outright, so the expected month name does not depend on the machine's
    // own settings.
    const QString today = QLocale(QLocale::Indonesian, QLocale::Indonesia)
                              .toString(QDate::currentDate(), QStringLiteral("dd MMM yyyy"));
    // Patient 1's appointments were entered on 1, 3 and 2 March, so pj2 is the newest although pj3
    // comes after it in the fixture. For patient 2, pj6 has the latest input time but no doctor,
    // and pj5 has no input time, which leaves pj4. Asked for by its key, pj5 does print, with " -
    // " as its input time.
    const struct {
        const char *query;
        QStringList shown, absent;
    } cases[] = {
        {"cetak-suratPerjanjian=1&norec=pj1&pegawai=Dewi+Lestari&view=false",
         {"No. Perjanjian : PJ-001", "No. Rekam Medis : RM-0001", "Nama Pasien : AHMAD FAUZI",
          "Nama Keluarga : KELUARGA FAUZI", "Tanggal Perjanjian : 08-03-2024", "Jam Perjanjian : 00:00",
          "Poliklinik : Poli Dalam", "Dokter : dr. Ratna", "Keterangan : Kontrol pertama", "Dibuat : 01-03-2024 09:05",
          "Wenhaven, " + today, "Dewi Lestari"},
         {}},
        {"cetak-suratPerjanjian-bypasienID=1&id=1&pegawai=7&view=false",
         {"PJ-002", "Tanggal Perjanjian : 10-03-2024", "Jam Perjanjian : 10:30", "Kontrol terbaru",
          "Dibuat : 03-03-2024 14:30", "Petugas, 7"},
         {"PJ-001", "PJ-003"}},
        // A missing family name, remark or input time prints " - "; an appointment
        // without an input time is never the newest.
        {"cetak-suratPerjanjian-bypasienID=1&id=2&pegawai=&view=false",
         {"PJ-004", "Nama Pasien : SITI AMINAH", "Nama Keluarga : -", "Keterangan : -"},
         {"PJ-005", "PJ-006"}},
        {"cetak-suratPerjanjian=1&norec=pj5&pegawai=Rina&view=false", {"PJ-005", "Dibuat : -"}, {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        const QString letter = print(QByteArray(row.query));
        // Stops at an empty letter and shows the program's output, as every text check after it
        // would fail without saying why.
        ASSERT_FALSE(letter.isEmpty()) << program.output().toStdString();
        for (const QString &shown : row.shown)
            EXPECT_TRUE(letter.contains(shown)) << shown.toStdString() << "\n" << letter.toStdString();
        for (const QString &absent : row.absent)
            EXPECT_FALSE(letter.contains(absent)) << absent.toStdString();
    }
}

TEST_F(AppointmentLetters, PrintsNothingWhenNoAppointmentMatches)
{
    // In turn: a key no row has, an appointment without a doctor, a key with quotes in it that
    // must be compared as one plain value, and a patient who is not in the fixture. The doctor is
    // thus required even when the appointment is asked for by key.
    for (const char *query : {"cetak-suratPerjanjian=1&norec=pj9&pegawai=Rina&view=false",
                              "cetak-suratPerjanjian=1&norec=pj6&pegawai=Rina&view=false",
                              "cetak-suratPerjanjian=1&norec=pj1'+OR+'1'='1&pegawai=Rina&view=false",
                              "cetak-suratPerjanjian-bypasienID=1&id=3&pegawai=Rina&view=false"}) {
        SCOPED_TRACE(query);
        EXPECT_TRUE(print(QByteArray(query)).isEmpty());
    }
    EXPECT_TRUE(previewTexts().isEmpty());
}

TEST_F(AppointmentLetters, PreviewsForAnyViewButTheExactFalse)
{
    // print() empties the printer's folder but leaves the previews, so they pile up over the loop:
    // one after the first request, two after the second. The last text belongs to the request just
    // made. "False" and "FALSE" show that the comparison minds the case.
    int previews = 0;
    for (const char *view : {"False", "FALSE", "true", ""}) {
        SCOPED_TRACE(view);
        EXPECT_TRUE(print(QByteArray("cetak-suratPerjanjian=1&norec=pj1&pegawai=Rina&view=") + view).isEmpty());
        const QStringList shown = previewTexts();
        ASSERT_EQ(shown.size(), ++previews);
        EXPECT_TRUE(oneLine(shown.constLast()).contains(QStringLiteral("No. Perjanjian : PJ-001")));
    }
}
