// The proof of a service order of the registration endpoint, on the room service-proof
// layout, requested over HTTP and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QDir>

namespace {

// OR-1 orders two laboratory services, the deposit and a product that is not in the
// product list; OR-2 is an order of a patient without a birth date whose registration
// has no payer and no class; OR-3 holds only a deposit line; OR-4 a line with cents. AHMAD
// has two addresses.
const char *const ServiceOrderProofFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (11, 'dr. Ratna'), (12, 'dr. Hendra');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m VALUES (1, 'RM-0001', 'AHMAD', 1, '1980-05-10'), (2, 'RM-0002', 'SITI', 2, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Merdeka 12'), (2, 1, 'Jl. Kenanga 9');
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan'), (27, 'Laboratorium');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18), (34, 'Lab Klinik', 27);
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO rekanan_m VALUES (1, 'BPJS Kesehatan');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO produk_m VALUES (505, 'Darah Lengkap', NULL), (506, 'Gula Darah', NULL), (402611, 'Deposit', NULL);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,
                            objectkelompokpasienlastfk, objectkelasfk, objectrekananfk) VALUES
  ('pd1', 'REG-1', 1, '2024-03-01 08:00', 31, 11, 1, 1, 1),
  ('pd2', 'REG-2', 2, '2024-03-02 09:00', 31, 11, 1, NULL, NULL);
INSERT INTO strukorder_t VALUES
  ('so1', 'OR-1', 'pd1', '2024-03-01 08:30', 31, 34, 12),
  ('so2', 'OR-2', 'pd2', '2024-03-02 09:30', 31, 34, 12),
  ('so3', 'OR-3', 'pd1', '2024-03-01 10:00', 31, 34, 12),
  ('so4', 'OR-4', 'pd2', '2024-03-02 11:00', 31, 34, 12);
INSERT INTO orderpelayanan_t VALUES
  ('op1', 'so1', 506, 2, 30000, 5000, '2024-03-01 08:32'),
  ('op2', 'so1', 505, 1, 85000, NULL, '2024-03-01 08:31'),
  ('op3', 'so1', 402611, 1, 1000000, NULL, '2024-03-01 08:33'),
  ('op4', 'so1', 999, 1, 50000, NULL, '2024-03-01 08:34'),
  ('op5', 'so2', 505, 1, NULL, NULL, '2024-03-02 09:31'),
  ('op6', 'so3', 402611, 1, 500000, NULL, '2024-03-01 10:01'),
  ('op7', 'so4', 506, 3, 1000.50, 0.50, '2024-03-02 11:01');
)";

// Asks for proofs by order number and hands back their text. Every request prints into the same
// folder, so print() empties it after reading, and the cases of the test stay independent of each
// other.
class ServiceOrderProof : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ServiceOrderProofFixture));
        usePrinterFolder(QStringLiteral("BuktiLayananRuangan"));
        DocumentTest::SetUp();
    }

    // Appends the values to the query, checks the answer, and returns the printed proof as one
    // line of text, or an empty string when nothing was printed.
    QString print(const QByteArray &values)
    {
        const QByteArray answer = request("/printvb/Pendaftaran?cetak-buktilayanan-order-penunjang=1&" + values);
        // The same status is expected for an order that exists and for one that does not.
        EXPECT_EQ(answer.toStdString(), R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})");
        const QStringList printed = printedTexts(QStringLiteral("BuktiLayananRuangan"));
        // EXPECT rather than ASSERT: googletest's fatal assertions return without a value and so
        // do not compile in a function that returns a QString. A wrong count is reported and the
        // folder is still emptied.
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        QDir folder(printerFolder(QStringLiteral("BuktiLayananRuangan")));
        // A file left here would be counted with the next request's proof.
        for (const QString &file : folder.entryList(QDir::Files))
            folder.remove(file);
        // constFirst() must not be called on an empty list, hence the check.
        return printed.isEmpty() ? QString() : oneLine(printed.constFirst());
    }
};

} // namespace

TEST_F(ServiceOrderProof, ListsTheOrderedServicesWithoutTheDeposit)
{
    // In OR-1 the line of 2 at 30.000 shows the discount of 5.000 per unit as 10.000 and the
    // amount as 60.000, before discount; with 85.000 this makes 145.000, and TOTAL 3 adds the
    // quantities 1 and 2. The unlisted product's 50.000 is not counted. In OR-2 a NULL price
    // prints as 0,00 and the unknown employee 99 as a dash. OR-3, with its deposit alone, prints a
    // form without even the patient. In OR-4 3 x 1.000,50 gives 3.001,50. The quote and dashes in
    // OR-1'-- are part of the number asked for, which no order has.
    const struct {
        const char *values;
        QStringList shown, absent;
    } cases[] = {
        {"norec=OR-1&pegawai=5&view=false",
         {"REG-1", "AHMAD", "10-05-1980", "Ruangan Periksa : Lab Klinik", "Ruangan Akhir : Poli Dalam",
          "Penjamin : BPJS Kesehatan", "Kelas I", "DPJP : dr. Ratna", "Jl. Merdeka 12",
          "Darah Lengkap dr. Hendra 1 85.000,00 0,00 85.000,00",
          "Gula Darah dr. Hendra 2 30.000,00 10.000,00 60.000,00", "TOTAL 3 145.000,00", "# SERATUS EMPAT PULUH LIMA RIBU RUPIAH #", "DEWI LESTARI"},
         {"Deposit", "1.000.000", "50.000", "Jl. Kenanga 9"}},
        {"norec=OR-2&pegawai=99&view=false",
         {"SITI", "Tgl. Lahir : -", "Penjamin : -", "Kamar / Kelas : - -", "Darah Lengkap dr. Hendra 1 0,00 0,00 0,00",
          "Dicetak oleh : -"},
         {}},
        {"norec=OR-3&pegawai=5&view=false", {"Tgl. Lahir : -", "TOTAL"}, {"Deposit", "500.000", "AHMAD"}},
        // Cents print on the line, in the total and in the words alike.
        {"norec=OR-4&pegawai=5&view=false",
         {"Gula Darah dr. Hendra 3 1.000,50 1,50 3.001,50", "TOTAL 3 3.001,50",
          "# TIGA RIBU SATU KOMA LIMA PULUH RUPIAH #"},
         {"1.001", "3.002"}},
        {"norec=OR-1'--&pegawai=5&view=false", {"Tgl. Lahir : -"}, {"AHMAD", "Darah Lengkap"}},
    };
    for (const auto &row : cases) {
        // Names the failing case by its query values, since the expectations below are shared by
        // all of them.
        SCOPED_TRACE(row.values);
        const QString proof = print(QByteArray(row.values));
        for (const QString &shown : row.shown)
            EXPECT_TRUE(proof.contains(shown)) << shown.toStdString() << "\n" << proof.toStdString();
        // An empty proof would satisfy these checks, but print() has already reported it through
        // its count.
        for (const QString &absent : row.absent)
            EXPECT_FALSE(proof.contains(absent)) << absent.toStdString();
    }
}
