// Every document the demo prints, printed on the demo's rows (the longest names,
// addresses and numbers a hospital has; record numbers of ten digits) under a long hospital
// name, and read back word by word: nothing drawn past the page or over another word,
// nothing cut but where the paper is too small and the cut is marked, every long value
// whole wherever it begins and every record number in one word; no quantity or amount so
// close to an amount that the two read as one number; and the hospital named as the
// installation names it, with its address on every full page.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

namespace {

const QString HospitalName = QStringLiteral("RSUD dr. Soekardjo Kota Tasikmalaya");
const QString HospitalStreet = QStringLiteral("Jl. Rumah Sakit No. 33");
const QString HospitalCity = QStringLiteral("Kota Tasikmalaya, Jawa Barat 46116");
const QString HospitalPhone = QStringLiteral("Telp. (0265) 331683");
// The heads of installation and pathologists who sign the fee-for-service reports, with long names.
const std::pair<const char *, const char *> SignatureSettings[] = {
    {"KaInstalasiPerinatal", "dr. Yosephine Wulandari Hadisoebroto, Sp.A(K), M.Kes."},
    {"NipKaInstalasiPerinatal", "197109152000122003"},
    {"KaInstalasiRawatInap", "dr. Hendrikus Setiawan Purbonegoro, Sp.PD-KEMD, FINASIM"},
    {"NipKaInstalasiRawatInap", "196811021997031004"},
    {"PatologiKlinik", "dr. Theodora Kusumaningtyas Wirjodiprodjo, Sp.PK(K)"},
    {"NipPatologiKlinik", "197402142003122002"},
    {"PatologiAnatomi", "dr. Benediktus Hartono Soerjadarma, Sp.PA(K), M.Kes."},
    {"NipPatologiAnatomi", "197011081998031006"},
};

// The demo's patients under the longest names and address a hospital registers (63 and 121
// characters), wherever the demo writes them.
const QString LongestName = QStringLiteral("MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA");
const QString LongestNameOfAWoman = QStringLiteral("NURUL AINI KHAIRUNNISA PRAMESWARI WULANDARI PUTRI KUSUMAWARDANI");
const QString LongestAddress = QStringLiteral("Jl. Jenderal Gatot Subroto Gg. Mawar III No. 127B, RT 012 RW 005, "
                                              "Kel. Sukajadi, Kec. Wenhaven, Kota Wenhaven, Jawa Barat");
const char *const Lengthened = R"(
DO $$
DECLARE c record;
BEGIN
  FOR c IN SELECT col.table_name, col.column_name FROM information_schema.columns col
           JOIN information_schema.tables t ON t.table_name = col.table_name AND t.table_schema = col.table_schema
           WHERE col.table_schema = 'public' AND t.table_type = 'BASE TABLE'
             AND col.data_type IN ('text', 'character varying') LOOP
    EXECUTE format('UPDATE %I SET %I = regexp_replace(regexp_replace(regexp_replace(%I, %L, %L, ''g''), %L, %L, ''g''),'
                   ' %L, %L) WHERE %I ~ %L', c.table_name, c.column_name, c.column_name,
                   'MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA(?! NUGROHO)',
                   'MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA PRAWIRANEGARA',
                   'NURUL AINI KHAIRUNNISA PRAMESWARI WULANDARI PUTRI', 'NURUL AINI KHAIRUNNISA PRAMESWARI WULANDARI PUTRI KUSUMAWARDANI',
                   'Kec\. Wenhaven$', 'Kec. Wenhaven, Kota Wenhaven, Jawa Barat',
                   c.column_name, 'SAPUTRA|WULANDARI PUTRI|Kec\. Wenhaven$');
    -- Record numbers of ten digits.
    EXECUTE format('UPDATE %I SET %I = regexp_replace(%I, %L, %L) WHERE %I ~ %L', c.table_name, c.column_name,
                   c.column_name, '^000(1234[5-9]|9910[12])$', '00000\1', c.column_name, '^000(1234[5-9]|9910[12])$');
  END LOOP;
END $$;
)";
// The requests name those numbers as they were lengthened.
const std::pair<const char *, const char *> LengthenedNumbers[] = {{"=00012", "=0000012"}, {"=00099", "=0000099"}};
// The record numbers of ten digits, as the demo's rows hold them.
const QStringList LongNumbers = {QStringLiteral("0000012345"), QStringLiteral("0000012346"), QStringLiteral("0000012347"),
                                 QStringLiteral("0000012348"), QStringLiteral("0000012349")};

// The longest values, and the letterhead's: its address lines stand on lines of their own on
// a queue ticket and joined by commas on a letterhead.
const QStringList LongValues = {
    LongestName,
    LongestNameOfAWoman,
    QStringLiteral("MUHAMMAD ABDURRAHMAN WICAKSONO HADIKUSUMO SAPUTRA NUGROHO"),
    QStringLiteral("Hj. Siti Nurhaliza binti Muhammad Abdurrahman Wahid"),
    LongestAddress,
    QStringLiteral("Depo Farmasi Instalasi Gawat Darurat dan Rawat Inap"),
    HospitalName,
    HospitalStreet,
    HospitalCity,
    HospitalPhone,
};

// The address line of every letterhead: the keys that are set, joined by commas.
const QString HospitalAddress = QStringList{HospitalStreet, HospitalCity, HospitalPhone}.join(QStringLiteral(", "));
// What the demo's own profile rows call the hospital: no document may print it as its own.
const QStringList OtherHospitalNames = {QStringLiteral("Soedarsono"), QStringLiteral("RSUD WENHAVEN")};
// Documents that name no hospital: the patient card, the insurer's eligibility letter, the
// tracer, the queue tickets and the labels. The older eligibility letter is headed by the
// profile row the request names.
const QSet<QString> NamingNoHospital = {
    QStringLiteral("pendaftaran-cetak-kartupasien"),
    QStringLiteral("pendaftaran-cetak-sep"),
    QStringLiteral("pendaftaran-cetak-sep-new"),
    QStringLiteral("pendaftaran-cetak-tracer"),
    QStringLiteral("pendaftaran-cetak-labelpasien"),
    QStringLiteral("pendaftaran-cetak-labelpasien-satu"),
    QStringLiteral("cetak-antrian-cetak"),
    QStringLiteral("cetak-antrian-online-cetak"),
    QStringLiteral("farmasi-cetak-LabelFarmasiKecil"),
    QStringLiteral("farmasi-cetak-LabelFarmasiKecil-ceklis"),
    QStringLiteral("farmasi-cetak-LabelFarmasiOBKecil"),
    QStringLiteral("farmasi-cetak-LabelFarmasiRekap"),
    QStringLiteral("farmasi-cetak-LabelFarmasiRekap-ceklis"),
    QStringLiteral("farmasi-cetak-labelrekap-rajal"),
    QStringLiteral("farmasi-cetak-LabelFarmasiTelemedis"),
    QStringLiteral("farmasi-cetak-LabelIdentitasPasien"),
};
// A page this narrow (in points; 100 mm) is a slip or a label, and the discharge card is a
// card: their letterhead is the name alone.
constexpr double SlipWidth = 284;
const QSet<QString> Cards = {QStringLiteral("kasir-cetak-kip-pasien")};
// Paper too small for a whole value: the sheet of four patient labels prints what fits and
// marks the cut.
const QSet<QString> MarkedCuts = {QStringLiteral("pendaftaran-cetak-labelpasien")};

int yearsOld(const QDate &birth, const QDate &today)
{
    return today.year() - birth.year() - (QPair(today.month(), today.day()) < QPair(birth.month(), birth.day()));
}

struct DemoDocument {
    QString endpoint, query;
    QString name() const { return endpoint.toLower() + QLatin1Char('-') + query.section(QLatin1Char('='), 0, 0); }
};

// The documents of a list in the form of scripts/demo-documents, their placeholders filled for today.
QList<DemoDocument> demoDocuments(const QString &list)
{
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("{T}"), today.toString(QStringLiteral("yyMMdd"))},
        {QStringLiteral("{Y}"), yesterday.toString(QStringLiteral("yyMMdd"))},
        {QStringLiteral("{TM}"), today.toString(QStringLiteral("yyMM"))},
        {QStringLiteral("{today}"), today.toString(Qt::ISODate)},
        {QStringLiteral("{yesterday}"), yesterday.toString(Qt::ISODate)},
        {QStringLiteral("{age_ahmad}"), QString::number(yearsOld(QDate(1968, 4, 17), today)) + QStringLiteral("+thn")},
        {QStringLiteral("{age_rizky}"), QString::number(yearsOld(QDate(2016, 7, 21), today)) + QStringLiteral("+thn")},
    };
    QList<DemoDocument> documents;
    for (const QString &line : list.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString query = line.section(QLatin1Char(' '), 1);
        for (const auto &[shorter, longer] : LengthenedNumbers)
            query.replace(QLatin1String(shorter), QLatin1String(longer));
        for (const auto &[placeholder, value] : values)
            query.replace(placeholder, value);
        documents.append({line.section(QLatin1Char(' '), 0, 0), query});
    }
    return documents;
}

class DemoDocuments : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(sourceText(QStringLiteral("db/demo.sql")));
        givenRows(QString::fromUtf8(Lengthened));
        for (const QString &key : sourceText(QStringLiteral("scripts/demo-printer-keys")).split(QLatin1Char('\n')))
            if (!key.trimmed().isEmpty())
                usePrinterFolder(key.trimmed()), keys_ << key.trimmed();
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Nama"), HospitalName);
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Tasikmalaya"));
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Alamat"), HospitalStreet);
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Kota"), HospitalCity);
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Telepon"), HospitalPhone);
        for (const auto &[key, value] : SignatureSettings)
            setAppSetting(QStringLiteral("TandaTangan"), QLatin1String(key), QLatin1String(value));
        DocumentTest::SetUp();
    }

    // The PDFs printed or previewed since the last call.
    QStringList newPdfs()
    {
        QStringList folders{QDir(program.driveRoot()).filePath(QStringLiteral("preview"))};
        for (const QString &key : keys_)
            folders << printerFolder(key);
        QStringList pdfs;
        for (const QString &folder : folders) {
            for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
                if (!seen_.contains(file.filePath()))
                    pdfs << file.filePath();
                seen_.insert(file.filePath());
            }
        }
        return pdfs;
    }

    // The printer key a PDF was printed on (its file: folder), or "" for a preview.
    QString printerKeyOf(const QString &pdf) const
    {
        const QFileInfo file(pdf);
        const QString key = file.dir().dirName();
        return keys_.contains(key) && file.dir() == QDir(printerFolder(key)) ? key : QString();
    }

    // One row per printer key the demo sets, with the documents that printed on it, as
    // "endpoint key" in the order of scripts/demo-documents.
    QString printerKeyTable(const QMap<QString, QStringList> &documentsOfKey) const
    {
        QString table = QStringLiteral("| key | documents |\n|---|---|\n");
        QStringList keys = keys_;
        keys.removeDuplicates();
        keys.sort(Qt::CaseInsensitive);
        for (const QString &key : keys) {
            QStringList documents;
            for (const QString &document : documentsOfKey.value(key))
                documents << QLatin1Char('`') + document + QLatin1Char('`');
            table += QStringLiteral("| `%1` | %2 |\n").arg(key, documents.isEmpty() ? QStringLiteral("—") : documents.join(QStringLiteral(", ")));
        }
        return table;
    }

    // The table that follows the heading "### Printer keys" in README.md.
    static QString readmePrinterKeyTable()
    {
        const QString readme = sourceText(QStringLiteral("README.md"));
        const qsizetype heading = readme.indexOf(QStringLiteral("\n### Printer keys\n"));
        if (heading < 0)
            return QString();
        QString table;
        bool inTable = false;
        for (const QString &line : readme.mid(heading + 1).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('|')))
                inTable = true, table += line + QLatin1Char('\n');
            else if (inTable)
                break;
        }
        return table;
    }

private:
    QStringList keys_;
    QSet<QString> seen_;
};

} // namespace

TEST_F(DemoDocuments, PrintEveryValueWholeInsideThePageAndClearOfOtherWords)
{
    QMap<QString, QStringList> documentsOfKey;
    for (const DemoDocument &document : demoDocuments(sourceText(QStringLiteral("scripts/demo-documents")))) {
        SCOPED_TRACE(document.name().toStdString());
        request("/printvb/" + document.endpoint.toUtf8() + '?' + document.query.toUtf8());
        const QStringList pdfs = newPdfs();
        EXPECT_FALSE(pdfs.isEmpty()) << "printed nothing";
        for (const QString &pdf : pdfs) {
            const QString key = printerKeyOf(pdf);
            const QString name = document.endpoint + QLatin1Char(' ') + document.query.section(QLatin1Char('='), 0, 0);
            if (!key.isEmpty() && !documentsOfKey[key].contains(name))
                documentsOfKey[key] << name;
        }
        for (const QString &pdf : pdfs) {
            const PrintedWords printed = PrintedWords::of(pdf);
            EXPECT_TRUE(printed.outsideThePage().isEmpty()) << printed.outsideThePage().join(' ').toStdString();
            EXPECT_TRUE(printed.overlapping().isEmpty()) << printed.overlapping().join(", ").toStdString();
            if (!MarkedCuts.contains(document.name()))
                EXPECT_TRUE(printed.cut().isEmpty()) << printed.cut().join(' ').toStdString();
            const QStringList notWhole = printed.notWhole(LongValues);
            if (!MarkedCuts.contains(document.name()))
                EXPECT_TRUE(notWhole.isEmpty()) << notWhole.join(" / ").toStdString();
            EXPECT_TRUE(printed.crowdedFigures(2).isEmpty()) << printed.crowdedFigures(2).join(", ").toStdString();
            EXPECT_TRUE(printed.brokenNumbers(LongNumbers).isEmpty()) << printed.brokenNumbers(LongNumbers).join(" / ").toStdString();
            if (NamingNoHospital.contains(document.name()) || printed.pages().isEmpty())
                continue;
            const QString text = printed.text();
            for (const QString &other : OtherHospitalNames)
                EXPECT_FALSE(text.contains(other)) << other.toStdString();
            EXPECT_TRUE(text.contains(HospitalName)) << "no letterhead";
            if (printed.pages().first().width() > SlipWidth && !Cards.contains(document.name()))
                EXPECT_TRUE(text.contains(HospitalAddress)) << "a letterhead without the address";
        }
    }

    // The README's table of printer keys is this one.
    const QString table = printerKeyTable(documentsOfKey);
    EXPECT_EQ(readmePrinterKeyTable().toStdString(), table.toStdString()) << "README.md, \"Printer keys\", should hold the table above";
}
