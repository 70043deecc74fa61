// The service proofs of the registration endpoint, requested over HTTP.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// REG-1 visits the outpatient clinic, then the inpatient ward (with a deposit, a
// discounted procedure with fee components and one without a stored unit price);
// REG-2 is another patient's visit.
const char *const ServiceProofsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (11, 'dr. Ratna'), (12, 'dr. Hendra');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'AHMAD', 1, '1980-05-10'), (2, 'RM-0002', 'SITI', 2, '1990-01-01');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18), (35, 'Ruang Melati', 16);
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO kamar_m VALUES (1, 'Melati 01');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO produk_m VALUES (501, 'Konsultasi Dokter', NULL), (503, 'Pemasangan Infus', NULL), (402611, 'Deposit', NULL);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelompokpasienlastfk, objectkelasfk, objectruanganasalfk) VALUES
  ('pd1', 'REG-1', 1, '2024-03-01 08:00', 35, 11, 1, 1, 31),
  ('pd2', 'REG-2', 2, '2024-03-02 09:00', 31, 11, 1, NULL, 31);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,
                                      objectkamarfk, tglregistrasi) VALUES
  ('apd1', 'pd1', 31, NULL, 11, NULL, '2024-03-01 08:00'),
  ('apd2', 'pd1', 35, 1, NULL, 1, '2024-03-01 10:00'),
  ('apd3', 'pd2', 31, NULL, 11, NULL, '2024-03-02 09:00');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,
                               hargasatuan) VALUES
  ('pp1', 'apd1', 501, '2024-03-01 08:30', 1, 150000, NULL, 150000),
  ('pp4', 'apd2', 402611, '2024-03-01 10:30', 1, 1000000, NULL, 1000000),
  ('pp2', 'apd2', 503, '2024-03-01 11:00', 2, 60000, 10000, 60000),
  ('pp3', 'apd2', 503, '2024-03-01 12:00', 1, 45000, NULL, NULL),
  ('pp5', 'apd3', 501, '2024-03-02 09:30', 1, 175000, NULL, 175000);
INSERT INTO pelayananpasienpetugas_t VALUES ('t1', 'pp1', 11, 4), ('t2', 'pp2', 12, 4);
INSERT INTO pelayananpasiendetail_t VALUES
  ('d1', 'pp2', 94, 50000, 5000, 2), ('d2', 'pp2', 38, 20000, NULL, 2), ('d3', 'pp2', 38, 10000, NULL, 1),
  ('d4', 'pp2', 35, 15000, NULL, 2);
)";

// The printer keys the cases refer to. SetUp gives each a folder of its own, so a proof sent to
// the wrong printer is missing where print() looks for it.
const QString Printers[] = {QStringLiteral("BuktiLayanan"), QStringLiteral("BuktiLayananRuangan"),
                            QStringLiteral("BuktiLayananRuanganPerTindakan")};

// Turns each run of blanks and line breaks into one blank, so an expected text can run across
// columns and lines of the page. The text is taken by value because replace() changes the string
// it is called on.
QString serviceProofsOneSpaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Serves seven request keys on three printers. The lines are chosen in different ways, by
// registration, room, product or a list of row ids, while the fixture stays the same, so the
// differences between the proofs come from the request.
class ServiceProofs : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ServiceProofsFixture));
        for (const QString &key : Printers)
            usePrinterFolder(key);
        DocumentTest::SetUp();
    }

    // The one proof printed on printerKey for the request, blanks made one; "" when
    // nothing was printed. The printer's folder is emptied for the next request.
    QString print(const QString &printerKey, const QByteArray &query)
    {
        // view=false is added here, so a query passed in must not carry its own. Just the
        // beginning of the answer is compared, because this helper is used for several request
        // keys.
        const QByteArray answer = request("/printvb/Pendaftaran?" + query + "&view=false");
        EXPECT_TRUE(answer.startsWith(R"({"Status":")")) << answer.constData();
        const QStringList printed = printedTexts(printerKey);
        // Zero is allowed, as an empty list of ids prints nothing; whether a page was due is for
        // the calling test to decide.
        EXPECT_LE(printed.size(), 1);
        // Several cases in a row use the same printer, so a file left behind would be counted with
        // the next proof.
        QDir folder(printerFolder(printerKey));
        for (const QString &file : folder.entryList(QDir::Files))
            folder.remove(file);
        return printed.isEmpty() ? QString() : serviceProofsOneSpaced(printed.last());
    }
};

} // namespace

TEST_F(ServiceProofs, PrintsTheLinesTotalsAndWordsOfEachRequest)
{
    // Room 35 gives 2 x 60.000 + 45.000 = 165.000; an empty room adds the clinic's 150.000 for
    // 315.000, and ORDERRADIOLOGIapd1 narrows the proof to visit apd1. The line without a stored
    // unit price still prints 45.000. The doctor differs by proof: the room proof names dr.
    // Hendra, recorded for pp2, the per-procedure proof dr. Ratna of the registration. The
    // discount of 10.000 prints as 20.000 on those two and as 10.000 where rows are chosen by id.
    const struct {
        const char *printer, *query;
        QStringList shown, absent;
    } cases[] = {
        {"BuktiLayanan", "cetak-buktilayanan=1&norec=REG-1&p=5",
         {"Poli Dalam Konsultasi Dokter dr. Ratna 150.000", "Ruang Melati Pemasangan Infus 60.000",
          "Pemasangan Infus 45.000", "DEWI LESTARI", "Kamar / Kelas : -"},
         {"Deposit", "SITI", "RUPIAH"}},
        {"BuktiLayananRuangan", "cetak-buktilayanan-ruangan=1&norec=REG-1&p=5&r=35",
         {"Pemasangan Infus dr. Hendra 2 60.000,00 20.000,00 120.000,00", "Pemasangan Infus 1 45.000,00 0,00 45.000,00",
          "TOTAL 3 165.000", "# SERATUS ENAM PULUH LIMA RIBU RUPIAH #", "10-05-1980"},
         {"Konsultasi", "Deposit"}},
        {"BuktiLayananRuangan", "cetak-buktilayanan-ruangan=1&norec=REG-1&p=5&r=",
         {"Konsultasi Dokter dr. Ratna 1 150.000", "TOTAL 4 315.000", "# TIGA RATUS LIMA BELAS RIBU RUPIAH #"},
         {"Deposit"}},
        {"BuktiLayananRuangan", "cetak-buktilayanan-ruangan=1&norec=REG-1&p=5&r=ORDERRADIOLOGIapd1",
         {"Konsultasi Dokter", "TOTAL 1 150.000", "# SERATUS LIMA PULUH RIBU RUPIAH #"},
         {"Pemasangan Infus"}},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayanan-ruangan-pertindakan=1&norec=REG-1&p=5&r=35&t=503",
         {"Pemasangan Infus dr. Ratna 2 60.000,00 20.000,00 120.000,00", "Pemasangan Infus dr. Ratna 1 45.000,00 0,00 45.000,00",
          "TOTAL 165.000", "Kelas I"},
         {"Konsultasi", "Deposit"}},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayanan-ruangan-pertindakan=1&norec=REG-1&p=5&r=&t=",
         {"Konsultasi Dokter", "Pemasangan Infus", "TOTAL 315.000"}, {"Deposit"}},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayanan-norec_apd=1&norec=pp2|pp5&p=5&r=any",
         {"02-03-2024 09:30 Konsultasi Dokter 1 175.000,00 0,00 175.000,00",
          "01-03-2024 11:00 Pemasangan Infus dr. Hendra 2 60.000,00 10.000,00 120.000,00",
          "TOTAL 295.000", "# DUA RATUS SEMBILAN PULUH LIMA RIBU RUPIAH #", "10-05-1980"},
         {"Pemasangan Infus 1 45.000"}},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayanan-jasa-norec_apd=1&norec=pp1|pp2|pp3&p=5&r=",
         {"Konsultasi Dokter dr. Ratna 1 0,00 0,00 01-03-2024", "Pemasangan Infus dr. Hendra 2 50.000,00 5.000,00 100.000,00",
          "Pemasangan Infus - 1 0,00 0,00 TOTAL 100.000,00", "TOTAL 100.000", "# SERATUS RIBU RUPIAH #"},
         {}},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayananBedah-norec_apd=1&norec=pp2|pp4&p=5&r=",
         {"Pemasangan Infus dr. Hendra 2 60.000,00 10.000,00 120.000,00", "Jasa Sarana : Rp. 50.000,00",
          "Jasa Medis : Rp. 30.000,00", "Jasa Umum : Rp. 0,00", "TOTAL 120.000"},
         {"Deposit"}},
    };
    // The fee proofs take their amounts from the components of a line. For pp2 the proof
    // cetak-buktilayanan-jasa-norec_apd shows 2 x 50.000 = 100.000, and pp1 and pp3, which have no
    // components, show 0,00. The proof cetak-buktilayananBedah-norec_apd keeps the line's own
    // 120.000 and lists component amounts without the quantity: 50.000, and 20.000 + 10.000 =
    // 30.000.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.query);
        const QString page = print(QString::fromLatin1(row.printer), QByteArray(row.query));
        // Ends the test at the first empty page, because the checks for absent texts would all
        // pass on an empty string.
        ASSERT_FALSE(page.isEmpty()) << program.output().toStdString();
        for (const QString &text : row.shown)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
        for (const QString &text : row.absent)
            EXPECT_FALSE(page.contains(text)) << text.toStdString();
    }
    // Read after the loop, so that the message is looked for once all the requests above have been
    // made.
    EXPECT_FALSE(program.output().contains(QStringLiteral("Harus karakter angka")));
}

// The ids are separated by bars and matched exactly, without trimming. What does not match a row
// is passed over, and the matching ids beside it still print.
TEST_F(ServiceProofs, TakesEachIdOfTheListAsItStands)
{
    // "pp1|pp2|pp3" adds up to 150.000 + 120.000 + 45.000 = 315.000. In "pp1||+pp2" the empty
    // entry adds nothing and the plus sign keeps the last entry from matching pp2, so the total
    // stays 150.000. "pp4" names a deposit: a page comes out, but with total 0 and no patient
    // data. The empty list is the one case that prints no page.
    const struct {
        const char *list;
        bool printed;
        QStringList shown, absent;
    } cases[] = {
        {"pp1", true, {"Konsultasi Dokter dr. Ratna 1 150.000", "TOTAL 150.000"}, {"Pemasangan Infus", "SITI"}},
        {"pp1|pp2|pp3", true, {"Konsultasi Dokter", "Pemasangan Infus dr. Hendra 2", "Pemasangan Infus 1 45.000", "TOTAL 315.000"}, {}},
        {"pp1||+pp2", true, {"Konsultasi Dokter", "TOTAL 150.000"}, {"Pemasangan Infus"}},
        {"pp4", true, {"TOTAL 0", "- "}, {"Deposit", "10-05-1980"}},
        {"", false, {}, {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.list);
        const QString page = print(QStringLiteral("BuktiLayananRuanganPerTindakan"),
                                   "cetak-buktilayanan-norec_apd=1&norec=" + QByteArray(row.list) + "&p=5&r=");
        // Compares in both directions: a page for the empty list is as much a failure as a missing
        // page for the others.
        EXPECT_EQ(!page.isEmpty(), row.printed) << page.toStdString();
        for (const QString &text : row.shown)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
        for (const QString &text : row.absent)
            EXPECT_FALSE(page.contains(text)) << text.toStdString();
    }
    // The empty list leaves no page to examine, so the reason given in the output is what tells a
    // refusal from a lost print.
    EXPECT_TRUE(program.output().contains(QStringLiteral("no service row was chosen"))) << program.output().toStdString();
}

// Sends the same eighty lines through five request keys and reads the result page by page. It does
// not use print(), which joins the pages into one text and removes the file.
TEST_F(ServiceProofs, EveryLaterPageOfALongProofNamesThePatientAndRepeatsTheHeadings)
{
    // REG-3: eighty lines in the ward, more than one page holds.
    givenRows(QStringLiteral(
        "INSERT INTO pasien_m VALUES (3, 'RM-0003', 'BUDI SANTOSO', 1, '1970-01-01');"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,"
        "                            objectkelompokpasienlastfk, objectkelasfk, objectruanganasalfk) VALUES"
        "  ('pd3', 'REG-3', 3, '2024-03-03 08:00', 35, 11, 1, 1, 31);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,"
        "                                      objectkamarfk, tglregistrasi) VALUES"
        "  ('apd4', 'pd3', 35, 1, NULL, 1, '2024-03-03 08:00');"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,"
        "                               hargasatuan)"
        "  SELECT 'pl' || n, 'apd4', 503, timestamp '2024-03-03 08:00' + n * interval '1 minute', 1, 1000, NULL, 1000"
        "  FROM generate_series(1, 80) n;"));
    // The proofs of lines chosen one by one take the eighty by their ids.
    QByteArrayList lines;
    // Builds the ids pl1 to pl80, the same ones the insert above forms from its number series; the
    // two ranges have to be changed together.
    for (int n = 1; n <= 80; ++n)
        lines << "pl" + QByteArray::number(n);
    const QByteArray chosen = lines.join('|');
    // The queries carry view=false themselves, since print() is not there to add it. The first
    // three choose the lines through the registration, the last two through the list of ids.
    const struct {
        const char *printer;
        QByteArray query;
    } cases[] = {
        {"BuktiLayanan", "cetak-buktilayanan=1&norec=REG-3&p=5&view=false"},
        {"BuktiLayananRuangan", "cetak-buktilayanan-ruangan=1&norec=REG-3&p=5&r=35&view=false"},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayanan-ruangan-pertindakan=1&norec=REG-3&p=5&r=35&t=503&view=false"},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayanan-jasa-norec_apd=1&norec=" + chosen + "&p=5&r=&view=false"},
        {"BuktiLayananRuanganPerTindakan", "cetak-buktilayananBedah-norec_apd=1&norec=" + chosen + "&p=5&r=&view=false"},
    };
    for (const auto &row : cases) {
        // Sixty characters are enough to show the request key; the full query of the last two
        // cases would put all eighty ids into each failure message.
        SCOPED_TRACE(row.query.left(60).toStdString());
        const QString printer = QString::fromLatin1(row.printer);
        // Three of the cases share a printer. With an earlier proof still in the folder, its pages
        // would be added to this one's and the page count checked below would be wrong.
        removePdfs(printerFolder(printer));
        request("/printvb/Pendaftaran?" + row.query);
        const QStringList pages = pagesOf(printedTexts(printer));
        // With a single page the loop would skip all the checks for later pages and pass without
        // having tested them.
        ASSERT_GE(pages.size(), 2);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE(page + 1);
            const QString text = pages.at(page);
            // Pages are counted from 0 here and from 1 on paper. The second number is the count of
            // pages read back, so a lost page fails on every page that remains.
            EXPECT_TRUE(text.contains(QStringLiteral("Halaman %1 dari %2").arg(page + 1).arg(pages.size())))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Layanan"))) << text.toStdString();
            // The page number and the heading are required on the first page too; the repeated
            // patient lines are asked for from the second page on.
            if (page == 0)
                continue;
            EXPECT_TRUE(text.contains(QStringLiteral("No. RM : RM-0003"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Nama Pasien : BUDI SANTOSO")));
            EXPECT_TRUE(text.contains(QStringLiteral("No. Registrasi : REG-3")));
        }
    }
}
