/*
 * Runs the format-reports script as a separate process on small JSON report definitions, then
 * compares its exit code, its errors and the bytes it leaves on disk with what is expected. A test
 * writes its input into the fixture's temporary folder, passes the paths to the script and reads
 * the files back once it has ended. With --check the script only judges the files; without it, it
 * rewrites them in place. Several expected texts also serve as inputs, since a formatted file has
 * to come out unchanged.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ScriptRun {
    // -1 when the script crashed, a value that matches neither the 0 nor the 1 the tests ask for.
    int exitCode;
    QString errors;
};

ScriptRun formatReports(const QStringList &arguments)
{
    QProcess script;
    // The path is joined at compile time, so the script is found whatever directory the tests run
    // in. The arguments go as a list without a shell, so a path with a space in it stays one
    // argument.
    script.start(QStringLiteral(TOLVANE_SOURCE_DIR "/scripts/format-reports"), arguments);
    // Has to come before the exit status and the errors are read, since start() returns without
    // waiting for the process.
    script.waitForFinished();
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            QString::fromUtf8(script.readAllStandardError())};
}

// GoogleTest builds a new fixture for each test, so tests share no files and may reuse names.
class FormatReportsTest : public testing::Test {
protected:
    // Writes the bytes as given and replaces a file of the same name. The file is closed when the
    // function returns, so its content is on disk before the script opens it.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // A file that can't be opened reads as empty, which then fails the comparison with a non-empty
    // expected text.
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

// Numbers keep their text, keys their order; what fits in 120 columns stands on one line.
const QByteArray Scattered = R"({"sections":[{"name":"Section1","kind":"detail","height":28.0,
 "objects":[{"name":"lblJudul","kind":"text","text":"LAPORAN PASIEN PULANG PER PERIODE TANGGAL","x":0,"y":1e1,
 "width":190,"height":6,"font":{"size":8.25,"bold":true}}, {"name":"Line1","kind":"line","x":0,"y":10,"width":-0.50,"height":0}]}],
 "font":{"family":"Tahoma","size":10}})";
// 28.0, 1e1 and -0.50 stay as typed. On one line lblJudul would pass column 120 at its width, so
// each of its keys gets a line, while its font still fits whole. The text ends with a newline,
// which the comparison includes.
const QByteArray Formatted = R"({
  "sections": [
    {
      "name": "Section1",
      "kind": "detail",
      "height": 28.0,
      "objects": [
        {
          "name": "lblJudul",
          "kind": "text",
          "text": "LAPORAN PASIEN PULANG PER PERIODE TANGGAL",
          "x": 0,
          "y": 1e1,
          "width": 190,
          "height": 6,
          "font": {"size": 8.25, "bold": true}
        },
        {"name": "Line1", "kind": "line", "x": 0, "y": 10, "width": -0.50, "height": 0}
      ]
    }
  ],
  "font": {"family": "Tahoma", "size": 10}
}
)";

TEST_F(FormatReportsTest, TheCheckNamesEachFileNotInTheFormatAndTheRewriteBringsItThere)
{
    const QString scattered = write("crScattered.json", Scattered);
    const QString formatted = write("crFormatted.json", Formatted);

    // One file of each kind in a single run: the scattered one alone has to bring the exit code to
    // 1, and the errors have to tell the two apart.
    const ScriptRun check = formatReports({"--check", scattered, formatted});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.errors.contains(scattered)) << check.errors.toStdString();
    EXPECT_FALSE(check.errors.contains(formatted)) << check.errors.toStdString();
    EXPECT_EQ(contentOf(scattered), Scattered) << "a check rewrites nothing";

    EXPECT_EQ(formatReports({scattered, formatted}).exitCode, 0);
    EXPECT_EQ(contentOf(scattered).toStdString(), Formatted.toStdString());
    EXPECT_EQ(contentOf(formatted), Formatted);
    // The same check now returns 0, so the rewrite and the check agree on one format.
    const ScriptRun again = formatReports({"--check", scattered, formatted});
    EXPECT_EQ(again.exitCode, 0) << again.errors.toStdString();
}

// A list laid out object by object: the heading, the row and the total of one place and width
// become one column; the title over both columns stays as it is.
const QByteArray LaidOut = R"({"sections": [
 {"name": "Kepala", "kind": "pageHeader", "height": 5, "objects": [
  {"name": "lblJudul", "kind": "text", "text": "DAFTAR", "x": 0, "y": 0, "width": 65, "height": 5},
  {"name": "lblNama", "kind": "text", "text": "Nama", "x": 0, "y": 5, "width": 40, "height": 5},
  {"name": "lblHarga", "kind": "text", "text": "Harga", "x": 45, "y": 5, "width": 20, "height": 5, "align": "center"}]},
 {"name": "Rincian", "kind": "detail", "height": 5, "objects": [
  {"name": "Nama", "kind": "field", "x": 0, "y": 0, "width": 40.0, "height": 5},
  {"name": "Field2", "kind": "field", "source": "{ado.harga}", "x": 45, "y": 0, "width": 20, "height": 5, "align": "right"}]},
 {"name": "Penutup", "kind": "reportFooter", "height": 5, "objects": [
  {"name": "Total", "kind": "summary", "source": "{ado.harga}", "x": 45, "y": 0, "width": 20, "height": 5, "align": "right"},
  {"name": "Garis", "kind": "line", "x": 45, "y": 0, "width": 20, "height": 0}]}]})";
// Nama spans 0 to 40 and harga started at 45, so harga gets a gap of 5 in place of its x. Nama is
// called by its field's name, harga by the last part of Field2's source. The width reads 40.0 as
// in the detail row, not 40 as in the heading. The right alignment moves to the column, and
// lblHarga, which differs, keeps its own. lblHarga's line is exactly 120 columns long and still
// stands whole; the two columns would fit on one line together but get one each.
const QByteArray InColumns = R"({
  "columns": [
    {"name": "Nama", "width": 40.0},
    {"name": "harga", "gap": 5, "width": 20, "align": "right"}
  ],
  "sections": [
    {
      "name": "Kepala",
      "kind": "pageHeader",
      "height": 5,
      "objects": [
        {"name": "lblJudul", "kind": "text", "text": "DAFTAR", "x": 0, "y": 0, "width": 65, "height": 5},
        {"name": "lblNama", "kind": "text", "text": "Nama", "column": "Nama", "y": 5, "height": 5},
        {"name": "lblHarga", "kind": "text", "text": "Harga", "column": "harga", "y": 5, "height": 5, "align": "center"}
      ]
    },
    {
      "name": "Rincian",
      "kind": "detail",
      "height": 5,
      "objects": [
        {"name": "Nama", "kind": "field", "column": "Nama", "y": 0, "height": 5},
        {"name": "Field2", "kind": "field", "source": "{ado.harga}", "column": "harga", "y": 0, "height": 5}
      ]
    },
    {
      "name": "Penutup",
      "kind": "reportFooter",
      "height": 5,
      "objects": [
        {"name": "Total", "kind": "summary", "source": "{ado.harga}", "column": "harga", "y": 0, "height": 5},
        {"name": "Garis", "kind": "line", "column": "harga", "y": 0, "height": 0}
      ]
    }
  ]
}
)";

TEST_F(FormatReportsTest, AListIsWrittenWithItsColumnsDeclaredOnce)
{
    const QString list = write("crList.json", LaidOut);
    EXPECT_EQ(formatReports({"--check", list}).exitCode, 1);
    EXPECT_EQ(formatReports({list}).exitCode, 0);
    EXPECT_EQ(contentOf(list).toStdString(), InColumns.toStdString());

    // Widened in its column, or given a place of its own that is a column's again: written the
    // same way, the widened column kept.
    QByteArray edited = InColumns;
    // QByteArray::replace leaves the text as it is when it finds nothing, so the search text has
    // to match InColumns byte for byte. Change the two together.
    edited.replace(R"({"name": "harga", "gap": 5, "width": 20,)", R"({"name": "harga", "gap": 5, "width": 24,)");
    // x 0 and width 40.0 are exactly the place of column Nama, so the rewrite has to turn them
    // back into a column reference.
    edited.replace(R"({"name": "Nama", "kind": "field", "column": "Nama", "y": 0, "height": 5})",
                   R"({"name": "Nama", "kind": "field", "x": 0, "y": 0, "width": 40.0, "height": 5})");
    const QString widened = write("crWidened.json", edited);
    EXPECT_EQ(formatReports({widened}).exitCode, 0);
    QByteArray expected = InColumns;
    // Only the width of 24 differs from InColumns: the objects in harga name their column and need
    // no change when it widens.
    expected.replace(R"({"name": "harga", "gap": 5, "width": 20,)", R"({"name": "harga", "gap": 5, "width": 24,)");
    EXPECT_EQ(contentOf(widened).toStdString(), expected.toStdString());

    // A column that fills the room the others leave is written so again, its neighbour at
    // either width.
    for (const char *width : {"20", "24"}) {
        SCOPED_TRACE(width);
        QByteArray filling = InColumns;
        // The fill takes the place of the width, and the rewrite must not put a fixed width back.
        filling.replace(R"({"name": "Nama", "width": 40.0},)", R"({"name": "Nama", "fill": 1},)");
        filling.replace(R"("gap": 5, "width": 20,)", QByteArray(R"("gap": 5, "width": )") + width + ',');
        const QString path = write("crFilling.json", filling);
        EXPECT_EQ(formatReports({path}).exitCode, 0);
        // Input and expected text are the same here, so the rewrite has to leave every byte as it
        // was.
        EXPECT_EQ(contentOf(path).toStdString(), filling.toStdString());
    }
}

// A bill's list as an older copy writes it: every column by its x, "jumlah" glued to "harga", the
// heading "Biaya" and the grand total over two columns by their own x and width, the page
// count as four objects.
const QByteArray ByPlace = R"({"page": {"size": "A4"}, "columns": [{"name": "nama", "x": 0, "width": 60}, {"name": "jumlah", "x": 62, "width": 10, "align": "right"}, {"name": "harga", "x": 72, "width": 30, "align": "right"}, {"name": "total", "x": 103, "width": 30, "align": "right"}],
 "sections": [
  {"name": "Kepala", "kind": "pageHeader", "height": 10, "objects": [
   {"name": "lblNama", "kind": "text", "text": "Nama", "column": "nama", "y": 0, "height": 5},
   {"name": "lblBiaya", "kind": "text", "text": "Biaya", "x": 72, "y": 0, "width": 61, "height": 5, "align": "center"},
   {"name": "lblJml", "kind": "text", "text": "Jml", "column": "jumlah", "y": 5, "height": 5},
   {"name": "lblHarga", "kind": "text", "text": "Harga", "column": "harga", "y": 5, "height": 5},
   {"name": "lblTotal", "kind": "text", "text": "Total", "column": "total", "y": 5, "height": 5}]},
  {"name": "Rincian", "kind": "detail", "height": 5, "objects": [
   {"name": "nama", "kind": "field", "column": "nama", "y": 0, "height": 5},
   {"name": "jumlah", "kind": "field", "column": "jumlah", "y": 0, "height": 5},
   {"name": "harga", "kind": "field", "column": "harga", "y": 0, "height": 5},
   {"name": "total", "kind": "field", "column": "total", "y": 0, "height": 5}]},
  {"name": "Penutup", "kind": "reportFooter", "height": 5, "objects": [
   {"name": "lblJumlah", "kind": "text", "text": "TOTAL", "x": 30, "y": 0, "width": 30, "height": 5, "align": "right"},
   {"name": "sumJumlah", "kind": "summary", "source": "{ado.jumlah}", "column": "jumlah", "y": 0, "height": 5},
   {"name": "sumTotal", "kind": "summary", "source": "{ado.total}", "x": 90, "y": 0, "width": 43, "height": 5, "align": "right"}]},
  {"name": "Kaki", "kind": "pageFooter", "height": 5, "objects": [
   {"name": "lblHalaman", "kind": "text", "text": "Halaman", "x": 150, "y": 0, "width": 14, "height": 5, "align": "right"},
   {"name": "PageNumber1", "kind": "special", "special": "pageNumber", "x": 164, "y": 0, "width": 8, "height": 5, "align": "right"},
   {"name": "lblDari", "kind": "text", "text": "dari", "x": 173, "y": 0, "width": 7, "height": 5, "align": "center"},
   {"name": "PageCount1", "kind": "special", "special": "pageCount", "x": 180, "y": 0, "width": 10, "height": 5}]}]})";
// A gap of 2 goes unwritten: nama ends at 60 and jumlah began at 62. harga began at 72, where
// jumlah ends; it now starts at 74 and its width drops from 30 to 28, so it still ends at 102.
// total began at 103, and that gap of 1 has to be written. lblBiaya ran from 72 to 133, the outer
// edges of harga and total. sumTotal began at 90, inside harga, but is right-aligned and also ends
// at 133. lblJumlah, right-aligned too, ends at 60 with nama.
const QByteArray InOrder = R"({
  "page": {"size": "A4"},
  "columns": [
    {"name": "nama", "width": 60},
    {"name": "jumlah", "width": 10, "align": "right"},
    {"name": "harga", "width": 28, "align": "right"},
    {"name": "total", "gap": 1, "width": 30, "align": "right"}
  ],
  "sections": [
    {
      "name": "Kepala",
      "kind": "pageHeader",
      "height": 10,
      "objects": [
        {"name": "lblNama", "kind": "text", "text": "Nama", "column": "nama", "y": 0, "height": 5},
        {
          "name": "lblBiaya",
          "kind": "text",
          "text": "Biaya",
          "columns": ["harga", "total"],
          "y": 0,
          "height": 5,
          "align": "center"
        },
        {"name": "lblJml", "kind": "text", "text": "Jml", "column": "jumlah", "y": 5, "height": 5},
        {"name": "lblHarga", "kind": "text", "text": "Harga", "column": "harga", "y": 5, "height": 5},
        {"name": "lblTotal", "kind": "text", "text": "Total", "column": "total", "y": 5, "height": 5}
      ]
    },
    {
      "name": "Rincian",
      "kind": "detail",
      "height": 5,
      "objects": [
        {"name": "nama", "kind": "field", "column": "nama", "y": 0, "height": 5},
        {"name": "jumlah", "kind": "field", "column": "jumlah", "y": 0, "height": 5},
        {"name": "harga", "kind": "field", "column": "harga", "y": 0, "height": 5},
        {"name": "total", "kind": "field", "column": "total", "y": 0, "height": 5}
      ]
    },
    {
      "name": "Penutup",
      "kind": "reportFooter",
      "height": 5,
      "objects": [
        {"name": "lblJumlah", "kind": "text", "text": "TOTAL", "column": "nama", "y": 0, "height": 5, "align": "right"},
        {"name": "sumJumlah", "kind": "summary", "source": "{ado.jumlah}", "column": "jumlah", "y": 0, "height": 5},
        {
          "name": "sumTotal",
          "kind": "summary",
          "source": "{ado.total}",
          "columns": ["harga", "total"],
          "y": 0,
          "height": 5,
          "align": "right"
        }
      ]
    },
    {
      "name": "Kaki",
      "kind": "pageFooter",
      "height": 5,
      "objects": [{"kind": "part", "part": "PageOfPages", "prefix": "Halaman", "x": 150, "y": 0}]
    }
  ]
}
)";

TEST_F(FormatReportsTest, TodaysFormTheNewFormAndAMixOfThemAreWrittenAsColumnsInOrder)
{
    // "harga" comes the gap off "jumlah" it touched, its right edge kept; the texts over two
    // columns name them; the page count is the part that prints it as one phrase.
    QByteArray mixed = InOrder;
    // 103 is where the widths and gaps before it lead anyway: 60 + 2 + 10 + 2 + 28 + 1. It has to
    // come out as the gap of 1 again.
    mixed.replace(R"({"name": "total", "gap": 1, "width": 30,)", R"({"name": "total", "x": 103, "width": 30,)");
    // The place of column nama spelled out, so the heading has to return to its column.
    mixed.replace(R"({"name": "lblNama", "kind": "text", "text": "Nama", "column": "nama", "y": 0, "height": 5})",
                  R"({"name": "lblNama", "kind": "text", "text": "Nama", "x": 0, "y": 0, "width": 60, "height": 5})");
    const struct {
        const char *name;
        QByteArray content;
    } forms[] = {{"byPlace", ByPlace}, {"inOrder", InOrder}, {"mixed", mixed}};
    for (const auto &form : forms) {
        SCOPED_TRACE(form.name);
        const QString path = write(QStringLiteral("cr%1.json").arg(form.name), form.content);
        EXPECT_EQ(formatReports({path}).exitCode, 0);
        EXPECT_EQ(contentOf(path).toStdString(), InOrder.toStdString());
        EXPECT_EQ(formatReports({"--check", path}).exitCode, 0);
    }
}

// "Dicetak oleh" with the user's name and "Tanggal cetak" with the moment, as a list prints them
// in its header (the name bold) and its footer (plain, narrower, named as its window names it),
// and a signature's "Dicetak oleh :", which is no such line.
const QByteArray PrintedLines = R"({"page": {"size": "A4", "orientation": "landscape"}, "sections": [
 {"name": "Kepala", "kind": "reportHeader", "height": 10, "objects": [
  {"name": "lblDicetak", "kind": "text", "text": "Dicetak oleh :", "x": 0, "y": 4, "width": 22, "height": 5, "font": {"size": 8}},
  {"name": "txtPrintedBy", "kind": "text", "text": "", "x": 22, "y": 4, "width": 150, "height": 5, "font": {"size": 8, "bold": true}},
  {"name": "lblTanggalCetak", "kind": "text", "text": "Tanggal cetak :", "x": 217, "y": 4, "width": 24, "height": 5, "align": "right", "font": {"size": 8}},
  {"name": "PrintDate1", "kind": "special", "special": "printDate", "format": "dd/MM/yyyy", "x": 242, "y": 4, "width": 17, "height": 5, "font": {"size": 8}},
  {"name": "PrintTime1", "kind": "special", "special": "printTime", "format": "HH:mm", "x": 259, "y": 4, "width": 18, "height": 5, "font": {"size": 8}}]},
 {"name": "Kaki", "kind": "pageFooter", "height": 5, "objects": [
  {"name": "lblUser", "kind": "text", "text": "Dicetak oleh :", "x": 0, "y": 0, "width": 19, "height": 4.5},
  {"name": "txtUser", "kind": "text", "text": "", "x": 19, "y": 0, "width": 100, "height": 4.5}]},
 {"name": "Ttd", "kind": "reportFooter", "height": 30, "objects": [
  {"name": "lblPrintedBy", "kind": "text", "text": "Dicetak oleh :", "x": 130, "y": 3, "width": 60, "height": 4.5, "align": "center"},
  {"name": "txtPetugas", "kind": "text", "text": "", "x": 130, "y": 20, "width": 60, "height": 4.5, "align": "center"}]}]})";
// Offsets inside a part count from the part's x: the date at 242 is 25 from 217, the time at 259
// is 42. What agrees with the part is left out, so the header's label, 22 wide, has no entry,
// while the footer's width of 19 is listed and its name stands at x 19. The footer also keeps its
// height of 4.5, the name txtUser and bold as false, because the part prints the name bold. The
// signature's empty text stands 17 below its label, not beside it, and both stay plain objects.
const QByteArray PrintedParts = R"({
  "page": {"size": "A4", "orientation": "landscape"},
  "sections": [
    {
      "name": "Kepala",
      "kind": "reportHeader",
      "height": 10,
      "objects": [
        {
          "kind": "part",
          "part": "PrintedBy",
          "prefix": "txt",
          "x": 0,
          "y": 4,
          "font": {"size": 8},
          "objects": {"PrintedBy": {"width": 150}}
        },
        {
          "kind": "part",
          "part": "PrintedAt",
          "prefix": "PrintedAt",
          "x": 217,
          "y": 4,
          "font": {"size": 8},
          "objects": {"Label": {"width": 24}, "Date": {"x": 25, "width": 17}, "Time": {"x": 42, "width": 18}}
        }
      ]
    },
    {
      "name": "Kaki",
      "kind": "pageFooter",
      "height": 5,
      "objects": [
        {
          "kind": "part",
          "part": "PrintedBy",
          "prefix": "txt",
          "x": 0,
          "y": 0,
          "objects": {
            "PrintedByLabel": {"width": 19, "height": 4.5},
            "PrintedBy": {"name": "txtUser", "x": 19, "width": 100, "height": 4.5, "font": {"bold": false}}
          }
        }
      ]
    },
    {
      "name": "Ttd",
      "kind": "reportFooter",
      "height": 30,
      "objects": [
        {
          "name": "lblPrintedBy",
          "kind": "text",
          "text": "Dicetak oleh :",
          "x": 130,
          "y": 3,
          "width": 60,
          "height": 4.5,
          "align": "center"
        },
        {
          "name": "txtPetugas",
          "kind": "text",
          "text": "",
          "x": 130,
          "y": 20,
          "width": 60,
          "height": 4.5,
          "align": "center"
        }
      ]
    }
  ]
}
)";

TEST_F(FormatReportsTest, ThePrintedByAndPrintedAtLinesBecomeTheirPartsKeepingWhatDiffers)
{
    const QString path = write("crCetak.json", PrintedLines);
    EXPECT_EQ(formatReports({path}).exitCode, 0);
    EXPECT_EQ(contentOf(path).toStdString(), PrintedParts.toStdString());
    EXPECT_EQ(formatReports({"--check", path}).exitCode, 0);
}

// A bad file must not stop the run: all four are passed at once, and each has to get its own error
// line.
TEST_F(FormatReportsTest, AFileThatIsNoDefinitionIsNamedAndLeftAsItIs)
{
    // In turn: text cut off in the middle; a key given twice, which many parsers settle silently
    // by keeping one value; NaN, which JSON has no number for; and an object that refers to a
    // column although none is declared.
    const struct {
        QByteArray content;
        QString said;
    } cases[] = {
        {R"({"sections": [)", "Expecting"},
        {R"({"font": {"size": 8}, "font": {"size": 9}})", R"(the key "font" appears twice)"},
        {R"({"page": {"width": NaN}})", "NaN"},
        {R"({"sections": [{"objects": [{"name": "Total", "column": "total"}]}]})", R"(object "Total" names no column)"},
    };
    // Filled in the order of the cases, so one index picks a path, its case and its error line.
    QStringList paths;
    for (const auto &c : cases)
        paths << write(QStringLiteral("crRusak%1.json").arg(paths.size() + 1), c.content);
    // Checking and rewriting have to answer alike here: both name the same files and change none.
    for (const QStringList &arguments : {QStringList{"--check"} + paths, paths}) {
        const ScriptRun run = formatReports(arguments);
        EXPECT_EQ(run.exitCode, 1);
        // The newline after the last message would otherwise add an empty entry and spoil the
        // count.
        const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts);
        // Fatal, because the loop below indexes the lines by the number of paths.
        ASSERT_EQ(lines.size(), paths.size()) << run.errors.toStdString();
        for (qsizetype i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(cases[i].content.toStdString());
            // The errors have to come in the order of the arguments, each opening with the path as
            // given.
            EXPECT_TRUE(lines[i].startsWith(paths[i] + ": ")) << lines[i].toStdString();
            EXPECT_TRUE(lines[i].contains(cases[i].said)) << lines[i].toStdString();
            // In the second round this shows that a rewrite which fails neither empties the file
            // nor writes part of it.
            EXPECT_EQ(contentOf(paths[i]), cases[i].content);
        }
    }
}

} // namespace
