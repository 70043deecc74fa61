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

TEST_F(FormatReportsTest, AFileThatIsNoDefinitionIsNamedAndLeftAsItIs)
{
    const struct {
        QByteArray content;
        QString said;
    } cases[] = {
        {R"({"sections": [)", "Expecting"},
        {R"({"font": {"size": 8}, "font": {"size": 9}})", R"(the key "font" appears twice)"},
        {R"({"page": {"width": NaN}})", "NaN"},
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
