#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ScriptRun {
    int exitCode;
    QString errors;
};

ScriptRun formatReports(const QStringList &arguments)
{
    QProcess script;
    script.start(QStringLiteral(TOLVANE_SOURCE_DIR "/scripts/format-reports"), arguments);
    script.waitForFinished();
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            QString::fromUtf8(script.readAllStandardError())};
}

class FormatReportsTest : public testing::Test {
protected:
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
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

    const ScriptRun check = formatReports({"--check", scattered, formatted});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.errors.contains(scattered)) << check.errors.toStdString();
    EXPECT_FALSE(check.errors.contains(formatted)) << check.errors.toStdString();
    EXPECT_EQ(contentOf(scattered), Scattered) << "a check rewrites nothing";

    EXPECT_EQ(formatReports({scattered, formatted}).exitCode, 0);
    EXPECT_EQ(contentOf(scattered).toStdString(), Formatted.toStdString());
    EXPECT_EQ(contentOf(formatted), Formatted);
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
const QByteArray InColumns = R"({
  "columns": [
    {"name": "Nama", "x": 0, "width": 40.0},
    {"name": "harga", "x": 45, "width": 20, "align": "right"}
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
    edited.replace(R"({"name": "harga", "x": 45, "width": 20,)", R"({"name": "harga", "x": 45, "width": 24,)");
    edited.replace(R"({"name": "Nama", "kind": "field", "column": "Nama", "y": 0, "height": 5})",
                   R"({"name": "Nama", "kind": "field", "x": 0, "y": 0, "width": 40.0, "height": 5})");
    const QString widened = write("crWidened.json", edited);
    EXPECT_EQ(formatReports({widened}).exitCode, 0);
    QByteArray expected = InColumns;
    expected.replace(R"({"name": "harga", "x": 45, "width": 20,)", R"({"name": "harga", "x": 45, "width": 24,)");
    EXPECT_EQ(contentOf(widened).toStdString(), expected.toStdString());
}

TEST_F(FormatReportsTest, AFileThatIsNoDefinitionIsNamedAndLeftAsItIs)
{
    const struct {
        QByteArray content;
        QString said;
    } cases[] = {
        {R"({"sections": [)", "Expecting"},
        {R"({"font": {"size": 8}, "font": {"size": 9}})", R"(the key "font" appears twice)"},
        {R"({"page": {"width": NaN}})", "NaN"},
        {R"({"sections": [{"objects": [{"name": "Total", "column": "total"}]}]})", R"(object "Total" names no column)"},
    };
    QStringList paths;
    for (const auto &c : cases)
        paths << write(QStringLiteral("crRusak%1.json").arg(paths.size() + 1), c.content);
    for (const QStringList &arguments : {QStringList{"--check"} + paths, paths}) {
        const ScriptRun run = formatReports(arguments);
        EXPECT_EQ(run.exitCode, 1);
        const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), paths.size()) << run.errors.toStdString();
        for (qsizetype i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(cases[i].content.toStdString());
            EXPECT_TRUE(lines[i].startsWith(paths[i] + ": ")) << lines[i].toStdString();
            EXPECT_TRUE(lines[i].contains(cases[i].said)) << lines[i].toStdString();
            EXPECT_EQ(contentOf(paths[i]), cases[i].content);
        }
    }
}

} // namespace
