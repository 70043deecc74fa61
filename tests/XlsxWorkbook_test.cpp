/*
 * Tests XlsxWorkbook on a complete package rather than on loose XML. Python builds a template with
 * styles, formulas and a calculation chain, the fixture copies it, the test edits and saves the
 * copy, and Python then reports as JSON what a reader finds in it. This checks that written cells
 * arrive and also that styles, other sheets and untouched cells survive. A last test checks the
 * messages for a missing file, sheet or cell.
 */
#include "printing/output/XlsxWorkbook.h"
#include "tests/support/Python.h"
#include "text/Failure.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A template as a spreadsheet program leaves one: three sheets, the second active, styled
// cells, formulas, a merge, and the calculation chain that Excel keeps of its formulas.
const char *const XlsxWorkbookMakeTemplate = R"py(
import sys, zipfile, shutil
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill
book = Workbook()
data = book.active
data.title = "Data"
data["A1"] = "tidak diubah"
form = book.create_sheet("Formulir")
form["A1"] = "Judul"
form["A1"].font = Font(bold=True)
form["B2"] = 5
form["B2"].number_format = "0.00"
form["B2"].fill = PatternFill("solid", fgColor="FFFF00")
form["B3"] = "=B2*2"
form["C5"] = "=SUM(D5:E5)"
form["D5"] = 1
form["E5"] = 2
form["A10"] = "akhir"
form.merge_cells("A12:C12")
book.create_sheet("Lain")["B2"] = 42
book.active = 1
book.save(sys.argv[1] + ".plain")
chain = '<?xml version="1.0" encoding="UTF-8"?><calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="B3" i="2"/><c r="C5"/></calcChain>'
with zipfile.ZipFile(sys.argv[1] + ".plain") as plain, zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as out:
    for item in plain.infolist():
        text = plain.read(item.filename)
        if item.filename == "xl/_rels/workbook.xml.rels":
            text = text.replace(b"</Relationships>", b'<Relationship Id="rIdChain" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>')
        if item.filename == "[Content_Types].xml":
            text = text.replace(b"</Types>", b'<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
        out.writestr(item, text)
    out.writestr("xl/calcChain.xml", chain)
)py";

// What a reader of the saved workbook finds, as JSON.
const char *const ReadBack = R"py(
import sys, json, zipfile
from openpyxl import load_workbook
book = load_workbook(sys.argv[1])
form = book["Formulir"]
def cell(sheet, ref):
    c = sheet[ref]
    return {"value": c.value, "type": c.data_type, "bold": bool(c.font.b), "format": c.number_format,
            "fill": c.fill.fgColor.rgb if c.fill and c.fill.fill_type else None}
with zipfile.ZipFile(sys.argv[1]) as package:
    names = package.namelist()
    workbook = package.read("xl/workbook.xml").decode()
    types = package.read("[Content_Types].xml").decode()
    rels = package.read("xl/_rels/workbook.xml.rels").decode()
print(json.dumps({
    "sheets": book.sheetnames, "active": book.active.title,
    "cells": {ref: cell(form, ref) for ref in ["A1", "B2", "B3", "C5", "D5", "F4", "B8", "A10", "G20", "H21"]},
    "data": book["Data"]["A1"].value, "dataB4": book["Data"]["B4"].value, "lain": book["Lain"]["B2"].value,
    "merged": [str(r) for r in form.merged_cells.ranges],
    "calcChain": "xl/calcChain.xml" in names or "calcChain" in types or "calcChain" in rels,
    "recalculated": 'fullCalcOnLoad="1"' in workbook,
}))
)py";

QString xlsxWorkbookPython(const char *script, const QString &file)
{
    // The output is passed on with the line break that print adds; the JSON parser accepts blanks
    // after the object.
    return runPython(script, {file});
}

// Compares files by their whole content. The check on opening is an EXPECT because googletest's
// ASSERT macros return without a value and so cannot stand in a function that returns one.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class XlsxWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        xlsxWorkbookPython(XlsxWorkbookMakeTemplate, templatePath);
        // A fatal failure in SetUp keeps googletest from running the test's body, so no test works
        // on a copy that was never made.
        ASSERT_TRUE(QFile::copy(templatePath, copyPath));
    }

    // Reads the copy from disk, so it shows only what save() has written. Output that is not JSON
    // gives an empty object, and the checks for particular values then fail instead of crashing.
    QJsonObject readBack() { return QJsonDocument::fromJson(xlsxWorkbookPython(ReadBack, copyPath).toUtf8()).object(); }

    // folder must stay first: both paths below are initialised from it. googletest builds a new
    // fixture for each test, so edits to one test's copy do not reach another.
    QTemporaryDir folder;
    const QString templatePath = folder.filePath(QStringLiteral("Formulir RL 9.xlsx"));
    const QString copyPath = folder.filePath(QStringLiteral("copy.xlsx"));
};

} // namespace

TEST_F(XlsxWorkbookTest, WritesNumbersAndTextsIntoTheActiveSheetAndKeepsTheRest)
{
    const QByteArray templateBefore = digestOf(templatePath);
    {
        // The template's second sheet, "Formulir", is active, so the writes go there until
        // selectSheet is called. The block ends the workbook's life before Python opens the file.
        XlsxWorkbook workbook(copyPath);
        EXPECT_EQ(workbook.sheetNames(), (QStringList{"Data", "Formulir", "Lain"}));
        // setText keeps the blanks at both ends, unlike WorkbookValues::writeIdentity, which
        // trims. The dash and the letters beyond ASCII check the encoding on the way through.
        workbook.setText(1, 1, QStringLiteral("  RSUD Wenhaven — Ñusa 医院  "));
        workbook.setNumber(2, 2, 12.5);
        // Row 5, column 3 is C5, which holds =SUM(D5:E5) and is listed in the calculation chain,
        // so this write replaces a formula.
        workbook.setNumber(5, 3, 7);
        // F4, and B8 and G20 below, have no cell in the template; the writes have to create them.
        workbook.setText(4, 6, QStringLiteral("0123"));
        workbook.setNumber(8, 2, 3);
        workbook.setNumber(20, 7, -1.25);
        workbook.setText(21, 8, QString());
        // From here on the writes go to "Data". Choosing a sheet for writing must not change the
        // one the workbook opens on, which is checked below as still "Formulir".
        workbook.selectSheet(QStringLiteral("Data"));
        workbook.setNumber(4, 2, 99);
        workbook.save();
    }
    const QJsonObject found = readBack();
    const QJsonObject cells = found.value(QStringLiteral("cells")).toObject();
    const auto cell = [&](const char *reference) { return cells.value(QLatin1String(reference)).toObject(); };

    EXPECT_EQ(found.value(QStringLiteral("active")).toString(), QStringLiteral("Formulir"));
    EXPECT_EQ(cell("A1").value(QStringLiteral("value")).toString(), QStringLiteral("  RSUD Wenhaven — Ñusa 医院  "));
    EXPECT_TRUE(cell("A1").value(QStringLiteral("bold")).toBool());
    // A styled cell keeps its number format and fill.
    EXPECT_EQ(cell("B2").value(QStringLiteral("value")).toDouble(), 12.5);
    EXPECT_EQ(cell("B2").value(QStringLiteral("format")).toString(), QStringLiteral("0.00"));
    // The template gives the colour as six digits, FFFF00; openpyxl puts 00 in front for the alpha
    // part.
    EXPECT_EQ(cell("B2").value(QStringLiteral("fill")).toString(), QStringLiteral("00FFFF00"));
    // A formula elsewhere stays; one written over is gone.
    EXPECT_EQ(cell("B3").value(QStringLiteral("value")).toString(), QStringLiteral("=B2*2"));
    EXPECT_EQ(cell("C5").value(QStringLiteral("value")).toDouble(), 7);
    // openpyxl would report "f" for a formula, so "n" shows that C5 now holds a plain number.
    EXPECT_EQ(cell("C5").value(QStringLiteral("type")).toString(), QStringLiteral("n"));
    EXPECT_EQ(cell("D5").value(QStringLiteral("value")).toDouble(), 1);
    // A text stays a text; cells and rows the sheet lacked are there.
    EXPECT_EQ(cell("F4").value(QStringLiteral("value")).toString(), QStringLiteral("0123"));
    // Had the text been stored as a number, it would read back as 123 with type "n" and lose its
    // leading zero.
    EXPECT_EQ(cell("F4").value(QStringLiteral("type")).toString(), QStringLiteral("s"));
    EXPECT_EQ(cell("B8").value(QStringLiteral("value")).toDouble(), 3);
    EXPECT_EQ(cell("A10").value(QStringLiteral("value")).toString(), QStringLiteral("akhir"));
    EXPECT_EQ(cell("G20").value(QStringLiteral("value")).toDouble(), -1.25);
    EXPECT_EQ(found.value(QStringLiteral("merged")).toArray().size(), 1);
    // The sheet chosen by name got its cell; the others are as they were.
    EXPECT_EQ(found.value(QStringLiteral("data")).toString(), QStringLiteral("tidak diubah"));
    EXPECT_EQ(found.value(QStringLiteral("dataB4")).toDouble(), 99);
    EXPECT_EQ(found.value(QStringLiteral("lain")).toDouble(), 42);
    // Recalculated on opening, with no chain left to repair.
    EXPECT_FALSE(found.value(QStringLiteral("calcChain")).toBool());
    // B3 is =B2*2, and B2 went from 5 to 12.5, so its result should now be 25. The flag makes the
    // spreadsheet work formulas out when it opens the file instead of relying on stored results.
    EXPECT_TRUE(found.value(QStringLiteral("recalculated")).toBool());
    EXPECT_EQ(digestOf(templatePath), templateBefore);
}

TEST_F(XlsxWorkbookTest, FailsNamingTheFileOrTheSheet)
{
    // Rows and columns count from 1, so row 0 is refused, and by setNumber itself: the step never
    // calls save(). The first case fails in the constructor. Each expected message starts with the
    // full path, so the user can tell which file is meant.
    const struct {
        const char *what;
        std::function<void()> step;
        QString message;
    } cases[] = {
        {"no file", [&] { XlsxWorkbook(folder.filePath(QStringLiteral("none.xlsx"))); },
         folder.filePath(QStringLiteral("none.xlsx")) + QStringLiteral(": the workbook cannot be opened")},
        {"no sheet of that name", [&] { XlsxWorkbook(copyPath).selectSheet(QStringLiteral("RL 1.1")); },
         copyPath + QStringLiteral(": the workbook has no sheet \"RL 1.1\"")},
        {"no such cell", [&] { XlsxWorkbook(copyPath).setNumber(0, 1, 1); },
         copyPath + QStringLiteral(": there is no cell at row 0, column 1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.step();
            // Reached only if the step did not throw. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            // Only the beginning is compared, which allows a message to carry further detail after
            // the fixed part.
            EXPECT_TRUE(failure.description().startsWith(c.message)) << failure.what();
        }
    }
}
