#include "data/ProgramPaths.h"
#include "data/Settings.h"
#include "printing/engine/DefinitionReader.h"
#include "printing/engine/PageSink.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ReportLayout.h"
#include "printing/engine/ReportPage.h"
#include "printing/engine/ReportSection.h"
#include "printing/engine/SectionComposer.h"
#include "printing/engine/StrictNames.h"
#include "printing/engine/TextMeasure.h"
#include "tests/support/CollectedPages.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A section holding one object, to be spoilt one key at a time.
QString withObject(const QString &object)
{
    return R"({"sections":[{"name":"Rincian","kind":"detail","height":5,"objects":[)" + object + "]}]}";
}

// A report of the columns given, its one section holding one object.
QString withColumns(const QString &columns, const QString &object)
{
    return R"({"columns":[)" + columns + R"(],"sections":[{"name":"Rincian","kind":"detail","height":5,"objects":[)" + object
           + "]}]}";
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
            DefinitionReader::readFile(path);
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
        {R"({"page":{"size":"A4","roll":true}})", {"page", "\"roll\" belongs to a custom size in portrait"}},
        {R"({"sections":[{"name":"Rincian","kind":"detail"}]})", {"section \"Rincian\"", "\"height\" is missing"}},
        {R"({"sections":[{"name":"Grup","kind":"groupHeader","height":5}]})", {"section \"Grup\"", "\"group\" is missing"}},
        {R"({"sections":[{"name":"A","kind":"detail","height":5},{"name":"a","kind":"detail","height":5}]})",
         {"section \"a\"", "a second section"}},
        {R"({"sections":[{"name":"Rincian","kind":"detail","height":5,"repeat":{"mark":"Nama"}}]})",
         {"section \"Rincian\"", "only a group header repeats"}},
        {R"({"sections":[{"name":"Rincian","kind":"detail","height":5,"laterPages":true}]})",
         {"section \"Rincian\"", "only a page header prints on the later pages alone"}},
        {R"({"sections":[{"name":"Grup","kind":"groupHeader","group":"r","height":5,"repeat":{"mark":"Nama"},"objects":[
             {"name":"Namanya","kind":"field","x":0,"y":0,"width":5,"height":5}]}]})",
         {"section \"Grup\"", "follows \"Nama\", which the section lacks"}},
        {R"({"sections":[{"name":"Grup","kind":"groupHeader","group":"r","height":5,"repeat":{"mark":"Garis"},"objects":[
             {"name":"Garis","kind":"line","x":0,"y":0,"width":5,"height":0}]}]})",
         {"section \"Grup\"", "follows \"Garis\", which prints no text"}},
        {R"({"sections":[{"name":"Grup","kind":"groupHeader","group":"r","height":5,"repeat":{}}]})",
         {"section \"Grup\": repeat", "\"mark\" is missing"}},
        {R"({"sections":[{"name":"Rincian","kind":"body","height":5}]})", {"section \"Rincian\"", "\"kind\" cannot be \"body\""}},
        {withObject(R"({"name":"Harga","kind":"fild","x":0,"y":0,"width":5,"height":5})"),
         {"object \"Harga\"", "\"kind\" cannot be \"fild\""}},
        {withObject(R"({"name":"Harga","kind":"field","x":0,"y":0,"width":5,"height":5,"colour":"red"})"),
         {"object \"Harga\"", "unknown key \"colour\""}},
        {withObject(R"({"name":"Harga","kind":"field","x":0,"y":0,"width":5})"), {"object \"Harga\"", "\"height\" is missing"}},
        {withObject(R"({"name":"Alamat","kind":"field","x":0,"y":0,"width":5,"height":5,"canGrow":true,"givesWay":true})"),
         {"object \"Alamat\"", "a text that grows does not give way"}},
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
        {R"({"columns":{},"sections":[]})", {"\"columns\" must be a list"}},
        {withColumns("7", ""), {"column 1 is not an object"}},
        {withColumns(R"({"x":0,"width":5})", ""), {"column 1", "\"name\" is missing"}},
        {withColumns(R"({"name":"Harga","x":0})", ""), {"column \"Harga\"", "\"width\" is missing"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5,"align":"middle"})", ""), {"column \"Harga\"", "\"align\" cannot be \"middle\""}},
        {withColumns(R"({"name":"Harga","x":0,"width":5,"font":{}})", ""), {"column \"Harga\"", "unknown key \"font\""}},
        {withColumns(R"({"name":"Harga","x":0,"width":5},{"name":"harga","x":6,"width":5})", ""),
         {"column \"harga\"", "a second column of this name"}},
        // A4 upright, 10 mm margins: 190 mm between them.
        {withColumns(R"({"name":"Harga","x":0,"width":150},{"name":"Total","x":152,"width":40})", ""),
         {"column \"Total\"", "ends 192 mm from the left margin, past the 190 mm the paper has between its margins"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})", R"({"name":"Total","kind":"field","column":"Diskon","y":0,"height":5})"),
         {"object \"Total\"", "no column \"Diskon\""}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})", R"({"name":"Total","kind":"field","column":"Harga","x":0,"y":0,"height":5})"),
         {"object \"Total\"", "\"x\" and \"column\" cannot both be given"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})", R"({"name":"Garis","kind":"line","column":"Harga","y":0,"width":5,"height":0})"),
         {"object \"Garis\"", "\"width\" and \"column\" cannot both be given"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})", R"({"name":"Total","kind":"field","column":7,"y":0,"height":5})"),
         {"object \"Total\"", "\"column\" must be a text"}},
        {withColumns(R"({"name":"Harga","x":0,"gap":1,"width":5})", ""), {"column \"Harga\"", "\"gap\" and \"x\" cannot both be given"}},
        {withColumns(R"({"name":"Harga","width":5,"fill":1})", ""), {"column \"Harga\"", "\"width\" and \"fill\" cannot both be given"}},
        {withColumns(R"({"name":"Harga","fill":0})", ""), {"column \"Harga\"", "\"fill\" is a share of the room left, more than 0"}},
        {withColumns(R"({"name":"Harga","width":188},{"name":"Nama","fill":1})", ""),
         {"column \"Nama\"", "nothing left to fill: the other columns end 190 mm from the left margin, of the 190 mm"}},
        // 190 - 140 - 2 leaves the name 48 mm of the 50 it needs.
        {withColumns(R"({"name":"Harga","width":140},{"name":"Nama","fill":1,"minWidth":50})", ""),
         {"column \"Nama\"", "the other columns leave this filling column 48 mm, less than its \"minWidth\" of 50 mm"}},
        {withColumns(R"({"name":"Harga","width":140,"minWidth":50})", ""), {"column \"Harga\"", "only a filling column has a \"minWidth\""}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})",
                     R"({"name":"Sub","kind":"subreport","x":0,"y":0,"width":5,"height":5,"report":{"columns":[{"name":"Isi","fill":1}],
                          "sections":[{"name":"S","kind":"detail","height":5,"objects":[]}]}})"),
         {"subreport \"Sub\"", "column \"Isi\"", "only a definition's own columns fill"}},
        {withColumns(R"({"name":"Harga","width":5},{"name":"Total","gap":-1,"width":5})", ""), {"column \"Total\"", "\"gap\""}},
        // In order, 2 mm apart unless the report says otherwise: 150 + 2 + 39 and 150 + 1 + 40.
        {withColumns(R"({"name":"Harga","width":150},{"name":"Total","width":39})", ""),
         {"column \"Total\"", "ends 191 mm from the left margin"}},
        {R"({"gap":1,"columns":[{"name":"Harga","width":150},{"name":"Total","width":40}],"sections":[]})",
         {"column \"Total\"", "ends 191 mm from the left margin"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})",
                     R"({"name":"Total","kind":"summary","source":"{ado.x}","columns":["Harga","Diskon"],"y":0,"height":5})"),
         {"object \"Total\"", "no column \"Diskon\""}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})", R"({"name":"Total","kind":"summary","source":"{ado.x}","columns":[],"y":0,"height":5})"),
         {"object \"Total\"", "\"columns\" names no column"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})",
                     R"({"name":"Total","kind":"field","column":"Harga","columns":["Harga"],"y":0,"height":5})"),
         {"object \"Total\"", "\"column\" and \"columns\" cannot both be given"}},
        {withColumns(R"({"name":"Harga","x":0,"width":5})", R"({"name":"Garis","kind":"line","columns":["Harga"],"y":0,"height":0})"),
         {"object \"Garis\"", "unknown key \"columns\""}},
        // A subreport's objects take the columns of its own report.
        {withColumns(R"({"name":"Harga","x":0,"width":5})",
                     R"({"name":"Sub","kind":"subreport","x":0,"y":0,"width":5,"height":5,"report":{"sections":[
                          {"name":"S","kind":"detail","height":5,"objects":[{"name":"Isi","kind":"field","column":"Harga","y":0,"height":5}]}]}})"),
         {"subreport \"Sub\"", "object \"Isi\"", "no column \"Harga\""}},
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

// Two columns' texts that meet on a line: the paper would print one over the other.
TEST_F(ReportDefinitionTest, ColumnsWhoseTextsMeetOnALineAreRefusedNamingBoth)
{
    const struct {
        QString columns;
        QString objects;
        QStringList said;
    } cases[] = {
        // A column pinned over its neighbour.
        {R"({"name":"Nama","width":50},{"name":"Harga","x":45,"width":20})",
         R"({"name":"Nama","kind":"field","column":"Nama","y":0,"height":5},{"name":"Harga","kind":"field","column":"Harga","y":1,"height":5})",
         {"\"Nama\" and \"Harga\"", "\"Nama\" runs into \"Harga\""}},
        // A heading of its own place that starts in one column and runs into the next one's.
        {R"({"name":"Nama","width":50},{"name":"Harga","width":20})",
         R"({"name":"lblNama","kind":"text","text":"Nama pasien","x":10,"y":0,"width":45,"height":5},
            {"name":"lblHarga","kind":"text","text":"Harga","column":"Harga","y":0,"height":5})",
         {"\"Nama\" and \"Harga\"", "\"lblNama\" runs into \"lblHarga\""}},
        // A total over two columns beside a third column's text on its line.
        {R"({"name":"Nama","width":50},{"name":"Harga","width":20},{"name":"Total","width":20})",
         R"({"name":"lblTotal","kind":"text","text":"TOTAL","x":30,"y":0,"width":45,"height":5},
            {"name":"Total","kind":"summary","source":"{ado.total}","columns":["Harga","Total"],"y":0,"height":5})",
         {"\"Nama\" and \"Harga\", \"Total\"", "\"lblTotal\" runs into \"Total\""}},
    };
    int index = 0;
    for (const auto &c : cases) {
        const QString path = write(QStringLiteral("crTumpang%1").arg(++index), withColumns(c.columns, c.objects));
        SCOPED_TRACE(path.toStdString());
        const QString message = failureOf(path);
        EXPECT_TRUE(message.contains(path + ": section \"Rincian\": the texts of columns ")) << message.toStdString();
        for (const QString &part : c.said)
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
    }
}

TEST_F(ReportDefinitionTest, ColumnsOnOtherLinesTouchingOrSpannedStandWhereTheirOrderPutsThem)
{
    // "Nama" on the first line of a row, "NoCM" under it; "Harga" touches "Jumlah"; the total
    // spans both; a suppressed text of its own place prints nothing and is held to nothing.
    const QString path = write("crBaris", withColumns(
        R"({"name":"Nama","width":50},{"name":"NoCM","x":0,"width":30},{"name":"Jumlah","x":60,"width":10},
           {"name":"Harga","gap":0,"width":20,"align":"right"},{"name":"Catatan","gap":3,"width":20})",
        R"({"name":"Nama","kind":"field","column":"Nama","y":0,"height":5},{"name":"NoCM","kind":"field","column":"NoCM","y":5,"height":5},
           {"name":"Jumlah","kind":"field","column":"Jumlah","y":0,"height":5},{"name":"Harga","kind":"field","column":"Harga","y":0,"height":5},
           {"name":"Total","kind":"summary","source":"{ado.harga}","columns":["Jumlah","Harga"],"y":5,"height":5,"align":"right"},
           {"name":"Kode","kind":"field","x":40,"y":0,"width":30,"height":5,"suppress":true},
           {"name":"Catatan","kind":"field","column":"Catatan","y":0,"height":5})"));
    ASSERT_EQ(failureOf(path), QString());
    const auto report = DefinitionReader::readFile(path);
    const struct {
        QString object;
        QRectF rect;
    } placed[] = {
        {"Nama", {0, 0, 50, 5}},   {"NoCM", {0, 5, 30, 5}},   {"Jumlah", {60, 0, 10, 5}},
        {"Harga", {70, 0, 20, 5}}, {"Total", {60, 5, 30, 5}}, {"Catatan", {93, 0, 20, 5}},
    };
    for (const auto &object : placed)
        EXPECT_EQ(report->ReportObjects().Item(object.object).design().rect, object.rect) << object.object.toStdString();
    EXPECT_EQ(report->ReportObjects().Item("Total").design().alignment & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
}

// A column that fills takes what the paper has between its margins (190 mm on upright A4)
// right of the column that ends last, so widening another column of a list that spans the
// page is one value: the filling column gives the room and the last column keeps the margin.
TEST_F(ReportDefinitionTest, AFillingColumnTakesTheRoomItsNeighboursLeave)
{
    const QString objects = R"({"name":"No","kind":"field","column":"No","y":0,"height":5},
        {"name":"Nama","kind":"field","column":"Nama","y":0,"height":5},{"name":"Tanggal","kind":"field","column":"Tanggal","y":0,"height":5},
        {"name":"Total","kind":"field","column":"Total","y":0,"height":5})";
    const struct {
        QString columns;
        QList<QPair<QString, QPair<double, double>>> placed; // object: its x and width
    } cases[] = {
        {R"({"name":"No","width":10},{"name":"Nama","fill":1},{"name":"Tanggal","width":20},{"name":"Total","width":30})",
         {{"No", {0, 10}}, {"Nama", {12, 124}}, {"Tanggal", {138, 20}}, {"Total", {160, 30}}}},
        // Tanggal widened by 5: Nama gives the 5 mm, Total stays at the margin.
        {R"({"name":"No","width":10},{"name":"Nama","fill":1},{"name":"Tanggal","width":25},{"name":"Total","width":30})",
         {{"No", {0, 10}}, {"Nama", {12, 119}}, {"Tanggal", {133, 25}}, {"Total", {160, 30}}}},
        // Two that fill share the room by their shares: 120 mm as 1 to 3.
        {R"({"name":"No","fill":1},{"name":"Nama","fill":3},{"name":"Tanggal","width":20},{"name":"Total","width":44})",
         {{"No", {0, 30}}, {"Nama", {32, 90}}, {"Tanggal", {124, 20}}, {"Total", {146, 44}}}},
        // A column of a second line, pinned under the first, takes no room of the line.
        {R"({"name":"No","width":10},{"name":"Nama","fill":1},{"name":"Tanggal","width":20},{"name":"Total","width":30},
            {"name":"NoCM","x":12,"width":40})",
         {{"No", {0, 10}}, {"Nama", {12, 124}}, {"Tanggal", {138, 20}}, {"Total", {160, 30}}}},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns.toStdString());
        const QString path = write(QStringLiteral("crIsi%1").arg(++index), withColumns(c.columns, objects));
        ASSERT_EQ(failureOf(path), QString());
        const auto report = DefinitionReader::readFile(path);
        for (const auto &[object, place] : c.placed) {
            const QRectF rect = report->ReportObjects().Item(object).design().rect;
            EXPECT_NEAR(rect.left(), place.first, 0.001) << object.toStdString();
            EXPECT_NEAR(rect.width(), place.second, 0.001) << object.toStdString();
        }
    }
}

// Where a definition's objects stand: "section/object" and the box.
QMap<QString, QRectF> placesOf(const ReportDesigner &report)
{
    QMap<QString, QRectF> places;
    const QList<ReportSection *> sections = report.Sections().items();
    for (const ReportSection *section : sections) {
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            places.insert(section->name() + "/" + object->name(), object->design().rect);
    }
    return places;
}

// Widening a list's column moves every heading, row and total right of it by as much, up to
// the column that gives the room: a neighbour narrowed by as much (two values), or the column
// that fills what the others leave (one value).
TEST_F(ReportDefinitionTest, WideningAListsColumnMovesEveryObjectUpToTheColumnThatGivesTheRoom)
{
    // The register's product from its patient name, which fills; the outpatients' fee list's
    // name from its service, the grand total over the service and the amount moving with them.
    const struct {
        const char *definition;
        QString widened, narrowed; // narrowed: none where a column fills
        QString total; // "section/object": a total or its label over columns, which moves
        int inColumns; // how many objects at least take their place from columns
    } cases[] = {
        {"crBukuRegisterPelayananPasien", "namaproduk", "", "ReportFooterSection1/lblGrandTotal", 30},
        {"crLaporanffsRJ", "namapasien", "namaproduk", "ReportFooterSection1/SumTotal", 18},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.definition);
        const QString path = QStringLiteral(TOLVANE_SOURCE_DIR "/reports/%1.json").arg(c.definition);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject definition = QJsonDocument::fromJson(file.readAll()).object();
        const auto before = DefinitionReader::readFile(path);
        QJsonArray columns = definition["columns"].toArray();
        // Each column's right end as the definition stands, and the change of width it gets.
        const auto ends = [&](double fillWidth) {
            QList<double> ends;
            double end = 0;
            for (int i = 0; i < columns.size(); ++i) {
                const QJsonObject column = columns[i].toObject();
                const double gap = column.value("gap").toDouble(i == 0 ? 0 : definition.value("gap").toDouble(2));
                end = (column.contains("x") ? column.value("x").toDouble() : end + gap)
                      + (column.contains("fill") ? fillWidth : column.value("width").toDouble());
                ends << end;
            }
            return ends;
        };
        const QList<double> unfilled = ends(0);
        const QList<double> right = ends(before->pageSetup().body().width() - *std::max_element(unfilled.cbegin(), unfilled.cend()));
        QList<double> change(columns.size(), 0.0);
        double wideLeft = 0, wideRight = 0;
        for (int i = 0; i < columns.size(); ++i) {
            QJsonObject column = columns[i].toObject();
            if (column["name"] == c.widened) {
                wideRight = right[i], wideLeft = right[i] - column["width"].toDouble();
                change[i] = 5;
            }
            if (column["name"] == c.narrowed || (c.narrowed.isEmpty() && column.contains("fill")))
                change[i] = -5;
            if (!column.contains("fill"))
                column["width"] = column["width"].toDouble() + change[i];
            // 5 mm is more than the name column can give and still hold the longest names
            // (its "minWidth"): here it gives them to show the moves.
            column.remove("minWidth");
            columns[i] = column;
        }
        definition["columns"] = columns;
        QSet<QString> inColumns; // "section/object" of the objects that take their place from columns
        for (const QJsonValue &section : definition.value("sections").toArray())
            for (const QJsonValue &object : section["objects"].toArray())
                if (object.toObject().contains("column") || object.toObject().contains("columns"))
                    inColumns.insert(section["name"].toString() + "/" + object["name"].toString());
        const auto widened = DefinitionReader::readFile(write(c.definition, QJsonDocument(definition).toJson()));
        // An edge of an object in columns moves by the changes of the columns that end left of it
        // or at it; what stands by its own place (the title, the printer's name) stays.
        const auto moved = [&](const QString &object, double x) {
            double by = 0;
            for (int i = 0; i < columns.size(); ++i)
                by += right[i] <= x + 0.01 ? change[i] : 0;
            return inColumns.contains(object) ? x + by : x;
        };
        const QMap<QString, QRectF> was = placesOf(*before), is = placesOf(*widened);
        ASSERT_EQ(was.keys(), is.keys());
        int inWidened = 0;
        for (auto object = was.cbegin(); object != was.cend(); ++object) {
            SCOPED_TRACE(object.key().toStdString());
            const QRectF &now = is[object.key()];
            EXPECT_NEAR(now.left(), moved(object.key(), object->left()), 0.001);
            EXPECT_NEAR(now.right(), moved(object.key(), object->right()), 0.001);
            inWidened += qAbs(object->left() - wideLeft) < 0.01 && qAbs(object->right() - wideRight) < 0.01
                         && qAbs(now.width() - object->width() - 5) < 0.01;
        }
        EXPECT_EQ(inWidened, 2) << "the widened column's heading and its row";
        EXPECT_TRUE(inColumns.contains(c.total)) << c.total.toStdString();
        EXPECT_NE(was.value(c.total), is.value(c.total)) << c.total.toStdString();
        EXPECT_GE(inColumns.size(), c.inColumns);
    }
}

TEST_F(ReportDefinitionTest, NamesTheReportLacksAreErrorsNamingFileAndName)
{
    const QString path = write("crDua", R"({"sections":[
        {"name":"Section1","kind":"reportHeader","height":5,"objects":[
          {"name":"Judul","kind":"text","x":0,"y":0,"width":5,"height":5}]},
        {"name":"Section2","kind":"detail","height":5,"objects":[
          {"name":"Nama","kind":"field","x":0,"y":0,"width":5,"height":5}]}]})");
    auto report = DefinitionReader::readFile(path);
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

    // The strict mode of the test run writes each lacking name down, for the test to fail on;
    // the last call names an object the report has, with a source it cannot read.
    const QStringList lacking = StrictNames::take();
    ASSERT_EQ(lacking.size(), int(std::size(calls)) - 1);
    for (int i = 0; i < lacking.size(); ++i)
        EXPECT_TRUE(lacking[i].contains(path) && lacking[i].contains(names[i])) << lacking[i].toStdString();
}

TEST_F(ReportDefinitionTest, DefinitionsAreFoundInTheProgramsReportsFolder)
{
    ProgramPaths::setAppDir(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir("reports"));
    const QString path = write("reports/crBukti", R"({"page":{"size":"folio","orientation":"landscape"}})");
    auto report = DefinitionReader::readNamed("crBukti");
    EXPECT_EQ(report->sourceFile(), path);
    EXPECT_EQ(report->definitionName(), "crBukti");
    EXPECT_EQ(report->pageSetup().pageSize(), QSizeF(330, 215));

    try {
        DefinitionReader::readNamed("crTidakAda");
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.description().contains("crTidakAda"));
    }
}

// A definition is read once and copied for each report; the copy a window changes leaves
// the next one as the file has it, and a file edited in the program's reports folder (the
// definition, a part it includes, the settings its texts read) is read again.
TEST_F(ReportDefinitionTest, EditedDefinitionsPartsAndSettingsAreReadAgain)
{
    ProgramPaths::setAppDir(folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkpath("reports/parts"));
    const auto definition = [](const QString &title) {
        return withObject(R"({"name":"Judul","kind":"text","text":")" + title + R"(","x":0,"y":0,"width":5,"height":5},
                             {"name":"Kota","kind":"text","settings":["Kota"],"x":0,"y":5,"width":5,"height":5},
                             {"kind":"part","part":"Kop","prefix":"Kop","x":0,"y":10})");
    };
    const auto part = [](const QString &name) {
        return R"({"objects":[{"name":"Nama","kind":"text","text":")" + name + R"(","x":0,"y":0,"width":5,"height":5}]})";
    };
    const auto texts = [] {
        const auto report = DefinitionReader::readNamed("crUbah");
        const QStringList read = {report->ReportObjects().Item("Judul").design().text,
                                  report->ReportObjects().Item("Kota").design().text,
                                  report->ReportObjects().Item("KopNama").design().text};
        report->ReportObjects().Item("Judul").SetText("DIUBAH OLEH JENDELA");
        return read;
    };
    write("reports/crUbah", definition("KWITANSI"));
    write("reports/parts/Kop", part("RS LAMA"));
    WriteAppSetting("Setting.ini", "RumahSakit", "Kota", "Wenhaven");
    EXPECT_EQ(texts(), QStringList({"KWITANSI", "Wenhaven", "RS LAMA"}));
    EXPECT_EQ(texts(), QStringList({"KWITANSI", "Wenhaven", "RS LAMA"}));

    write("reports/crUbah", definition("KWITANSI PEMBAYARAN"));
    EXPECT_EQ(texts(), QStringList({"KWITANSI PEMBAYARAN", "Wenhaven", "RS LAMA"}));
    write("reports/parts/Kop", part("RSUD BARU WENHAVEN"));
    EXPECT_EQ(texts(), QStringList({"KWITANSI PEMBAYARAN", "Wenhaven", "RSUD BARU WENHAVEN"}));
    WriteAppSetting("Setting.ini", "RumahSakit", "Kota", "Kota Wenhaven Utara");
    EXPECT_EQ(texts(), QStringList({"KWITANSI PEMBAYARAN", "Kota Wenhaven Utara", "RSUD BARU WENHAVEN"}));
}

// Every definition the program has, in its folder or built into it, takes a part from the
// drive root first, then from the program's folder, then the one built in; a definition of
// a folder of its own takes the part beside it first.
TEST_F(ReportDefinitionTest, PartsComeFromTheDriveRootElseFromTheProgramsFolderElseFromTheProgram)
{
    ProgramPaths::setAppDir(folder.filePath("app"));
    ProgramPaths::setDriveRoot(folder.filePath("drive"));
    const auto part = [](const char *name) {
        return R"({"objects":[{"name":"NamaRS","kind":"text","text":")" + QString::fromLatin1(name)
               + R"(","x":0,"y":0,"width":5,"height":5}]})";
    };
    for (const char *parts : {"app/reports/parts", "drive/reports/parts", "own/parts"})
        ASSERT_TRUE(QDir(folder.path()).mkpath(parts));
    write("drive/reports/parts/Letterhead", part("RS DI DRIVE"));
    write("app/reports/parts/Letterhead", part("RS DI FOLDER"));
    write("app/reports/parts/ListLetterhead", part("DAFTAR DI FOLDER"));
    write("own/parts/Letterhead", part("RS SENDIRI"));
    const QString includes = withObject(R"({"kind":"part","part":"Letterhead","prefix":"Kop","x":0,"y":0},
                                           {"kind":"part","part":"ListLetterhead","prefix":"Daftar","x":0,"y":0},
                                           {"kind":"part","part":"SlipLetterhead","prefix":"Slip","x":0,"y":0})");
    write("app/reports/crKop", includes);
    const QString own = write("own/crKop", includes);

    const struct {
        std::unique_ptr<ReportDesigner> report;
        const char *kop;
        const char *daftar;
    } cases[] = {
        {DefinitionReader::readNamed("crKop"), "RS DI DRIVE", "DAFTAR DI FOLDER"},
        {DefinitionReader::readFile(own), "RS SENDIRI", "DAFTAR DI FOLDER"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.report->sourceFile().toStdString());
        EXPECT_EQ(c.report->ReportObjects().Item("KopNamaRS").design().text, c.kop);
        EXPECT_EQ(c.report->ReportObjects().Item("DaftarNamaRS").design().text, c.daftar);
        EXPECT_EQ(c.report->ReportObjects().Item("SlipNamaRS").design().text, "RSUD WENHAVEN");
    }

    auto builtIn = DefinitionReader::readNamed("Cr_cetakbuktilayanan");
    ASSERT_TRUE(builtIn->sourceFile().startsWith(ProgramPaths::builtInReports()));
    EXPECT_EQ(builtIn->ReportObjects().Item("KopNamaRS").design().text, "RS DI DRIVE");
}

// The texts of every object of a report and its subreports whose name ends so, but for
// the older eligibility letter's hospital name, which its member sets from the hospital profile.
QStringList textsEndingIn(const ReportDesigner &report, const QString &ending)
{
    QStringList texts;
    for (const auto &section : report.sections())
        for (const auto &object : section->objects()) {
            if (object->name().endsWith(ending) && object->name() != "txtNamaRS")
                texts << object->design().text;
            if (object->subreport())
                texts << textsEndingIn(*object->subreport(), ending);
        }
    return texts;
}

TEST_F(ReportDefinitionTest, EveryLetterheadPrintsTheHospitalOfTheSettings)
{
    ProgramPaths::setAppDir(folder.path());
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    const QStringList definitions = reports.entryList({"*.json"}, QDir::Files, QDir::Name);
    const auto letterheads = [&] {
        QStringList names, addresses;
        for (const QString &definition : definitions) {
            auto report = DefinitionReader::readFile(reports.filePath(definition));
            names << textsEndingIn(*report, "NamaRS");
            addresses << textsEndingIn(*report, "AlamatRS");
        }
        return std::pair{names, addresses};
    };

    const auto [unsetNames, unsetAddresses] = letterheads();
    EXPECT_GT(unsetNames.size(), 20);
    EXPECT_EQ(unsetNames.count("RSUD WENHAVEN"), unsetNames.size()) << unsetNames.join(" | ").toStdString();
    EXPECT_EQ(unsetAddresses.count(""), unsetAddresses.size()) << unsetAddresses.join(" | ").toStdString();

    WriteAppSetting("Setting.ini", "RumahSakit", "Nama", "RUMAH SAKIT UMUM DAERAH UJI");
    WriteAppSetting("Setting.ini", "RumahSakit", "Alamat", "Jl. Uji No. 1");
    WriteAppSetting("Setting.ini", "RumahSakit", "Telepon", "Telp. (022) 555-0100");
    const auto [names, addresses] = letterheads();
    EXPECT_EQ(names.size(), unsetNames.size());
    EXPECT_EQ(names.count("RUMAH SAKIT UMUM DAERAH UJI"), names.size()) << names.join(" | ").toStdString();
    EXPECT_GT(addresses.size(), 10);
    EXPECT_EQ(addresses.count("Jl. Uji No. 1, Telp. (022) 555-0100"), addresses.size())
        << addresses.join(" | ").toStdString();
}

// Every different include of a letterhead part in the program's definitions ("part" and the
// include's own font), as JSON.
QSet<QString> letterheadIncludes()
{
    QSet<QString> includes;
    const std::function<void(const QJsonValue &)> visit = [&](const QJsonValue &value) {
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                visit(item);
            return;
        }
        const QJsonObject object = value.toObject();
        if (object.value("kind") == "part" && object.value("part").toString().endsWith("Letterhead")) {
            QJsonObject include{{"kind", "part"}, {"part", object.value("part")}, {"prefix", "Kop"}, {"x", 0}, {"y", 0}};
            if (object.contains("font"))
                include.insert("font", object.value("font"));
            includes.insert(QString::fromUtf8(QJsonDocument(include).toJson(QJsonDocument::Compact)));
        }
        for (const QJsonValue &item : object)
            visit(item);
    };
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const QString &definition : reports.entryList({"*.json"}, QDir::Files)) {
        QFile file(reports.filePath(definition));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        visit(QJsonDocument::fromJson(file.readAll()).object());
    }
    return includes;
}

TEST_F(ReportDefinitionTest, EveryLetterheadSetsALongNameWholeNoSmallerThanItsAddressAndAboveIt)
{
    ProgramPaths::setAppDir(folder.path());
    const QString name = "RUMAH SAKIT UMUM DAERAH dr. H. SOEWONDO KABUPATEN KENDAL PROVINSI JAWA TENGAH (BADAN LAYANAN "
                         "UMUM DAERAH)";
    ASSERT_GE(name.size(), 103);
    WriteAppSetting("Setting.ini", "RumahSakit", "Nama", name);
    WriteAppSetting("Setting.ini", "RumahSakit", "Alamat", "Jl. Laut Banda No. 21, Kelurahan Kebondalem");
    WriteAppSetting("Setting.ini", "RumahSakit", "Kota", "Kendal");
    WriteAppSetting("Setting.ini", "RumahSakit", "Telepon", "Telp. (0294) 381433");
    const QSet<QString> includes = letterheadIncludes();
    EXPECT_GE(includes.size(), 4);
    int each = 0;
    for (const QString &include : includes) {
        SCOPED_TRACE(include.toStdString());
        const QString path = write(QStringLiteral("crKop%1").arg(++each), R"({"page":{"size":"A4","orientation":"landscape"},"sections":[)"
                                            R"({"name":"Kepala","kind":"reportHeader","height":30,"objects":[)" +
                                                include +
                                                R"(,{"name":"Judul","kind":"text","text":"JUDUL","x":0,"y":25,)"
                                                R"("width":60,"height":4}]}]})");
        const auto report = DefinitionReader::readFile(path);
        CollectedPages sink;
        ReportLayout(*report, sink).run();
        ASSERT_EQ(sink.pages.size(), 1u);
        const PageItem *nameItem = nullptr, *address = nullptr, *title = nullptr;
        for (const PageItem &item : sink.pages.front().items) {
            if (item.kind != PageItem::Kind::Text)
                continue;
            if (item.object.endsWith("NamaRS"))
                nameItem = &item;
            else if (item.object.endsWith("AlamatRS"))
                address = &item;
            else if (item.text == "JUDUL")
                title = &item;
        }
        ASSERT_TRUE(nameItem && title);
        EXPECT_EQ(nameItem->text, name);
        const QRectF nameBox = nameItem->rect;
        const double nameHeight = TextMeasure::height(name, nameItem->font, nameBox.width(), nameItem->flags);
        EXPECT_LE(nameHeight, nameBox.height() + 0.01) << "the name's lines stand in its box";
        if (address) {
            EXPECT_GE(nameItem->font.pointSizeF(), address->font.pointSizeF());
            EXPECT_GE(address->rect.top(), nameBox.bottom() - 0.01) << "the address below the name";
        }
        EXPECT_GE(title->rect.top(), (address ? address->rect : nameBox).bottom()) << "what follows pushed down";
    }
}

TEST_F(ReportDefinitionTest, EveryDefinitionOfTheProgramLoadsWithTheParts)
{
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    const QStringList definitions = reports.entryList({"*.json"}, QDir::Files, QDir::Name);
    EXPECT_FALSE(definitions.isEmpty());
    for (const QString &definition : definitions) {
        SCOPED_TRACE(definition.toStdString());
        EXPECT_NO_THROW(DefinitionReader::readFile(reports.filePath(definition)));
    }
}

TEST_F(ReportDefinitionTest, EveryTextOfTheProgramsDefinitionsIsSetNoSmallerThanTextsShrinkTo)
{
    // A build tag or a note of 6 pt beside texts that never go below 6.5 pt is print no one reads.
    using Kind = DesignObject::Kind;
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const QString &definition : reports.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(definition.toStdString());
        const std::unique_ptr<ReportDesigner> report = DefinitionReader::readFile(reports.filePath(definition));
        const NamedCollection<DesignObject> objects = report->ReportObjects();
        for (const DesignObject *object : objects.items()) {
            const Kind kind = object->kind();
            if (kind == Kind::Text || kind == Kind::Field || kind == Kind::Summary || kind == Kind::Special)
                EXPECT_GE(object->design().font.pointSizeF(), SectionComposer::SmallestPointSize)
                    << object->name().toStdString();
        }
    }
}

// The objects of a report's sections that end past the paper's width between its margins:
// "section/object ends at … mm, past the … mm between the margins".
QStringList objectsPastTheMargin(const ReportDesigner &report)
{
    const double width = report.pageSetup().body().width();
    QStringList past;
    const NamedCollection<ReportSection> sections = report.Sections();
    for (const ReportSection *section : sections.items()) {
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (object->design().rect.right() > width + 0.01)
                past << section->name() + u'/' + object->name()
                            + QStringLiteral(" ends at %1 mm, past the %2 mm between the margins").arg(object->design().rect.right()).arg(width);
    }
    return past;
}

TEST_F(ReportDefinitionTest, EveryObjectOfTheProgramsDefinitionsEndsWithinThePrintableWidth)
{
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const QString &definition : reports.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const QStringList past = objectsPastTheMargin(*DefinitionReader::readFile(reports.filePath(definition)));
        EXPECT_TRUE(past.isEmpty()) << definition.toStdString() << ": " << past.join(", ").toStdString();
    }
}

// Where an amount of a money column stands across its box: its text's left and right ends.
std::pair<double, double> amountExtent(const DesignObject &amount, double textWidth)
{
    const QRectF box = amount.design().rect;
    const Qt::Alignment alignment = amount.design().alignment;
    if (alignment & Qt::AlignRight)
        return {box.right() - textWidth, box.right()};
    if (alignment & Qt::AlignHCenter)
        return {box.center().x() - textWidth / 2, box.center().x() + textWidth / 2};
    return {box.left(), box.left() + textWidth};
}

// The column a field or summary reads: its source's, else its own name's.
QString columnRead(const DesignObject &object)
{
    static const QRegularExpression column(QStringLiteral("\\{ado\\.(\\w+)\\}"));
    const QRegularExpressionMatch match = column.match(object.design().source);
    return match.hasMatch() ? match.captured(1) : object.name();
}

// A quantity of goods, services or doses: "#,##0.##" prints half a tablet ("0,5") as it
// prints an amount without its cents.
bool readsAQuantity(const DesignObject &object)
{
    static const QRegularExpression quantity(
        QStringLiteral("^(jumlah2?|qty(?!hrg)\\w*|vol\\w*|b(awal|penerimaan|pengeluaran|akhir)|vks\\d+|quantity)$"),
        QRegularExpression::CaseInsensitiveOption);
    return quantity.match(columnRead(object)).hasMatch();
}

// A field or summary of grouped thousands with decimals ("##,##0.00", "#,##0.#0", and
// "#,##0.##", which leaves a whole amount's cents off) that prints money.
bool isMoneyColumn(const DesignObject &object)
{
    static const QRegularExpression money(QStringLiteral("^#*,#*0\\.[#0]+$"));
    const QString &format = object.design().format;
    return (object.kind() == DesignObject::Kind::Field || object.kind() == DesignObject::Kind::Summary) &&
           money.match(format).hasMatch() && !(format.endsWith(QLatin1String(".##")) && readsAQuantity(object));
}

// An object that may print a figure beside an amount: a field, summary or special, or a text
// a window sets (a label's words do not read into a figure).
bool mayPrintAFigure(const DesignObject &object)
{
    using Kind = DesignObject::Kind;
    return object.kind() == Kind::Field || object.kind() == Kind::Summary || object.kind() == Kind::Special ||
           (object.kind() == Kind::Text && object.design().text.isEmpty());
}

// The widest amounts a money column prints: a line's, and a total's over the whole report (a
// summary that never starts again, or any amount of a report footer), which adds up the lines.
struct WidestAmounts {
    QString line;
    QString total;
};

const QString &widestOf(const ReportSection &section, const DesignObject &amount, const WidestAmounts &widest)
{
    const bool overTheReport = section.kind() == ReportSection::Kind::ReportFooter ||
                               (amount.kind() == DesignObject::Kind::Summary && amount.design().resetGroup.isEmpty());
    return overTheReport ? widest.total : widest.line;
}

// The money columns of a report's sections and subreports that print their widest amount too
// close to a text beside it, or not whole in their box: "section/object".
QStringList amountsTooClose(const ReportDesigner &report, const WidestAmounts &widest, double clearance)
{
    QStringList tooClose;
    const NamedCollection<ReportSection> sections = report.Sections();
    for (const ReportSection *section : sections.items()) {
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *amount : objects) {
            if (amount->subreport())
                tooClose << amountsTooClose(*amount->subreport(), widest, clearance);
            if (!isMoneyColumn(*amount))
                continue;
            const QString where = section->name() + u'/' + amount->name();
            const double textWidth = TextMeasure::width(widestOf(*section, *amount, widest), amount->design().font);
            const QRectF box = amount->design().rect;
            if (textWidth > box.width()) {
                tooClose << where + QStringLiteral(" (%1 mm for %2 mm)").arg(box.width()).arg(textWidth, 0, 'f', 1);
                continue;
            }
            const auto [left, right] = amountExtent(*amount, textWidth);
            for (const DesignObject *neighbour : objects) {
                QRectF beside = neighbour->design().rect;
                const bool sameLine = beside.top() < box.bottom() - 0.5 && box.top() < beside.bottom() - 0.5;
                // An object in the very same place is the other of two the window prints one of.
                if (neighbour == amount || beside == box || !mayPrintAFigure(*neighbour) || !sameLine)
                    continue;
                // A money column beside holds at most its own widest amount too.
                if (isMoneyColumn(*neighbour)) {
                    const double besideWidth = std::min(
                        beside.width(), TextMeasure::width(widestOf(*section, *neighbour, widest), neighbour->design().font));
                    const auto [besideLeft, besideRight] = amountExtent(*neighbour, besideWidth);
                    beside.setLeft(besideLeft);
                    beside.setRight(besideRight);
                }
                // To a hundredth: columns placed one after another by their widths add up
                // with the error of their fractions.
                if (beside.right() > left - clearance + 0.005 && beside.left() < right + clearance - 0.005)
                    tooClose << where + QStringLiteral(" beside ") + neighbour->name();
            }
        }
    }
    return tooClose;
}

TEST_F(ReportDefinitionTest, EveryMoneyColumnOfTheProgramsDefinitionsHoldsTheWidestAmountClearOfItsNeighbours)
{
    // The widest amounts a hospital bills, in a hospital workstation's marks (a line's and a
    // grand total's), and the room that keeps one from reading as one number with the quantity
    // beside it. A group's subtotal holds at least a line's.
    const WidestAmounts widest{QStringLiteral("9.876.543.210,00"), QStringLiteral("999.999.999.999,99")};
    const double clearance = 2;
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const QString &definition : reports.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(definition.toStdString());
        const std::unique_ptr<ReportDesigner> report = DefinitionReader::readFile(reports.filePath(definition));
        const QStringList tooClose = amountsTooClose(*report, widest, clearance);
        EXPECT_TRUE(tooClose.isEmpty()) << tooClose.join(QStringLiteral(", ")).toStdString();
    }
}

// The money columns of a report's sections and subreports too narrow for the amount even at
// the size texts shrink to: "section/object (… mm for … mm)".
QStringList amountsWiderThanTheirColumnAtTheFloor(const ReportDesigner &report, const QString &amount)
{
    QStringList tooNarrow;
    const NamedCollection<ReportSection> sections = report.Sections();
    for (const ReportSection *section : sections.items()) {
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects) {
            if (object->subreport())
                tooNarrow << amountsWiderThanTheirColumnAtTheFloor(*object->subreport(), amount);
            if (!isMoneyColumn(*object))
                continue;
            QFont floor = object->design().font;
            floor.setPointSizeF(std::min(floor.pointSizeF(), SectionComposer::SmallestPointSize));
            const double width = TextMeasure::width(amount, floor);
            if (width > object->design().rect.width() + 0.01)
                tooNarrow << section->name() + u'/' + object->name()
                                 + QStringLiteral(" (%1 mm for %2 mm)").arg(object->design().rect.width()).arg(width, 0, 'f', 1);
        }
    }
    return tooNarrow;
}

TEST_F(ReportDefinitionTest, EveryMoneyColumnOfTheProgramsDefinitionsHoldsFifteenDigitsAtTheFloor)
{
    // An amount shrinks to the floor rather than lose a digit, so its column holds the largest
    // a hospital's totals reach there, in bold where it prints bold.
    const QString fifteenDigits = QStringLiteral("9.999.999.999.999,99");
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const QString &definition : reports.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(definition.toStdString());
        const std::unique_ptr<ReportDesigner> report = DefinitionReader::readFile(reports.filePath(definition));
        const QStringList tooNarrow = amountsWiderThanTheirColumnAtTheFloor(*report, fifteenDigits);
        EXPECT_TRUE(tooNarrow.isEmpty()) << tooNarrow.join(QStringLiteral(", ")).toStdString();
    }
}

// The columns of a report's rows and totals (in its sections and subreports) that stand
// closer than clearance to the next column on their line: "section/left beside right".
// Money columns keep their own clearance, which the test above measures at the widest amount.
QStringList columnsTooClose(const ReportDesigner &report, double clearance)
{
    using Kind = ReportSection::Kind;
    QStringList tooClose;
    const NamedCollection<ReportSection> sections = report.Sections();
    for (const ReportSection *section : sections.items()) {
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects)
            if (object->subreport())
                tooClose << columnsTooClose(*object->subreport(), clearance);
        if (section->kind() != Kind::Detail && section->kind() != Kind::GroupFooter &&
            section->kind() != Kind::ReportFooter)
            continue;
        for (const DesignObject *left : objects) {
            const QRectF box = left->design().rect;
            for (const DesignObject *right : objects) {
                const QRectF beside = right->design().rect;
                const bool sameLine = beside.top() < box.bottom() - 0.5 && box.top() < beside.bottom() - 0.5;
                if (left == right || beside == box || !sameLine || beside.left() < box.left() ||
                    left->isSuppressed() || right->isSuppressed() ||
                    !mayPrintAFigure(*left) || !mayPrintAFigure(*right) || isMoneyColumn(*left) ||
                    isMoneyColumn(*right))
                    continue;
                if (beside.left() - box.right() < clearance - 0.005)
                    tooClose << section->name() + u'/' + left->name() + QStringLiteral(" beside ") + right->name();
            }
        }
    }
    return tooClose;
}

TEST_F(ReportDefinitionTest, TheListsAndProofsKeepTheirColumnsTwoMillimetresApart)
{
    // A column's text may fill its box (a long name wraps to its edge, a number shrinks to
    // it), so only the room between the boxes keeps a record number from reading into the
    // name beside it.
    const char *const definitions[] = {
        "crLaporanPasienDaftar1", "crLaporanPasienPulang2", "crLaporanDaftarRemunerasiPegawai",
        "cr_LaporanPersediaan", "Cr_cetakkwitansiayanan", "Cr_cetakbuktilayanan", "Cr_cetakbuktilayananruangan",
        "Cr_cetakbuktilayananruanganbedah", "Cr_cetakbuktilayananruanganpertindakan",
        "Cr_cetakbuktilayananruanganpertindakanJasa", "crRekapPemkaianVaksin", "crDetailPemkaianVaksin",
        "crRincianBiayaPelayanan_kelasdijamin", "crPenjualanHarianFarmasi", "crBukuRegisterPelayananPasien",
        "crLaporanSensusPasien", "crLaporanSensusBPJS", "crPenerimaanKasirPerusahaan", "crCetakDetailLayananDokter",
        "crLaporanPendapatanAdminMaterai", "crLaporanJurnalDetailRev", "crLaporanRemunerasi", "crLaporanPendapatanRuanganDetail",
        "crHargaPerkiraanSendiri", "crSuratPerintahKerja", "crUsulanPermintaanBarangJasa",
    };
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const char *definition : definitions) {
        SCOPED_TRACE(definition);
        const std::unique_ptr<ReportDesigner> report =
            DefinitionReader::readFile(reports.filePath(QLatin1String(definition) + QStringLiteral(".json")));
        const QStringList tooClose = columnsTooClose(*report, 2);
        EXPECT_TRUE(tooClose.isEmpty()) << tooClose.join(QStringLiteral(", ")).toStdString();
    }
}

// The longest number each numbering column holds: record numbers of ten digits, registration
// numbers of twelve, identity and insurance card numbers of sixteen, an eligibility letter's
// number of nineteen characters; the journals' "noMR", a registration and its record number.
const QList<QPair<QString, QString>> LongestNumbers = {
    {QStringLiteral("{ado.nocm}"), QStringLiteral("0000012345")},
    {QStringLiteral("{ado.noMR}"), QStringLiteral("261216000003/0000012345")},
    {QStringLiteral("{ado.noregistrasi}"), QStringLiteral("261216000003")},
    {QStringLiteral("{ado.noidentitas}"), QStringLiteral("3372011704680001")},
    {QStringLiteral("{ado.nokepesertaan}"), QStringLiteral("0008812345600102")},
    {QStringLiteral("{ado.nosep}"), QStringLiteral("0112R0350324V000102")},
    {QStringLiteral("{ado.sep}"), QStringLiteral("0112R0350324V000102")},
};

// The fields of a report's printed sections and subreports bound to a numbering column whose
// box is narrower than the longest number at the field's own size: it would shrink or break it.
QStringList numbersTooNarrow(const ReportDesigner &report)
{
    QStringList tooNarrow;
    const NamedCollection<ReportSection> sections = report.Sections();
    for (const ReportSection *section : sections.items()) {
        if (section->isSuppressed())
            continue;
        const QList<DesignObject *> objects = section->ReportObjects().items();
        for (const DesignObject *object : objects) {
            if (object->subreport())
                tooNarrow << numbersTooNarrow(*object->subreport());
            if (object->kind() != DesignObject::Kind::Field)
                continue;
            for (const auto &[source, longest] : LongestNumbers) {
                // A field named "sep" that reads its own column is September's of a year's census;
                // the eligibility number is named by its source.
                if (object->design().readsOwnColumn && source == QLatin1String("{ado.sep}"))
                    continue;
                const double width = TextMeasure::width(longest, object->design().font);
                if (object->design().source == source && width > object->design().rect.width())
                    tooNarrow << section->name() + u'/' + object->name()
                                     + QStringLiteral(" (%1 mm for %2 mm)").arg(object->design().rect.width()).arg(width, 0, 'f', 1);
            }
        }
    }
    return tooNarrow;
}

TEST_F(ReportDefinitionTest, EveryNumberFieldOfTheProgramsDefinitionsHoldsTheLongestNumberAtItsOwnSize)
{
    const QDir reports(QStringLiteral(TOLVANE_SOURCE_DIR "/reports"));
    for (const QString &definition : reports.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(definition.toStdString());
        const std::unique_ptr<ReportDesigner> report = DefinitionReader::readFile(reports.filePath(definition));
        const QStringList tooNarrow = numbersTooNarrow(*report);
        EXPECT_TRUE(tooNarrow.isEmpty()) << tooNarrow.join(QStringLiteral(", ")).toStdString();
    }
}

TEST_F(ReportDefinitionTest, WindowsFontsBecomeTheirMetricCompatibleFaces)
{
    const QString path = write("crHuruf", R"({"font":{"family":"Tahoma","size":9},"sections":[
        {"name":"S","kind":"detail","height":5,"objects":[
          {"name":"A","kind":"text","x":0,"y":0,"width":5,"height":5,"font":{"family":"Arial","bold":true}},
          {"name":"B","kind":"text","x":0,"y":0,"width":5,"height":5}]}]})");
    auto report = DefinitionReader::readFile(path);
    const QFont arial = report->ReportObjects().Item("A").design().font;
    const QFont tahoma = report->ReportObjects().Item("B").design().font;
    EXPECT_EQ(arial.family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(arial.bold());
    EXPECT_DOUBLE_EQ(arial.pointSizeF(), 9);
    // Tahoma itself: Debian's fonts-wine has it with Tahoma's metrics.
    EXPECT_EQ(tahoma.family().toStdString(), "Tahoma");
    EXPECT_EQ(QFontInfo(tahoma).family().toStdString(), "Tahoma");
}

QRectF placeOf(const ReportPage &page, const QString &text)
{
    for (const PageItem &item : page.items)
        if (item.text == text)
            return item.rect;
    return QRectF();
}

TEST_F(ReportDefinitionTest, APartIncludedTwiceGivesTwoSetsOfObjectsSetApartByTheirPrefixes)
{
    auto report = DefinitionReader::readFile(TOLVANE_SOURCE_DIR "/tests/fixtures/reports/letterheads.json");
    const auto objects = report->Sections().Item("Kepala").ReportObjects();
    const struct {
        QString name;
        QRectF rect;
        double size;
        bool bold;
    } placed[] = {
        {"KiriNama", {0, 2, 60, 5}, 10, true},     {"KiriAlamat", {0, 7, 60, 4}, 10, false},
        {"KananNama", {100, 2, 60, 5}, 12, true},  {"KananAlamat", {100, 7, 60, 4}, 12, false},
        {"Judul", {0, 12, 60, 4}, 8, false},
    };
    for (const auto &object : placed) {
        SCOPED_TRACE(object.name.toStdString());
        const DesignObject::Design &design = objects.Item(object.name).design();
        EXPECT_EQ(design.rect, object.rect);
        EXPECT_EQ(design.font.family().toStdString(), "Liberation Sans") << "the report's family";
        EXPECT_DOUBLE_EQ(design.font.pointSizeF(), object.size);
        EXPECT_EQ(design.font.bold(), object.bold);
    }
    EXPECT_EQ(report->sections().front()->objects().size(), std::size(placed));

    // Set apart, and growing like any other object: the long address pushes the title down.
    objects.Item("KiriAlamat").SetText("Jl. Uji 1, Kelurahan Sukamaju, Kecamatan Sukajadi, Kota Wenhaven 40115");
    objects.Item("KananAlamat").SetText("Jl. Kanan 2");
    CollectedPages sink;
    ReportLayout(*report, sink).run();
    ASSERT_EQ(sink.pages.size(), 1u);
    const ReportPage &page = sink.pages.front();
    const QRectF left = placeOf(page, "Jl. Uji 1, Kelurahan Sukamaju, Kecamatan Sukajadi, Kota Wenhaven 40115");
    EXPECT_GT(left.height(), 4);
    EXPECT_DOUBLE_EQ(placeOf(page, "Jl. Kanan 2").left() - left.left(), 100);
    EXPECT_DOUBLE_EQ(placeOf(page, "JUDUL").top() - placeOf(page, "RS UJI").top(), 10 + left.height() - 4);
}

TEST_F(ReportDefinitionTest, AnIncludeGivesThePartsTextsItsOwnWordsAndLeavesTheOtherIncludesAlone)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("parts"));
    write("parts/Ttd", R"({"objects":[
        {"name":"Jabatan","kind":"text","text":"","x":0,"y":0,"width":60,"height":4},
        {"name":"Nama","kind":"text","text":"-","x":0,"y":20,"width":60,"height":4}]})");
    const QString path = write("crTtd", withObject(
        R"({"kind":"part","part":"Ttd","prefix":"Kiri","x":0,"y":0,"texts":{"jabatan":"Kepala Instalasi Radiologi"}},)"
        R"({"kind":"part","part":"Ttd","prefix":"Kanan","x":100,"y":0})"));
    const auto report = DefinitionReader::readFile(path);
    const auto objects = report->ReportObjects();
    EXPECT_EQ(objects.Item("KiriJabatan").design().text.toStdString(), "Kepala Instalasi Radiologi");
    EXPECT_EQ(objects.Item("KiriNama").design().text.toStdString(), "-");
    EXPECT_EQ(objects.Item("KananJabatan").design().text.toStdString(), "");
}

TEST_F(ReportDefinitionTest, AnIncludeMovesResizesRenamesAndRefontsThePartsObjectsItNames)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("parts"));
    write("parts/Ttd", R"({"objects":[
        {"name":"Jabatan","kind":"text","text":"","x":0,"y":0,"width":60,"height":4},
        {"name":"Nama","kind":"text","text":"-","x":0,"y":20,"width":60,"height":4,"font":{"bold":true}}]})");
    const QString path = write("crTtd", withObject(
        R"({"kind":"part","part":"Ttd","prefix":"Kiri","x":10,"y":5,"font":{"size":7},)"
        R"("objects":{"nama":{"name":"txtPenanda","x":4,"y":12,"width":80,"height":5,"font":{"italic":true}}}},)"
        R"({"kind":"part","part":"Ttd","prefix":"Kanan","x":100,"y":0})"));
    const auto report = DefinitionReader::readFile(path);
    const auto objects = report->ReportObjects();
    const auto &changed = objects.Item("txtPenanda").design();
    EXPECT_EQ(changed.rect, QRectF(14, 17, 80, 5));
    EXPECT_EQ(changed.text.toStdString(), "-");
    EXPECT_TRUE(changed.font.italic());
    EXPECT_FALSE(changed.font.bold());
    EXPECT_DOUBLE_EQ(changed.font.pointSizeF(), 7);
    EXPECT_EQ(objects.Item("KiriJabatan").design().rect, QRectF(10, 5, 60, 4));
    const auto &untouched = objects.Item("KananNama").design();
    EXPECT_EQ(untouched.rect, QRectF(100, 20, 60, 4));
    EXPECT_TRUE(untouched.font.bold());
}

TEST_F(ReportDefinitionTest, PartsThatCannotBeIncludedAreErrorsNamingThePartAndTheDefinition)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("parts"));
    const QString kop = write("parts/Kop", R"({"objects":[{"name":"Nama","kind":"text","x":0,"y":0,"width":5,"height":5}]})");
    const QString broken = write("parts/Rusak", R"({"objects":[{"name":"Nama","kind":"text","x":0,"y":0,"width":5}]})");
    const QString notJson = write("parts/BukanJson", R"({"objects":[)");
    const QString inColumn = write("parts/Kolom", R"({"objects":[{"name":"Nama","kind":"field","column":"Nama","y":0,"height":5}]})");
    const QString itself = write("parts/Ulang", R"({"objects":[
        {"name":"Sub","kind":"subreport","x":0,"y":0,"width":5,"height":5,"report":{"sections":[
          {"name":"S","kind":"detail","height":5,"objects":[{"kind":"part","part":"Ulang","prefix":"U","x":0,"y":0}]}]}}]})");
    const QString kopPart = R"({"kind":"part","part":"Kop","prefix":"Kop","x":0,"y":0})";
    const struct {
        QString objects;
        QStringList said;
    } cases[] = {
        {R"({"kind":"part","part":"Tiada","prefix":"A","x":0,"y":0})", {"part \"Tiada\"", "no part file Tiada.json"}},
        {R"({"kind":"part","part":"../Kop","prefix":"A","x":0,"y":0})", {"part \"../Kop\"", "no part file"}},
        {R"({"kind":"part","part":"Kop","x":0,"y":0})", {"part \"Kop\"", "\"prefix\" is missing"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","y":0})", {"part \"Kop\"", "\"x\" is missing"}},
        {R"({"kind":"part","prefix":"A","x":0,"y":0})", {"object 1", "\"part\" is missing"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"width":5})", {"part \"Kop\"", "unknown key \"width\""}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"texts":"Direktur"})",
         {"part \"Kop\"", "\"texts\" must be an object"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"texts":{"Jabatan":"Direktur"}})",
         {"part \"Kop\"", "\"texts\": the part has no text object \"Jabatan\""}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"texts":{"Nama":1}})",
         {"part \"Kop\"", "\"texts\": \"Nama\" must be a text"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":[]})",
         {"part \"Kop\"", "\"objects\" must be an object"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Jabatan":{"x":1}}})",
         {"part \"Kop\"", "\"objects\": the part has no object \"Jabatan\""}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Nama":5}})",
         {"part \"Kop\"", "\"objects\": \"Nama\" must be an object"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Nama":{"text":"B"}}})",
         {"part \"Kop\"", "\"objects\": \"Nama\": unknown key \"text\""}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Nama":{"width":"lebar"}}})",
         {"part \"Kop\"", "\"objects\": \"Nama\": \"width\""}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Nama":{"name":""}}})",
         {"part \"Kop\"", "\"objects\": \"Nama\": \"name\" is missing"}},
        {R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Nama":{"font":"tebal"}}})",
         {"part \"Kop\"", "\"objects\": \"Nama\": \"font\" must be an object"}},
        // A renamed object is held to the names of the report like any other.
        {R"({"name":"Judul","kind":"text","x":0,"y":0,"width":5,"height":5},)"
         R"({"kind":"part","part":"Kop","prefix":"A","x":0,"y":0,"objects":{"Nama":{"name":"judul"}}})",
         {kop, "object \"judul\": a second object of this name"}},
        {R"({"kind":"part","part":"Rusak","prefix":"A","x":0,"y":0})", {broken, "object \"ANama\"", "\"height\" is missing"}},
        {R"({"kind":"part","part":"BukanJson","prefix":"A","x":0,"y":0})", {notJson, "not JSON"}},
        // A part serves reports of other columns.
        {R"({"kind":"part","part":"Kolom","prefix":"A","x":0,"y":0})", {inColumn, "object \"ANama\"", "an object of a part names no column"}},
        {R"({"kind":"part","part":"Ulang","prefix":"A","x":0,"y":0})", {itself, "the part includes itself"}},
        {kopPart + "," + kopPart, {kop, "object \"KopNama\": a second object of this name (the first: ", kop}},
        {R"({"name":"KopNama","kind":"text","x":0,"y":0,"width":5,"height":5},)" + kopPart,
         {kop, "object \"KopNama\": a second object of this name (the first: ", "object \"KopNama\")"}},
    };
    int index = 0;
    for (const auto &c : cases) {
        const QString path = write(QStringLiteral("crBagian%1").arg(++index), withObject(c.objects));
        SCOPED_TRACE(c.objects.toStdString());
        const QString message = failureOf(path);
        EXPECT_TRUE(message.startsWith(path + ": ")) << message.toStdString();
        for (const QString &part : c.said)
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
    }
}

} // namespace
