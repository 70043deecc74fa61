// The medicine labels of prescriptions and over-the-counter sales, asked over HTTP as the
// pharmacy's web application asks for them; each label is one page of the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Prescription r1 (Ahmad, two addresses, two queue entries): two medicines and one
// recipe of three ingredients with one usage, one chronic medicine. r2 (Siti, no
// address, no queue entry, empty notes): recipes 1 (two ingredients), 2 (a zero dose)
// and 3 (two usages). r3: its first medicine's usage holds no "x". r4: no lines.
// Sale s1 of registered patient 000101: a medicine, a recipe of two ingredients (one
// with a zero dose) and a line of another packaging kind; s2 of a walk-in buyer.
// Flags are written as '1' and '0', which both a boolean and a number column take.
const char *const Fixture = R"SQL(
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, notelepon) VALUES
 (1, '000101', 'Ahmad Fauzi', '1980-03-02', '0812-1111-2222'),
 (2, '000102', 'Siti Aminah', '1991-12-24', NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Melati 5'), (2, 1, 'Jl. Kenanga 9');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk) VALUES ('p1', '2403050001', 1), ('p2', '2403050002', 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES ('apd1', 'p1'), ('apd2', 'p2');
INSERT INTO produk_m (id, namaproduk, kekuatan) VALUES
 (601, 'Paracetamol 500 mg Tablet', 500), (602, 'Amoxicillin 500 mg Kapsul', 500), (603, 'CTM 4 mg Tablet', 4),
 (604, 'Salbutamol 2 mg Tablet', 2), (605, 'Metformin 500 mg Tablet', 500), (606, 'Antasida Doen Tablet', 200);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Tablet'), (2, 'Kapsul');
INSERT INTO jenisracikan_m (id, jenisracikan) VALUES (1, 'Puyer'), (2, 'Kapsul');
INSERT INTO strukresep_t (norec, pasienfk, noresep, tglresep) VALUES
 ('r1', 'apd1', 'RSP-0001', '2024-03-05 09:00'), ('r2', 'apd2', 'RSP-0002', '2024-03-06 10:00'),
 ('r3', 'apd1', 'RSP-0003', '2024-03-07 11:00'), ('r4', 'apd2', 'RSP-0004', '2024-03-08 12:00');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, strukresepfk, aturanpakai, rke,
  jeniskemasanfk, keteranganpakai, ispagi, issiang, issore, ismalam, satuanviewfk, qtydetailresep, dosis, jenisobatfk)
VALUES
 ('l1', 'apd1', 601, 10, 'r1', '3x1', NULL, 2, 'Sesudah makan', '1', '1', '0', '1', 1, NULL, NULL, NULL),
 ('l2', 'apd1', 602, 12.50, 'r1', '3X1', NULL, 2, NULL, '1', '0', '1', '0', 2, NULL, NULL, NULL),
 ('l3', 'apd1', 603, 1, 'r1', '2x1', 1, 1, NULL, '1', '0', '0', '1', 1, 5, 4, 1),
 ('l4', 'apd1', 604, 1, 'r1', '2x1', 1, 1, NULL, '1', '0', '0', '1', 1, 5, 2, 1),
 ('l5', 'apd1', 601, 1, 'r1', '2x1', 1, 1, NULL, '1', '0', '0', '1', 1, 5, 500, 1),
 ('l6', 'apd2', 603, 1, 'r2', '3x1', 1, 1, '', '0', '1', '0', '0', 1, 2, 4, 1),
 ('l7', 'apd2', 604, 1, 'r2', '3x1', 1, 1, '', '0', '1', '0', '0', 1, 4, 4, 1),
 ('l8', 'apd2', 601, 1, 'r2', '1x1', 2, 1, NULL, '0', '0', '0', '1', 1, 1, 0, 2),
 ('l9', 'apd2', 603, 1, 'r2', '2x1', 3, 1, NULL, '1', '0', '0', '0', 1, 4, 4, 1),
 ('l10', 'apd2', 604, 1, 'r2', '1x1', 3, 1, NULL, '1', '0', '0', '0', 1, 2, 2, 1),
 ('l11', 'apd1', 606, 1, 'r3', 'bila perlu', NULL, 2, NULL, '0', '0', '0', '0', 1, NULL, NULL, NULL),
 ('l12', 'apd1', 603, 1, 'r3', '1x1', NULL, 2, NULL, '0', '0', '0', '1', 1, NULL, NULL, NULL);
INSERT INTO pelayananpasienobatkronis_t (norec, noregistrasifk, produkfk, strukresepfk, aturanpakai, rke, jeniskemasanfk)
VALUES ('k1', 'apd1', 605, 'r1', '1x1', NULL, 2);
INSERT INTO antrianapotik_t (norec, noresep, jenis, noantri, tglresep) VALUES
 ('q1', 'RSP-0001', 'A', 7, '2024-03-05 09:10'), ('q2', 'RSP-0001', 'B', 12, '2024-03-05 09:40');
INSERT INTO strukpelayanan_t (norec, nostruk, namapasien_klien, tglstruk, nostruk_intern) VALUES
 ('s1', 'OB-0001', 'Budi Santoso', '2024-03-05 10:00', '000101'),
 ('s2', 'OB-0002', 'Pembeli Umum', '2024-03-05 10:30', NULL);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, aturanpakai, resepke, objectjeniskemasanfk,
  ispagi, issiang, issore, ismalam, qtyproduk, qtydetailresep, dosis, objectsatuanstandarfk)
VALUES
 ('d1', 's1', 601, '3x1', NULL, 2, '0', '1', '1', '0', 10, NULL, NULL, 1),
 ('d2', 's1', 603, '2x1', 1, 1, '1', '0', '0', '1', 1, 5, 4, 1),
 ('d3', 's1', 604, '2x1', 1, 1, '1', '0', '0', '1', 1, 5, 0, 1),
 ('d4', 's1', 602, '1x1', NULL, 3, '1', '1', '1', '1', 1, NULL, NULL, 2),
 ('d5', 's2', 602, '3x1', NULL, 2, '1', '0', '0', '0', 6, NULL, NULL, 2);
)SQL";

const QByteArray Answer = R"({"Status":"Cetak Label Farmasi"})";
const QString Printer = QStringLiteral("LabelFarmasi");

class MedicineLabels : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromLatin1(Fixture));
        usePrinterFolder(Printer);
        DocumentTest::SetUp();
    }

    // The labels one request printed, each page on one line; the answer is checked too.
    QStringList labels(const QByteArray &target)
    {
        const QDir printed(printerFolder(Printer));
        for (const QString &file : printed.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(printed.filePath(file));
        EXPECT_EQ(request("/printvb/farmasi?" + target), Answer) << target.constData();
        QStringList pages;
        for (const QString &text : printedTexts(Printer))
            for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts))
                if (!page.trimmed().isEmpty())
                    pages << oneLine(page);
        return pages;
    }

    // Each label holds its own entry's texts, in order.
    static void expectEntries(const QStringList &pages, const QList<QStringList> &entries)
    {
        ASSERT_EQ(pages.size(), entries.size()) << pages.join(u'\n').toStdString();
        for (qsizetype i = 0; i < pages.size(); ++i)
            for (const QString &text : entries.at(i))
                EXPECT_TRUE(pages.at(i).contains(text)) << "label " << i + 1 << " lacks \"" << text.toStdString()
                                                        << "\": " << pages.at(i).toStdString();
    }

    // The program wrote what it was asked for; say what it said otherwise.
    std::string output() { return program.output().toStdString(); }
};

} // namespace

TEST_F(MedicineLabels, EachMemberPrintsOneLabelPerEntryOfItsPrescription)
{
    const QStringList amoxicillin{"RSP-0001", "Ahmad Fauzi", "000101", "02-03-1980", "05-03-2024", "Jl. Melati 5",
                                  "0812-1111-2222", "Amoxicillin 500 mg Kapsul", "3X1"};
    const QStringList paracetamol{"RSP-0001", "Paracetamol 500 mg Tablet", "3x1"};
    const QStringList recipe{"RSP-0001", "Racikan", "2x1"};
    const QStringList chronic{"RSP-0001/23", "Ahmad Fauzi", "Metformin 500 mg Tablet", "1x1"};
    const QStringList r2{"RSP-0002", "Siti Aminah", "000102", "Racikan"};
    const struct {
        QByteArray target;
        QList<QStringList> entries;
    } cases[] = {
        {"cetak-LabelFarmasi=r1&view=false", {amoxicillin, paracetamol, recipe}},
        {"cetak-LabelFarmasi=r2&view=false",
         {r2 + QStringList{"Alamat : -", "3x1"}, r2 + QStringList{"1x1"}, r2 + QStringList{"1x1"}, r2 + QStringList{"2x1"}}},
        {"cetak-LabelFarmasiCeklis=r1&ProdukFk=&view=false&user=Dewi", {amoxicillin, paracetamol, recipe}},
        {"cetak-LabelFarmasiCeklis=r1&ProdukFk=,601&view=false&user=Dewi", {paracetamol, recipe}},
        {"cetak-LabelFarmasiCeklis=r1&ProdukFk=;'602',+'605'+&view=false&user=Dewi", {amoxicillin}},
        {"cetak-LabelFarmasi-ok=r1&view=false", {chronic}},
        {"cetak-LabelFarmasiCeklis-Ok=r1&ProdukFk=,605&view=false&user=Dewi", {chronic}},
        {"cetak-LabelFarmasiCeklis-Ok=r1&ProdukFk=,601&view=false&user=Dewi", {{}}},
        {"cetak-LabelFarmasi-ok=r2&view=false", {{}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.constData());
        const QStringList pages = labels(c.target);
        expectEntries(pages, c.entries);
        const QString all = pages.join(u' ');
        if (!c.target.contains("-ok") && !c.target.contains("-Ok"))
            EXPECT_FALSE(all.contains(QStringLiteral("Metformin")));
        // The patient's second address is never a label of its own.
        EXPECT_FALSE(all.contains(QStringLiteral("Kenanga")));
    }
}

TEST_F(MedicineLabels, SmallAndTelemedicineLabelsShowQuantityDoseLineAndSlots)
{
    // The newest queue entry of RSP-0001 stands for its number; Siti's has none.
    const QStringList patient1{"B-12", "05-03-2024", "Ahmad Fauzi", "000101", "02-03-1980", "Jl. Melati 5"};
    const QStringList patient2{"RSP-0002", "06-03-2024", "Siti Aminah", "000102", "24-12-1991"};
    const QList<QStringList> r1{
        patient1 + QStringList{"Amoxicillin 500 mg Kapsul (12.5)", "3 x Sehari 1 Kapsul", "Pagi", "Sore",
                               "Semoga Lekas Sembuh"},
        patient1 + QStringList{"Paracetamol 500 mg Tablet (10)", "3 x Sehari 1 Tablet", "Pagi", "Siang", "Malam",
                               "Sesudah makan"},
        patient1 + QStringList{"Racikan (5)", "2 x Sehari 1 Puyer", "Pagi", "Malam"},
    };
    const QList<QStringList> r2{
        patient2 + QStringList{"Racikan (2)", "3 x Sehari 1 Puyer", "Siang", "Semoga Lekas Sembuh"},
        patient2 + QStringList{"Racikan ()", "1 x Sehari 1 Kapsul", "Malam"},
        patient2 + QStringList{"Racikan (2)", "1 x Sehari 1 Puyer", "Pagi"},
        patient2 + QStringList{"Racikan (4)", "2 x Sehari 1 Puyer", "Pagi"},
    };
    // The checklist shows the prescription's own number, its quantity and no note.
    const QStringList checklist{"RSP-0001", "Paracetamol 500 mg Tablet (10)", "3 x Sehari 1 Tablet", "10"};
    const struct {
        QByteArray target;
        QList<QStringList> entries;
    } cases[] = {
        {"cetak-LabelFarmasiKecil=r1&view=false", r1},
        {"cetak-LabelFarmasiTelemedis=r1&view=false", r1},
        {"cetak-LabelFarmasiKecil=r2&view=false", r2},
        {"cetak-LabelFarmasiKecil-ceklis=r1&ProdukFk=,601&view=false&user=Dewi",
         {checklist, {"RSP-0001", "Racikan (5)", "2 x Sehari 1 Puyer"}}},
        // A first line without "x" has an empty dose line; every label still prints.
        {"cetak-LabelFarmasiKecil=r3&view=false",
         {{"RSP-0003", "Antasida Doen Tablet (1)", "bila perlu"}, {"CTM 4 mg Tablet (1)", "1 x Sehari 1 Tablet"}}},
        {"cetak-LabelFarmasiKecil=r4&view=false", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.constData());
        expectEntries(labels(c.target), c.entries);
    }
    const QStringList telemedicine = labels("cetak-LabelFarmasiTelemedis=r1&view=false");
    const QStringList small = labels("cetak-LabelFarmasiKecil=r1&view=false");
    ASSERT_FALSE(small.isEmpty());
    EXPECT_TRUE(telemedicine.first().contains(QStringLiteral("TELEMEDISIN")));
    EXPECT_FALSE(small.first().contains(QStringLiteral("TELEMEDISIN")));
    EXPECT_FALSE(labels("cetak-LabelFarmasiKecil=r3&view=false").first().contains(QStringLiteral("Sehari")));
    // Only the checklist label shows the quantity on a line of its own.
    EXPECT_TRUE(labels("cetak-LabelFarmasiKecil-ceklis=r1&ProdukFk=,601&view=false&user=Dewi")
                    .first()
                    .contains(QStringLiteral("Jml : 10 Tablet")));
    EXPECT_FALSE(small.at(1).contains(QStringLiteral("Jml : 10")));
}

TEST_F(MedicineLabels, OverTheCounterSalesPrintOnBothLayouts)
{
    const QStringList sale{"OB-0001", "05-03-2024", "Budi Santoso", "02-03-1980"};
    expectEntries(labels("cetak-LabelFarmasiOB=s1&view=false"),
                  {sale + QStringList{"Paracetamol 500 mg Tablet"}, sale + QStringList{"CTM 4 mg Tablet"},
                   sale + QStringList{"Salbutamol 2 mg Tablet"}});
    const QStringList small = labels("cetak-LabelFarmasiOBKecil=s1&view=false");
    expectEntries(small, {sale + QStringList{"000101", "Paracetamol 500 mg Tablet", "3 x Sehari 1 Tablet", "Jml : 10"},
                          sale + QStringList{"rke-1 Racikan", "2 x Sehari 1 Tablet", "Jml : 5 Tablet"},
                          sale + QStringList{"rke-1 Racikan", "Jml : Tablet"}});
    // Morning and noon print nothing when not taken then, afternoon and night "-".
    ASSERT_EQ(small.size(), 3);
    EXPECT_FALSE(small.first().contains(QStringLiteral("Pagi")));
    EXPECT_TRUE(small.first().contains(QStringLiteral("Siang Sore -"))) << small.first().toStdString();

    const QStringList walkIn = labels("cetak-LabelFarmasiOB=s2&view=false");
    expectEntries(walkIn, {{"OB-0002", "Pembeli Umum", "Amoxicillin 500 mg Kapsul"}});
    EXPECT_FALSE(walkIn.first().contains(QStringLiteral("1980")));
}

TEST_F(MedicineLabels, LabelsPrintWhateverViewHoldsAndNeverPreview)
{
    for (const QByteArray &view : {QByteArray("false"), QByteArray("true"), QByteArray("")}) {
        for (const QByteArray &key : {QByteArray("cetak-LabelFarmasi=r1"), QByteArray("cetak-LabelFarmasiKecil=r1"),
                                      QByteArray("cetak-LabelFarmasiOB=s1")}) {
            SCOPED_TRACE((key + "&view=" + view).constData());
            EXPECT_EQ(labels(key + "&view=" + view).size(), 3);
        }
        EXPECT_EQ(labels("cetak-LabelFarmasiCeklis=r1&ProdukFk=,602&view=" + view + "&user=Dewi").size(), 1);
    }
    EXPECT_TRUE(previewTexts().isEmpty());
}

TEST_F(MedicineLabels, NothingPrintsWithoutARecordNumberOrWithAMalformedProductList)
{
    const QByteArray targets[] = {
        "cetak-LabelFarmasi=&view=false",
        "cetak-LabelFarmasiKecil=&view=false",
        "cetak-LabelFarmasiTelemedis=&view=false",
        "cetak-LabelFarmasiOB=&view=false",
        "cetak-LabelFarmasiOBKecil=&view=false",
        "cetak-LabelFarmasiCeklis=r1&ProdukFk=,&view=false&user=Dewi",
        "cetak-LabelFarmasiCeklis=r1&ProdukFk=x&view=false&user=Dewi",
        "cetak-LabelFarmasiKecil-ceklis=r1&ProdukFk=,601)+OR+(1=1&view=false&user=Dewi",
    };
    for (const QByteArray &target : targets) {
        SCOPED_TRACE(target.constData());
        EXPECT_TRUE(labels(target).isEmpty());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.output().contains(QStringLiteral("no prescription record number")); },
                                5000))
        << output();
    EXPECT_TRUE(program.output().contains(QStringLiteral("no sale record number"))) << output();
    EXPECT_TRUE(program.output().contains(QStringLiteral("is not a product id"))) << output();
}

TEST_F(MedicineLabels, AMissingOrUnknownPrinterPrintsNothingAndSaysSo)
{
    for (const QString &printer : {QString(), QStringLiteral("NoSuchLabelPrinter")}) {
        setPrinterName(Printer, printer);
        for (const QByteArray &target :
             {QByteArray("cetak-LabelFarmasi=r1&view=false"),
              QByteArray("cetak-LabelFarmasiKecil-ceklis=r1&ProdukFk=&view=false&user=Dewi")}) {
            SCOPED_TRACE(target.constData());
            EXPECT_EQ(request("/printvb/farmasi?" + target), Answer);
        }
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return program.output().count(QStringLiteral("printer key LabelFarmasi")) >= 4; }, 5000))
        << output();
    EXPECT_TRUE(program.output().contains(QStringLiteral("NoSuchLabelPrinter"))) << output();
    EXPECT_TRUE(previewTexts().isEmpty());
}
