// The meal labels of diet orders, asked over HTTP as the nutrition unit's web application
// asks for them, read back from the printed or previewed PDFs one label a page.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// Sends lists of diet orders to the nutrition endpoint and reads the labels back from the PDFs.
// labels() is the path the tests share: it empties both output folders, sends the request, then
// splits the text of the PDFs into pages, one label a page. patients() reduces the labels to a
// letter for each, so that order and repetition can be compared as short lists.
const QByteArray MealLabelsAnswer = R"({"Status":"Cetak Label Gizi","by":"tbo@norwik"})";
const QString MealLabelsPrinter = QStringLiteral("LabelGizi");

// Orders g1 to g7, one per meal kind, and g8 whose record number holds a quote and a
// semicolon. Patient 1 has orders g1 to g6, patient 2 the others.
const char *const MealLabelsFixture = R"SQL(
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir) VALUES
    (1, '00077001', 'ANDI PRATAMA', '1975-08-09'), (2, '00077002', 'BUNGA LESTARI', '2019-01-31');
INSERT INTO ruangan_m (id, namaruangan) VALUES (5, 'Ruang Anggrek'), (6, 'Ruang Mawar');
INSERT INTO kelas_m (id, namakelas) VALUES (2, 'Kelas II');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi) VALUES
    ('pd1', '2412010001', 1, '2024-12-01 08:00'), ('pd2', '2412010002', 2, '2024-12-01 09:00');
INSERT INTO strukorder_t (norec, noorder, tglpelayananawal) VALUES ('so1', 'GZ1', '2024-12-03 06:00');
INSERT INTO jeniswaktu_m VALUES (1, 'Pagi'), (2, 'SIANG'), (3, 'Sore'), (4, 'Snack Pagi'), (5, 'snack sore'),
    (6, 'Malam');
INSERT INTO jenisdiet_m VALUES (1, 'Nasi Biasa'), (2, 'Diet DM');
INSERT INTO kategorydiet_m VALUES (1, 'Dewasa'), (2, 'Anak');
INSERT INTO orderpelayanan_t (norec, noregistrasifk, objectruanganfk, nocmfk, strukorderfk, objectjeniswaktufk,
                              objectjenisdietfk, objectkategorydietfk, objectkelasfk, keteranganlainnya) VALUES
    ('g1', 'pd1', 5, 1, 'so1', 1, 1, 1, 2, NULL),
    ('g2', 'pd1', 5, 1, 'so1', 2, 2, 1, 2, 'Tanpa gula'),
    ('g3', 'pd1', 5, 1, 'so1', 3, 1, 1, 2, NULL),
    ('g4', 'pd1', 5, 1, 'so1', 4, 1, 1, 2, NULL),
    ('g5', 'pd1', 5, 1, 'so1', 5, 1, 1, 2, NULL),
    ('g6', 'pd1', 5, 1, 'so1', 6, 1, 1, 2, NULL),
    ('g7', 'pd2', 6, 2, 'so1', 1, 2, 2, NULL, 'Lunak'),
    ('g''8;', 'pd2', 6, 2, 'so1', 3, 1, 2, NULL, NULL);
)SQL";

class MealLabels : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(MealLabelsFixture));
        usePrinterFolder(MealLabelsPrinter);
        DocumentTest::SetUp();
    }

    // Deletes only the PDFs. A folder that does not exist lists no files, so it needs no check.
    static void clear(const QString &folder)
    {
        const QDir printed(folder);
        for (const QString &file : printed.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(printed.filePath(file));
    }

    // The labels a request printed (or previewed), each on one line, and how many jobs held them.
    QStringList labels(const QByteArray &orders, const QByteArray &view, const QByteArray &qty, bool preview = false,
                       qsizetype *jobs = nullptr)
    {
        // Both folders are emptied, whichever one is read afterwards, so a test may then check
        // that the other one stayed empty for this same request.
        clear(printerFolder(MealLabelsPrinter));
        clear(QDir(program.driveRoot()).filePath(QStringLiteral("preview")));
        EXPECT_EQ(request("/printvb/gizi?cetak-label-gizi=" + orders + "&view=" + view + "&qty=" + qty), MealLabelsAnswer);
        // The preview argument only chooses where to look; what the program does is decided by
        // view. The two have to be passed so that they agree.
        const QStringList texts = preview ? previewTexts() : printedTexts(MealLabelsPrinter);
        // Counted before the texts are split: there is one text for a PDF, however many labels it
        // holds.
        if (jobs)
            *jobs = texts.size();
        // A form feed ends a page in the extracted text. Pages with nothing but white space are
        // dropped, so they do not count as labels.
        QStringList result;
        for (const QString &text : texts)
            for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts))
                if (!page.trimmed().isEmpty())
                    result << oneLine(page);
        return result;
    }

    // The patient of each label, in the order printed.
    static QStringList patients(const QStringList &labels)
    {
        // A label without patient 1's name counts as B, so the letters only tell the two patients
        // apart. The text of a label is checked in a test of its own.
        QStringList names;
        for (const QString &label : labels)
            names << (label.contains(QStringLiteral("ANDI PRATAMA")) ? QStringLiteral("A") : QStringLiteral("B"));
        return names;
    }
};

} // namespace

TEST_F(MealLabels, QtyGivesWholeSetsOfTheOrdersInOneJob)
{
    // Values below 1, an empty value and plain text give one set. Both halves give three sets,
    // which fits rounding the sets after the first to the even neighbour: 2.5 leaves 1.5, 3.5
    // leaves 2.5, and both become 2. The huge negative number prints nothing, unlike -4.
    const struct {
        const char *qty;
        QStringList patients;
    } cases[] = {
        {"3", {"A", "B", "A", "B", "A", "B"}},
        {"", {"A", "B"}},
        {"0", {"A", "B"}},
        {"1", {"A", "B"}},
        {"-4", {"A", "B"}},
        {"dua", {"A", "B"}},
        {"2.5", {"A", "B", "A", "B", "A", "B"}},
        {"3.5", {"A", "B", "A", "B", "A", "B"}},
        // Beyond the 16-bit count nothing prints.
        {"40000", {}},
        {"1e400", {}},
        {"-1e400", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        qsizetype jobs = 0;
        // The list names g7 first, yet patient A's g1 is expected first: the labels do not follow
        // the order of the request.
        const QStringList printed = labels(",'g7','g1'", "false", c.qty, false, &jobs);
        EXPECT_EQ(patients(printed), c.patients) << program.output().toStdString();
        // Six labels still have to arrive in one PDF, and a request without labels must leave no
        // PDF at all.
        EXPECT_EQ(jobs, c.patients.isEmpty() ? 0 : 1);
    }
}

TEST_F(MealLabels, TheOrderListIsReadWhateverItsQuotingAndNeverReachesTheQueryText)
{
    // The first character is dropped, the rest is split at commas, and blanks and the outer quotes
    // are taken off. So 'g'8;' is read as g'8; and finds that order, while 'g''8;' keeps both
    // inner quotes and finds nothing.
    const struct {
        const char *orders;
        QStringList patients;
    } cases[] = {
        {",'g1','g7'", {"A", "B"}},
        {"|g1,g7", {"A", "B"}},
        {",%20'g1'%20,%20g7%20", {"A", "B"}},
        {",g1,,g7,", {"A", "B"}},
        {",'g1'", {"A"}},
        // The separator is dropped whatever it is: here it is the first order's "g".
        {"g1,g7", {"B"}},
        {",", {}},
        {"", {}},
        {",,%20,", {}},
        {",'nothing'", {}},
        // A quote or a semicolon inside a record number is part of it.
        {",'g''8;'", {}},
        {",g'8;", {"B"}},
        {",'g'8;'", {"B"}},
        {",'g1');%20DELETE%20FROM%20orderpelayanan_t;%20--", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.orders);
        EXPECT_EQ(patients(labels(c.orders, "false", "1")), c.patients) << program.output().toStdString();
    }
    // Asked once more after the list that carried a DELETE: had that text been run as SQL, the
    // orders would be gone and no label would come.
    EXPECT_EQ(patients(labels(",g1,g7", "false", "1")), (QStringList{"A", "B"}));
}

TEST_F(MealLabels, EachLabelShowsItsPatientDietRemarkAndMealTime)
{
    // The hour follows the meal's name whatever its case, as "SIANG" and "snack sore" show. A null
    // time marks the meal that has no hour. An order without a remark shows a dash in its place,
    // and g2 shows the category after the remark.
    const struct {
        const char *order;
        const char *diet;
        const char *meal;
        const char *time;
    } cases[] = {
        {"g1", "Diet : Nasi Biasa, -", "Pagi", "09:00"},
        {"g2", "Diet : Diet DM, Tanpa gula Dewasa", "SIANG", "14:00"},
        {"g3", "Diet : Nasi Biasa, -", "Sore", "19:00"},
        {"g4", "Diet : Nasi Biasa, -", "Snack Pagi", "12:00"},
        {"g5", "Diet : Nasi Biasa, -", "snack sore", "19:00"},
        {"g6", "Diet : Nasi Biasa, -", "Malam", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        const QStringList printed = labels(QByteArray(",") + c.order, "false", "1");
        ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
        const QString label = printed.first();
        for (const char *text : {"Nama : ANDI PRATAMA", "No. RM : 00077001", "Tgl. Lahir : 09-08-1975",
                                 "Ruangan : Ruang Anggrek", "Kelas : Kelas II", "Tgl. Order : 03-12-2024"})
            EXPECT_TRUE(label.contains(QString::fromUtf8(text))) << text << "\n" << label.toStdString();
        EXPECT_TRUE(label.contains(QString::fromUtf8(c.diet))) << label.toStdString();
        EXPECT_TRUE(label.contains(QStringLiteral("Jam Makan ") + QString::fromUtf8(c.meal)))
            << label.toStdString();
        // The hour is the last thing on the label. Where there is none, the label has to end with
        // the meal's name, which proves that no hour was printed.
        if (c.time)
            EXPECT_TRUE(label.endsWith(QString::fromUtf8(c.meal) + u' ' + QString::fromUtf8(c.time)))
                << label.toStdString();
        else
            EXPECT_TRUE(label.endsWith(QString::fromUtf8(c.meal))) << label.toStdString();
    }
}

TEST_F(MealLabels, OnlyViewFalsePrintsAnyOtherViewPreviews)
{
    // "False" differs from "false" only in its capital letter and still previews, so the
    // comparison minds case.
    for (const QByteArray view : {"False", "true", "", "0"}) {
        SCOPED_TRACE(view.constData());
        const QStringList previewed = labels(",g7", view, "2", true);
        EXPECT_EQ(patients(previewed), (QStringList{"B", "B"}));
        EXPECT_TRUE(printedTexts(MealLabelsPrinter).isEmpty());
    }
    EXPECT_EQ(patients(labels(",g7", "false", "2")), (QStringList{"B", "B"}));
    // labels() emptied the preview folder before this request, so the previews of the loop above
    // cannot be found here.
    EXPECT_TRUE(previewTexts().isEmpty());
}
