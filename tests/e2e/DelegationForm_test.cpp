// The medication delegation form of a registration, asked over HTTP as the pharmacy's web
// application asks for it and read back from the printed or previewed PDF.
#include "tests/support/DocumentTest.h"

#include <QDir>

namespace {

const QByteArray DelegationFormAnswer = R"({"Status":"Delegasi Pemberian Obat","by":"tbo@norwik"})";
const QString DelegationFormPrinter = QStringLiteral("FRM-DelegasiPemberianObat");

class DelegationForm : public DocumentTest {
protected:
    void SetUp() override
    {
        // Registration 2403050001 of Ahmad: five lines of one form, entered out of the order
        // they were given in, with every set of time-of-day flags the test reads; the last
        // has no route, pharmacy employee or nurse. 2403060002: Siti, whose sex is not recorded.
        givenRows(QStringLiteral(
            "INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L');"
            "INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Wulandari, Sp.PD'), (21, 'Dewi Lestari'),"
            " (22, 'Budi Santoso');"
            "INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES"
            " (1, '000101', 'Ahmad Fauzi', '1980-03-02', 1), (2, '000102', 'Siti Aminah', '1991-12-24', NULL);"
            "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectpegawaifk) VALUES"
            " ('p1', '2403050001', 1, 11), ('p2', '2403060002', 2, NULL);"
            "INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Paracetamol'), (602, 'Amoxicillin'), (603, 'Ceftriaxone'),"
            " (604, 'Omeprazole'), (605, 'Ondansetron'), (606, 'Vitamin C');"
            "INSERT INTO routefarmasi (id, name) VALUES (1, 'Oral'), (2, 'Intravena');"
            "INSERT INTO formulirobat_t (norec, norec_pd, alergi) VALUES ('fo1', 'p1', 'Ibuprofen'), ('fo2', 'p2', NULL);"
            "INSERT INTO formulirobatdetail_t (norec, formulirobatfk, produkfk, dosis, routefk, tglpelayanan,"
            " pegawaifarmasifk, perawatfk, ispagi, issiang, issore, ismalam) VALUES"
            " ('d5', 'fo1', 605, '4 mg', NULL, '2024-03-05 10:00', NULL, NULL, NULL, NULL, NULL, NULL),"
            " ('d1', 'fo1', 601, '3 x 500 mg', 1, '2024-03-05 08:00', 21, 22, 1, 0, 0, 1),"
            " ('d4', 'fo1', 604, '1 x 40 mg', 2, '2024-03-05 09:00', 21, 22, 0, 0, 0, 0),"
            " ('d2', 'fo1', 602, '3 x 500 mg', 1, '2024-03-05 07:00', 21, 22, 0, 1, 1, 0),"
            " ('d3', 'fo1', 603, '2 x 1 g', 2, '2024-03-05 08:00', 21, 22, 1, 1, 1, 1),"
            " ('d6', 'fo2', 606, '1 x 500 mg', 1, '2024-03-06 08:00', 21, 22, 1, 0, 0, 0);"));
        usePrinterFolder(DelegationFormPrinter);
        DocumentTest::SetUp();
    }

    // The text lines of what one request printed (or previewed).
    QStringList ask(const QByteArray &target, bool preview = false)
    {
        removePdfs(printerFolder(DelegationFormPrinter));
        removePdfs(QDir(program.driveRoot()).filePath(QStringLiteral("preview")));
        EXPECT_EQ(request("/printvb/farmasi?" + target), DelegationFormAnswer) << target.constData();
        const QStringList texts = preview ? previewTexts() : printedTexts(DelegationFormPrinter);
        EXPECT_TRUE((preview ? printedTexts(DelegationFormPrinter) : previewTexts()).isEmpty());
        return texts.isEmpty() ? QStringList() : linesOf(texts.join(u'\n'));
    }
};

} // namespace

TEST_F(DelegationForm, EveryLineShowsItsMarksByTheTimeItWasGiven)
{
    const QStringList lines = ask("cetak-formulir-delegasi-pemberi-obat=1&noregis=2403050001&view=false");
    const QString all = lines.join(u'\n');
    for (const char *text : {"FORMULIR PENDELEGASIAN PEMBERIAN OBAT", "000101", "Ahmad Fauzi", "Laki-laki",
                             "02-03-1980", "dr. Ratna Wulandari, Sp.PD", "Ibuprofen"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(text))) << text << ": " << all.toStdString();
    // Each medicine's line ends with the nurse and the marks of the flags set.
    const struct {
        const char *medicine;
        const char *ending;
    } rows[] = {
        {"Amoxicillin", "Budi Santoso S SR"},   // 07:00
        {"Paracetamol", "Budi Santoso P M"},    // 08:00, d1
        {"Ceftriaxone", "Budi Santoso P S SR M"}, // 08:00, d3
        {"Omeprazole", "Budi Santoso"},         // 09:00
        {"Ondansetron", "4 mg"},                // 10:00: no route, employee, nurse or marks
    };
    qsizetype previous = -1;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.medicine);
        const QString line = lineWith(lines, {QString::fromLatin1(row.medicine)});
        ASSERT_FALSE(line.isEmpty()) << all.toStdString();
        EXPECT_TRUE(line.startsWith(QStringLiteral("05-03-2024 "))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString::fromLatin1(row.ending))) << line.toStdString();
        const qsizetype at = lines.indexOf(line);
        EXPECT_GT(at, previous) << "lines come by the time they were given";
        previous = at;
    }
    EXPECT_FALSE(all.contains(QStringLiteral("Vitamin C")));
    EXPECT_FALSE(all.contains(QStringLiteral("07:00"))) << "the time is not printed";
}

TEST_F(DelegationForm, ASexlessPatientAnEmptyNumberAndBarePairs)
{
    const QString siti = ask("cetak-formulir-delegasi-pemberi-obat=1&noregis=2403060002&view=true", true).join(u'\n');
    EXPECT_TRUE(siti.contains(QStringLiteral("Siti Aminah"))) << siti.toStdString();
    EXPECT_TRUE(siti.contains(QStringLiteral("Vitamin C"))) << siti.toStdString();

    // An empty registration number prints the form without rows.
    const QString empty = ask("cetak-formulir-delegasi-pemberi-obat=1&noregis=&view=false").join(u'\n');
    EXPECT_TRUE(empty.contains(QStringLiteral("FORMULIR PENDELEGASIAN PEMBERIAN OBAT"))) << empty.toStdString();
    for (const char *text : {"Ahmad", "Siti", "Paracetamol", "Vitamin C"})
        EXPECT_FALSE(empty.contains(QString::fromLatin1(text))) << text;

    // Pairs without "=" carry no values: nothing is printed, the key is still answered.
    for (const char *target : {"cetak-formulir-delegasi-pemberi-obat&2403050001&false",
                               "cetak-formulir-delegasi-pemberi-obat=1&2403050001&false"}) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(ask(target).isEmpty());
    }
}

TEST_F(DelegationForm, TheAllergiesOfEveryFormOfTheRegistrationPrintEachOnce)
{
    // Two more forms of Ahmad's registration, given after the first's lines: one with an
    // allergy of its own, one repeating the first's.
    givenRows(QStringLiteral(
        "INSERT INTO formulirobat_t (norec, norec_pd, alergi) VALUES ('fo3', 'p1', 'Amoxicillin'), ('fo4', 'p1', 'Ibuprofen');"
        "INSERT INTO formulirobatdetail_t (norec, formulirobatfk, produkfk, dosis, routefk, tglpelayanan,"
        " pegawaifarmasifk, perawatfk, ispagi, issiang, issore, ismalam) VALUES"
        " ('d7', 'fo3', 602, '3 x 500 mg', 1, '2024-03-05 13:00', 21, 22, 0, 1, 0, 0),"
        " ('d8', 'fo4', 601, '3 x 500 mg', 1, '2024-03-05 14:00', 21, 22, 1, 0, 0, 0);"));
    const QString all = ask("cetak-formulir-delegasi-pemberi-obat=1&noregis=2403050001&view=false").join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Alergi : Amoxicillin, Ibuprofen"))) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("Ibuprofen")), 1) << all.toStdString();
    EXPECT_EQ(all.count(QStringLiteral("Amoxicillin")), 3) << all.toStdString();
}
