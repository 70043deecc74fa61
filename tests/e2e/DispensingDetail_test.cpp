// The dispensing detail: prescription lines and over-the-counter sale lines of a period in
// order of time, asked for over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Checks one printed report that merges two sources: strukresep_t with its pelayananpasien_t
// lines, and strukpelayanan_t with its strukpelayanandetail_t lines. The tests send their request
// through print(), which insists on exactly one new PDF and returns its text with the whitespace
// collapsed. numbersIn() then reduces that text to the document numbers in reading order, which
// shows at once which rows were listed and in what sequence. Field values and totals are looked up
// as substrings of the same text. The times below are deliberately out of order: RS-0003 at 07:00
// is inserted last but must print first.
const char *const DispensingDetailFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna'), (31, 'Apt. Sari');
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'Laki-laki');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, namaibu) VALUES
  (1, 'RM-001', 'AHMAD', 1, 'HALIMAH'), (2, 'RM-002', 'TANPA JK', NULL, NULL);
INSERT INTO departemen_m (id, namadepartemen) VALUES (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Dalam', 18), (41, 'Depo RJ', NULL);
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REG-001', 1, 1), ('pd2', 'REG-002', 2, 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES ('apd1', 'pd1', 31), ('apd2', 'pd2', 31);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet');
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (1, 'Non Racikan');
INSERT INTO jenisracikan_m (id, jenisracikan) VALUES (1, 'Puyer');
INSERT INTO produk_m (id, namaproduk, kdproduk, objectsatuanstandarfk) VALUES (601, 'Paracetamol', 'OBT-601', 1);
INSERT INTO strukresep_t (norec, tglresep, noresep, penulisresepfk, ruanganfk) VALUES
  ('sr1', '2024-03-01 08:00:05', 'RS-0001', 11, 41), ('sr2', '2024-03-01 12:00', 'RS-0002', 11, 41),
  ('sr3', '2024-03-01 07:00', 'RS-0003', 11, 41);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual, hargadiscount, jasa, strukresepfk,
                               jeniskemasanfk, jenisobatfk) VALUES
  ('pp1', 'apd1', 601, 2, 1000, 100, 500, 'sr1', 1, 1), ('pp2', 'apd2', 601, 1, 1000, NULL, NULL, 'sr2', NULL, NULL);
INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern, objectpegawaipenanggungjawabfk,
                              objectruanganfk, namatempattujuan, tglfaktur) VALUES
  ('sp1', 'OB-0001', 'budi', '2024-03-01 09:00', '-', 31, 41, 'Jl. Pasar 9', '1990-05-01'),
  ('sp2', 'OB-0002', 'ahmad', '2024-03-01 10:00', 'RM-001', 31, 41, NULL, NULL),
  ('sp3', 'OB-0003', 'tanpa intern', '2024-03-01 11:00', NULL, 31, 41, NULL, NULL),
  ('sp4', 'RJ-0004', 'bukan ob', '2024-03-01 11:30', '-', 31, 41, NULL, NULL);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectsatuanstandarfk, objectjeniskemasanfk,
                                    qtyproduk, hargasatuan, hargadiscount, hargatambahan) VALUES
  ('spd1', 'sp1', 601, 1, 1, 3, 1000, NULL, 200), ('spd2', 'sp2', 601, 1, NULL, 1, 1000, 50, NULL),
  ('spd3', 'sp3', 601, 1, 1, 1, 9000, NULL, NULL), ('spd4', 'sp4', 601, 1, 1, 1, 9000, NULL, NULL);
)";

const QString DispensingDetailPrintKey = QStringLiteral("LaporanPenjualanObatPerDokter");

class DispensingDetail : public DocumentTest {
protected:
    void SetUp() override
    {
        // Rows and both printer folders are in place before the base SetUp runs, so keep that call
        // last.
        givenRows(QString::fromUtf8(DispensingDetailFixture));
        usePrinterFolder(DispensingDetailPrintKey);
        // This second folder is set up only so that a document landing in it would be noticed; the
        // first test expects it to stay empty.
        usePrinterFolder(QStringLiteral("LaporanPenjualan"));
        DocumentTest::SetUp();
    }

    // The text of the one document printed for this patient group.
    QString print(const QString &group)
    {
        // The end of the period carries its time, with "+" standing for the space, so that the
        // whole of 1 March is asked for. "Dewi" is the value of the print key itself, and an empty
        // k leaves the patient group open.
        EXPECT_EQ(request("/printvb/farmasi?cetak-DetailPengeluaranObat=Dewi&a=2024-03-01&b=2024-03-01+23:59:59&r=&k="
                          + group.toUtf8() + "&p=&view=false")
                      .toStdString(),
                  R"({"Status":"Cetak Penjualan Obat Per Dokter"})");
        const QStringList printed = printedTexts(DispensingDetailPrintKey);
        // The counter is raised inside the check, so a request that prints nothing and one that
        // prints twice both fail here.
        EXPECT_EQ(printed.size(), ++printedBefore_);
        // The newest text is taken as the last of the list. With an empty list value(-1) gives an
        // empty string instead of reading out of bounds. simplified() turns line breaks and column
        // gaps into single spaces, which the expected texts below rely on.
        return printed.value(printed.size() - 1).simplified();
    }

private:
    // GoogleTest builds a new fixture object for each test, so the count starts again from 0.
    qsizetype printedBefore_ = 0;
};

QStringList numbersIn(const QString &text)
{
    QStringList numbers;
    // RJ is matched although no expected list holds it: were RJ-0004 printed, it would appear in
    // the result and break the comparison. The product code OBT-601 does not match, because the
    // hyphen must follow the two letters directly.
    static const QRegularExpression number(QStringLiteral("\\b(RS|OB|RJ)-\\d{4}\\b"));
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers << match.next().captured();
    return numbers;
}

} // namespace

TEST_F(DispensingDetail, ListsPrescriptionAndSaleLinesInOrderOfTime)
{
    const QString text = print(QString());
    // A prescription without lines once; a sale without internal number or "OB" in none.
    EXPECT_EQ(numbersIn(text), QStringList({"RS-0003", "RS-0001", "OB-0001", "OB-0002", "RS-0002"})) << text.toStdString();
    // Amounts are unit values times quantity: RS-0001 has 2 at 1000 less 100, hence 2.000,00 and
    // 200,00. The total adds quantities 2 + 3 + 1 + 1 = 7, discounts 200 + 50 = 250, and jasa 500
    // with hargatambahan 200 = 700. A sale takes its birth date from tglfaktur.
    const char *const expected[] = {
        "RS-0001 No. RM : RM-001 Nama : AHMAD JK : l Kelompok : Umum No. Reg : REG-001 Ibu : HALIMAH",
        "08:00:05 Alamat :",
        "Petugas : dr. Ratna Depo : Depo RJ Ruangan : Poli Dalam Instalasi : Rawat Jalan",
        "601 OBT-601 Paracetamol Tablet Non Racikan Puyer 2 1.000,00 100,00 2.000,00 200,00 500,00",
        "OB-0001 No. RM : - Nama : BUDI JK : - Kelompok : umum/sendiri No. Reg : - Ibu : -",
        "Lahir : 01/05/1990",
        "601 OBT-601 Paracetamol Tablet - - 1 1.000,00 50,00 1.000,00 50,00 0,00",
        // A patient without a sex row shows "p".
        "RS-0002 No. RM : RM-002 Nama : TANPA JK JK : p Kelompok : BPJS",
        "TOTAL 7 7.000,00 250,00 700,00",
    };
    for (const char *part : expected)
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    // The name sent with the request must appear exactly twice in the document.
    EXPECT_EQ(text.count(QStringLiteral("Dewi")), 2);
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPenjualan")).isEmpty());
}

TEST_F(DispensingDetail, NarrowsThePrescriptionsOnlyToThePatientGroup)
{
    // Group 2 keeps RS-0002, whose registration is in that group. RS-0001 belongs to group 1 and
    // RS-0003 has no lines leading to a registration, so both go, while the sales stay.
    EXPECT_EQ(numbersIn(print(QStringLiteral("2"))), QStringList({"OB-0001", "OB-0002", "RS-0002"}));
}

TEST_F(DispensingDetail, APatientOfTwoAddressesHasEachLineOnceUnderTheFirst)
{
    // Two addresses for patient 1 would multiply lines in a plain join. RS-0001 doubled would
    // alone raise the total quantity from 7 to 9, which the unchanged TOTAL rules out.
    givenRows(QStringLiteral("INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES"
                             " (1, 1, 'Jl. Merdeka 1'), (2, 1, 'Jl. Melati 2');"));
    const QString text = print(QString());
    EXPECT_EQ(numbersIn(text), QStringList({"RS-0003", "RS-0001", "OB-0001", "OB-0002", "RS-0002"})) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Alamat : Jl. Merdeka 1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Jl. Melati 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL 7 7.000,00 250,00 700,00"))) << text.toStdString();
}
