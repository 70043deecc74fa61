#include "modules/rekammedis/frmCetakDataDasarRumahSakit.h"

#include "data/Koneksi.h"
#include "printing/compose/WorkbookValues.h"
#include "printing/output/XlsxWorkbook.h"

#include <QDate>

#include <span>

namespace {

constexpr int ValueColumn = 8; // H

struct IdentityRow {
    int row;
    const char *field;
};

// The telephone number is also the public-relations number; the licence date is also the
// registration and the accreditation date.
constexpr IdentityRow IdentityRows[] = {
    {10, "kdrs"},           {11, "tglsuratijinlast"}, {12, "namars"},           {13, "jenisprofile"},
    {14, "kelasrs"},        {15, "direktur"},         {16, "pemilikprofile"},   {17, "alamat"},
    {18, "kotakodyakab"},   {19, "kodepos"},          {20, "telepon"},          {21, "faks"},
    {22, "email"},          {23, "telepon"},          {24, "website"},          {29, "nosuratijinlast"},
    {30, "tglsuratijinlast"}, {31, "signaturebylast"}, {32, "statussuratijin"}, {33, "masaberlakuijin"},
    {36, "tahapanakreditasi"}, {37, "statusakreditasi"}, {38, "tglsuratijinlast"},
};

// What the database does not hold: the land and building areas, and the private owner's status.
constexpr IdentityRow FixedRows[] = {{26, "0"}, {27, "0"}, {34, "-"}};

struct CodeRow {
    const char *code;
    int row;
};

constexpr CodeRow BedClassRows[] = {{"VVIP", 40}, {"VIP", 41}, {"I", 42}, {"II", 43}, {"III", 44}};

// Of a row's two codes, the one the list gives later overwrites the other's count.
constexpr CodeRow QualificationRows[] = {
    {"A9B1", 46}, {"273", 46}, {"A9B6", 47}, {"337", 48},  {"A9C2", 50}, {"A9C3", 51}, {"350", 51},
    {"241", 52},  {"0016", 53}, {"A9B4", 54}, {"A9C5", 55}, {"278", 55},  {"A9A8", 56}, {"A8A3", 57},
    {"A8A1", 58}, {"319", 58},  {"295", 59},  {"0031", 63},
};

struct StaffCount {
    int row;
    const char *sql;
};

// Each written from its first row, 0 without one; the surgical specialists last, over
// whatever the qualification list put in their row.
constexpr StaffCount StaffCounts[] = {
    {60, "SELECT count(pg.id) AS jumlah FROM pegawai_m pg"
         " INNER JOIN v_tenagakesehatankeperawatan v ON v.id = pg.objectkualifikasijurusanfk"},
    {61, "SELECT count(pg.id) AS jumlah FROM pegawai_m pg"
         " INNER JOIN v_tenagakesehatankeperawatanbidan v ON v.id = pg.objectkualifikasijurusanfk"},
    {62, "SELECT count(pg.id) AS jumlah FROM pegawai_m pg INNER JOIN v_tenagakesehatanfarmasi v ON v.id = pg.id"},
    {64, "SELECT jumlah FROM v_tenaganonkesehatan ORDER BY jumlah"},
    {49, "SELECT count(pg.id) AS jumlah FROM pegawai_m pg"
         " INNER JOIN v_tenagakesehatanmedisspesialisbedah v ON v.id = pg.objectkualifikasijurusanfk"},
};

// The row of a code compared exactly, 0 for a code the form has no row for.
int rowOf(std::span<const CodeRow> rows, const QString &code)
{
    for (const CodeRow &row : rows)
        if (code == QLatin1String(row.code))
            return row.row;
    return 0;
}

void writeIdentity(XlsxWorkbook &sheet)
{
    const Recordset hospital = Koneksi::rowsOf(QStringLiteral("SELECT * FROM v_rl_1_1new ORDER BY kdrs"));
    for (const IdentityRow &line : IdentityRows)
        WorkbookValues::writeIdentity(sheet, line.row, ValueColumn, hospital.field(QString::fromLatin1(line.field)));
    for (const IdentityRow &line : FixedRows)
        sheet.setText(line.row, ValueColumn, QString::fromLatin1(line.field));
}

// Each row of a grouped count goes to the row of its code; codes without one are passed over.
void writeByCode(XlsxWorkbook &sheet, Recordset counts, const QString &codeField, const QString &countField,
                 std::span<const CodeRow> rows)
{
    for (counts.moveFirst(); !counts.eof(); counts.moveNext())
        if (const int row = rowOf(rows, counts.field(codeField).toString()))
            WorkbookValues::writeCount(sheet, row, ValueColumn, counts.field(countField));
}

void writeBeds(XlsxWorkbook &sheet)
{
    writeByCode(sheet,
                Koneksi::rowsOf(QStringLiteral("SELECT singkatan, SUM(jmlbed) AS jmlbed FROM v_jmlbedperruangan"
                                               " GROUP BY singkatan ORDER BY singkatan")),
                QStringLiteral("singkatan"), QStringLiteral("jmlbed"), BedClassRows);
}

void writeQualifications(XlsxWorkbook &sheet)
{
    writeByCode(sheet,
                Koneksi::rowsOf(QStringLiteral("SELECT kdkualifikasijurusan, COALESCE(count(idpegawai), 0) AS jumlah"
                                               " FROM v_rl_1_1 GROUP BY kdkualifikasijurusan"
                                               " ORDER BY kdkualifikasijurusan")),
                QStringLiteral("kdkualifikasijurusan"), QStringLiteral("jumlah"), QualificationRows);
}

void writeStaffCounts(XlsxWorkbook &sheet)
{
    for (const StaffCount &count : StaffCounts) {
        WorkbookValues::writeCount(sheet, count.row, ValueColumn,
                                   WorkbookValues::firstRowField(Koneksi::rowsOf(QString::fromLatin1(count.sql)),
                                                                 QStringLiteral("jumlah")));
    }
}

} // namespace

void frmCetakDataDasarRumahSakit::Cetak()
{
    fillWorkbook(QStringLiteral("1.1"), [](XlsxWorkbook &sheet) {
        sheet.setText(7, 4, QDate::currentDate().toString(QStringLiteral("yyyy")));
        writeIdentity(sheet);
        writeBeds(sheet);
        writeQualifications(sheet);
        writeStaffCounts(sheet);
    });
}
