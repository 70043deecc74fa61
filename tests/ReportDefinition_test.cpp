#include "data/ProgramPaths.h"
#include "printing/engine/ReportDesigner.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A section holding one object, to be spoilt one key at a time.
QString withObject(const QString &object)
{
    return R"({"sections":[{"name":"Rincian","kind":"detail","height":5,"objects":[)" + object + "]}]}";
}

class ReportDefinitionTest : public testing::Test {
protected:
    QString write(const QString &name, const QString &json)
    {
        const QString path = QDir(folder.path()).filePath(name + ".json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json.toUtf8());
        return path;
    }
    QString failureOf(const QString &path)
    {
        try {
            ReportDesigner::fromFile(path);
        } catch (const Failure &failure) {
            return failure.description();
        }
        return QString();
    }

    QTemporaryDir folder;
};

TEST_F(ReportDefinitionTest, MalformedDefinitionsNameTheFileAndTheObject)
{
    const struct {
        QString json;
        QStringList said;
    } cases[] = {
        {"{\"sections\": [", {"not JSON"}},
        {"[]", {"must be a JSON object"}},
        {R"({"sections":[], "pages":{}})", {"unknown key \"pages\""}},
        {R"({"page":{"size":"A5"}})", {"page", "\"size\" cannot be \"A5\""}},
        {R"({"page":{"size":"custom","width":50}})", {"page", "\"height\" is missing"}},
        {R"({"page":{"size":"A4","margins":{"left":150,"right":150}}})", {"no room to print"}},
        {R"({"sections":[{"name":"Rincian","kind":"detail"}]})", {"section \"Rincian\"", "\"height\" is missing"}},
        {R"({"sections":[{"name":"Grup","kind":"groupHeader","height":5}]})", {"section \"Grup\"", "\"group\" is missing"}},
        {R"({"sections":[{"name":"A","kind":"detail","height":5},{"name":"a","kind":"detail","height":5}]})",
         {"section \"a\"", "a second section"}},
        {R"({"sections":[{"name":"Rincian","kind":"body","height":5}]})", {"section \"Rincian\"", "\"kind\" cannot be \"body\""}},
        {withObject(R"({"name":"Harga","kind":"fild","x":0,"y":0,"width":5,"height":5})"),
         {"object \"Harga\"", "\"kind\" cannot be \"fild\""}},
        {withObject(R"({"name":"Harga","kind":"field","x":0,"y":0,"width":5,"height":5,"colour":"red"})"),
         {"object \"Harga\"", "unknown key \"colour\""}},
        {withObject(R"({"name":"Harga","kind":"field","x":0,"y":0,"width":5})"), {"object \"Harga\"", "\"height\" is missing"}},
        {withObject(R"({"name":"Harga","kind":"field","x":0,"y":-1,"width":5,"height":5})"), {"object \"Harga\"", "\"y\""}},
        {withObject(R"({"name":"Harga","kind":"field","source":"ado.harga","x":0,"y":0,"width":5,"height":5})"),
         {"object \"Harga\"", "unsupported field source \"ado.harga\""}},
        {withObject(R"({"name":"Total","kind":"summary","source":"{ado.harga}","resetOn":"ruangan","x":0,"y":0,"width":5,"height":5})"),
         {"object \"Total\"", "no group breaks on \"ruangan\""}},
        {withObject(R"({"name":"Logo","kind":"picture","file":"logo.png","x":0,"y":0,"width":5,"height":5})"),
         {"object \"Logo\"", "cannot read the picture \"logo.png\""}},
        {withObject(R"({"name":"Sub","kind":"subreport","x":0,"y":0,"width":5,"height":5,"report":{"sections":[{"name":"S","kind":"detail"}]}})"),
         {"subreport \"Sub\"", "section \"S\"", "\"height\" is missing"}},
        {withObject(R"({"kind":"text","x":0,"y":0,"width":5,"height":5})"), {"section \"Rincian\": object 1", "\"name\" is missing"}},
        {withObject(R"({"name":"A","kind":"text","x":0,"y":0,"width":5,"height":5},{"name":"a","kind":"line","x":0,"y":0,"width":5,"height":0})"),
         {"object \"a\"", "a second object"}},
    };
    int index = 0;
    for (const auto &c : cases) {
        const QString path = write(QStringLiteral("crRusak%1").arg(++index), c.json);
        SCOPED_TRACE(c.json.toStdString());
        const QString message = failureOf(path);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        for (const QString &part : c.said)
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
    }
}

TEST_F(ReportDefinitionTest, NamesTheReportLacksAreErrorsNamingFileAndName)
{
    const QString path = write("crDua", R"({"sections":[
        {"name":"Section1","kind":"reportHeader","height":5,"objects":[
          {"name":"Judul","kind":"text","x":0,"y":0,"width":5,"height":5}]},
        {"name":"Section2","kind":"detail","height":5,"objects":[
          {"name":"Nama","kind":"field","x":0,"y":0,"width":5,"height":5}]}]})");
    auto report = ReportDesigner::fromFile(path);
    const std::function<void()> calls[] = {
        [&] { report->Sections().Item("Section3"); },
        [&] { report->ReportObjects().Item("Alamat"); },
        [&] { report->Sections().Item("Section2").ReportObjects().Item("Judul"); },
        [&] { report->OpenSubreport("Nama"); },
        [&] { report->ReportObjects().Item("Judul").SetUnboundFieldSource("{ado.judul}"); },
        [&] { report->ReportObjects().Item("Nama").SetText("x"); },
        [&] { report->ReportObjects().Item("Nama").SetUnboundFieldSource("nama"); },
    };
    const char *names[] = {"Section3", "Alamat", "Judul", "Nama", "Judul", "Nama", "Nama"};
    for (int i = 0; i < int(std::size(calls)); ++i) {
        SCOPED_TRACE(names[i]);
        try {
            calls[i]();
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().contains(path)) << failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains(names[i])) << failure.description().toStdString();
        }
    }
    EXPECT_EQ(&report->Sections().Item("section2"), &report->Sections().Item("Section2"));
}

TEST_F(ReportDefinitionTest, DefinitionsAreFoundInTheProgramsReportsFolder)
{
    ProgramPaths::setAppDir(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir("reports"));
    const QString path = write("reports/crBukti", R"({"page":{"size":"folio","orientation":"landscape"}})");
    auto report = ReportDesigner::create("crBukti");
    EXPECT_EQ(report->sourceFile(), path);
    EXPECT_EQ(report->definitionName(), "crBukti");
    EXPECT_EQ(report->pageSetup().pageSize(), QSizeF(330, 215));

    try {
        ReportDesigner::create("crTidakAda");
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.description().contains("crTidakAda"));
    }
}

TEST_F(ReportDefinitionTest, WindowsFontsBecomeTheirMetricCompatibleFaces)
{
    const QString path = write("crHuruf", R"({"font":{"family":"Tahoma","size":9},"sections":[
        {"name":"S","kind":"detail","height":5,"objects":[
          {"name":"A","kind":"text","x":0,"y":0,"width":5,"height":5,"font":{"family":"Arial","bold":true}},
          {"name":"B","kind":"text","x":0,"y":0,"width":5,"height":5}]}]})");
    auto report = ReportDesigner::fromFile(path);
    const QFont arial = report->ReportObjects().Item("A").design().font;
    const QFont tahoma = report->ReportObjects().Item("B").design().font;
    EXPECT_EQ(arial.family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(arial.bold());
    EXPECT_DOUBLE_EQ(arial.pointSizeF(), 9);
    EXPECT_EQ(tahoma.family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(tahoma).family().toStdString(), "DejaVu Sans");
}

} // namespace
