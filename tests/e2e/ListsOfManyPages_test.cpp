// The cashier's lists that run to several pages in a month of a hospital (the patients in
// care, the administration and stamp-duty revenue): every page counts itself and repeats the
// column headings. Asked for over HTTP and read back from the PDF they leave, word by word.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QSet>

namespace {

// Ninety inpatients in care, each with an administration line (product type 1296) of the
// period; every third with a name of seventy characters that takes two lines of its column.
const char *const ManyPagesFixture = R"(
INSERT INTO departemen_m VALUES (16, 'Instalasi Rawat Inap');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (35, 'Ruang Melati Paviliun Kelas Utama', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO rekanan_m VALUES (7, 'BPJS Kesehatan');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES (1296, 'Administrasi');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (10011571, 'Biaya Administrasi Rawat Inap', 1296);
INSERT INTO pasien_m (id, nocm, namapasien)
  SELECT g, lpad(g::text, 10, '0'),
         CASE WHEN g % 3 = 0 THEN 'Raden Ajeng Kusumawardhani Sri Rahayuningsih Putri Wicaksono Hadiningrat'
              ELSE 'Siti Aminah ' || g END
  FROM generate_series(1, 90) g;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectkelompokpasienlastfk,
                            objectkelasfk, objectrekananfk)
  SELECT 'r' || g, '2403' || lpad(g::text, 8, '0'), g, timestamp '2024-03-01 08:00' + g * interval '5 hours', 35, 1, 1, 7
  FROM generate_series(1, 90) g;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) SELECT 'a' || norec, norec, 35 FROM pasiendaftar_t;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
  SELECT 'l' || g, 'ar' || g, 10011571, timestamp '2024-03-01 09:00' + g * interval '5 hours', 1, 9876543.21
  FROM generate_series(1, 90) g;
)";

struct ListOfManyPages {
    const char *name;
    QByteArray request;
    // Where the PDF is left: a printer's folder, or the preview's when empty.
    QString printerKey;
};

const ListOfManyPages ListsOfManyPages[] = {
    {"patients in care",
     "/printvb/kasir?cetak-lap-pasien-dalam-perawatan=2024-03-01&b=2024-03-31&c=&d=&e=&f=&g=&h=Kasir+Dua&i=false",
     QStringLiteral("LaporanPenerimaan")},
    {"administration and stamp-duty revenue",
     "/printvb/kasir?cetak-laporan-pendapatan-adminmaterai=x&tglAwal=2024-03-01+00:00&tglAkhir=2024-03-31+23:59"
     "&p=Kasir+Dua&d=&l=&r=",
     QString()},
};

class ListsOfManyPagesTest : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ManyPagesFixture));
        usePrinterFolder(QStringLiteral("LaporanPenerimaan"));
        DocumentTest::SetUp();
    }

    QString leftBy(const ListOfManyPages &list) const
    {
        const QString folder = list.printerKey.isEmpty() ? QDir(program.driveRoot()).filePath(QStringLiteral("preview"))
                                                          : printerFolder(list.printerKey);
        const QFileInfoList pdfs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        return pdfs.isEmpty() ? QString() : pdfs.first().filePath();
    }
};

// The heading objects (of the page header) that printed a word on each page, in name order.
QList<QStringList> headingsByPage(const PrintedWords &printed)
{
    QList<QSet<QString>> objects(printed.pages().size());
    for (const PrintedWords::Word &word : printed.words())
        if (word.object.startsWith(QLatin1String("PageHeaderSection1/")))
            objects[word.page].insert(word.object);
    QList<QStringList> pages;
    for (const QSet<QString> &page : objects) {
        QStringList names(page.cbegin(), page.cend());
        names.sort();
        pages << names;
    }
    return pages;
}

} // namespace

TEST_F(ListsOfManyPagesTest, EveryPageCountsItselfAndRepeatsTheColumnHeadings)
{
    for (const ListOfManyPages &list : ListsOfManyPages) {
        SCOPED_TRACE(list.name);
        request(list.request);
        const QString pdf = leftBy(list);
        ASSERT_FALSE(pdf.isEmpty()) << program.output().toStdString();
        const PrintedWords printed = PrintedWords::of(pdf);
        ASSERT_GE(printed.pages().size(), 3);
        EXPECT_TRUE(printed.pagesWithoutTheirCount().isEmpty()) << printed.pagesWithoutTheirCount().join(", ").toStdString();
        const QList<QStringList> headings = headingsByPage(printed);
        EXPECT_GE(headings.first().size(), 9) << "the first page's headings";
        for (int page = 1; page < headings.size(); ++page)
            EXPECT_EQ(headings.at(page), headings.first()) << "the headings of page " << page + 1;
        // Every registration once, whatever page it falls on.
        for (const char *number : {"240300000001", "240300000045", "240300000090"})
            EXPECT_EQ(printed.text().count(QLatin1String(number)), 1) << number;
    }
}
