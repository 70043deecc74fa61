// The medical-record forms of frmCetakPendaftaran: the outpatient summary list, the
// emergency triage sheet, the inpatient admission sheet and the general consent.
#include "modules/pendaftaran/frmCetakPendaftaran.h"

#include "data/FirstAddress.h"
#include "data/Koneksi.h"
#include "modules/pendaftaran/BuktiLayananSteps.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"

#include <QDate>

namespace {

using Steps = BuktiLayananSteps;

// One row, with the patient's first address.
const QString SummaryListQuery = QStringLiteral(
    "SELECT ps.nocm, ps.namapasien, ps.namaayah, COALESCE(ps.namakeluarga, '-') AS namakeluarga, ps.tempatlahir,"
    " ps.tgllahir, jk.jeniskelamin, ps.noidentitas, ag.agama, pk.pekerjaan, kb.name AS kebangsaan,"
    " COALESCE(al.alamatlengkap, '-') AS alamatlengkap, COALESCE(al.kotakabupaten, '-') AS kotakabupaten,"
    " COALESCE(al.kecamatan, '-') AS kecamatan, COALESCE(al.namadesakelurahan, '-') AS namadesakelurahan,"
    " ps.notelepon AS mobilephone1, sp.statusperkawinan"
    " FROM pasien_m ps"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " LEFT JOIN agama_m ag ON ag.id = ps.objectagamafk"
    " LEFT JOIN pekerjaan_m pk ON pk.id = ps.objectpekerjaanfk"
    " LEFT JOIN kebangsaan_m kb ON kb.id = ps.objectkebangsaanfk"
    " LEFT JOIN statusperkawinan_m sp ON sp.id = ps.objectstatusperkawinanfk"
    " WHERE ps.nocm = ?"
    " ORDER BY ps.id");

// The whole years are the hours between the birth date and now, in years of 8766 hours
// (365.25 days), as the emergency department has always reckoned them.
const QString TriageQuery = QStringLiteral(
    "SELECT pd.noregistrasi, ps.tgllahir, ps.namapasien, ps.nocm,"
    " to_char(pd.tglregistrasi, 'YYYY/MM/DD') AS tglregistrasi, to_char(pd.tglregistrasi, 'HH24:MI') AS jamregistrasi,"
    " CAST(EXTRACT(EPOCH FROM date_trunc('hour', now()::timestamp) - date_trunc('hour', ps.tgllahir)) / 3600"
    " AS bigint) / 8766 AS umur,"
    " jk.jeniskelamin, al.alamatlengkap, ps.nohp"
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY pd.norec");

// One row per diagnosis of the visit, with the patient's first address. Departments 18, 34,
// 45, 30 and 26 are the outpatient clinics, 24 the emergency department.
const QString AdmissionSheetQuery = QStringLiteral(
    "SELECT pd.noregistrasi, ps.nocm, UPPER(ps.namapasien) AS namapasien,"
    " UPPER(COALESCE(ps.namakeluarga, '-')) AS namakeluarga, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,"
    " UPPER(jk.jeniskelamin) AS jeniskelamin, UPPER(ag.agama) AS agama, UPPER(pdk.pendidikan) AS pendidikan,"
    " UPPER(sp.statusperkawinan) AS statusperkawinan, UPPER(pk.pekerjaan) AS pekerjaan,"
    " UPPER(ps.penanggungjawab) AS penanggungjawab, ps.teleponpenanggungjawab, UPPER(ps.alamatrmh) AS alamatrmh,"
    " UPPER(ps.hubungankeluargapj) AS hubungankeluargapj, to_char(pd.tglregistrasi, 'DD-MM-YYYY') AS tglregistrasi,"
    " to_char(pd.tglregistrasi, 'HH24:MI:SS') AS jamregistrasi, UPPER(kp.kelompokpasien) AS kelompokpasien,"
    " COALESCE(pg.namalengkap, '-') AS dpjp, UPPER(kl.namakelas) AS kelas, UPPER(ru.namaruangan) AS ruangan,"
    " COALESCE(dg.namadiagnosa, '') AS namadiagnosa, to_char(apd.tglregistrasi, 'DD-MM-YYYY') AS tglmasuk,"
    " to_char(apd.tglregistrasi, 'HH24:MI:SS') AS jammasuk, UPPER(al.alamatlengkap) AS alamatlengkap,"
    " UPPER(ru.namaruangan) || ' - ' || UPPER(kl.namakelas) AS bangsal, COALESCE(dg.kddiagnosa, '') AS kddiagnosa,"
    " CASE WHEN ra.objectdepartemenfk IN (18, 34, 45, 30, 26) THEN 'Rawat Jalan'"
    " WHEN ra.objectdepartemenfk = 24 THEN 'Gawat Darurat' ELSE '-' END AS asalruangan"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN agama_m ag ON ag.id = ps.objectagamafk"
    " LEFT JOIN pendidikan_m pdk ON pdk.id = ps.objectpendidikanfk"
    " LEFT JOIN statusperkawinan_m sp ON sp.id = ps.objectstatusperkawinanfk"
    " LEFT JOIN pekerjaan_m pk ON pk.id = ps.objectpekerjaanfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " LEFT JOIN ruangan_m ra ON ra.id = pd.objectruanganasalfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " LEFT JOIN detaildiagnosapasien_t ddp ON ddp.noregistrasifk = apd.norec"
    " LEFT JOIN diagnosa_m dg ON dg.id = ddp.objectdiagnosafk"
    " WHERE apd.norec = ?"
    " ORDER BY ddp.norec");

// The medicines are reached from the visit through its prescriptions, whose pasienfk holds the
// visit's norec and not a patient id, and from there through the service lines of each
// prescription. A product given twice is listed twice. The norec in the order settles lines of the
// same time, so reprints keep one sequence.
const QString MedicineQuery = QStringLiteral(
    "SELECT pr.namaproduk"
    " FROM antrianpasiendiperiksa_t apd"
    " INNER JOIN strukresep_t sr ON sr.pasienfk = apd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.strukresepfk = sr.norec"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " WHERE apd.norec = ?"
    " ORDER BY pp.tglpelayanan, pp.norec");

// A registration whose last room is in department 16, 25 or 26 was an inpatient stay;
// cancelled registrations do not count.
const QString StayQuery = QStringLiteral(
    "SELECT CASE WHEN ru.objectdepartemenfk IN (16, 25, 26) THEN 1 ELSE 0 END AS statusinap"
    " FROM pasien_m ps"
    " INNER JOIN pasiendaftar_t pd ON pd.nocmfk = ps.id"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " LEFT JOIN batalregistrasi_t br ON br.pasiendaftarfk = pd.norec"
    " WHERE br.norec IS NULL AND ps.nocm = ? AND ps.statusenabled::int = 1"
    " ORDER BY pd.tglregistrasi, pd.norec");

// The inpatient visits (departments 16 and 35) of the registration.
const QString ConsentQuery = QStringLiteral(
    "SELECT pd.noregistrasi, pd.tglregistrasi, ps.nocm, ps.namapasien, ps.tgllahir, jk.reportdisplay AS jk,"
    " ps.namaayah, ru.namaruangan, kl.namakelas"
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " INNER JOIN kelas_m kl ON kl.id = apd.objectkelasfk"
    " WHERE ru.objectdepartemenfk IN (16, 35) AND pd.noregistrasi = ?"
    " ORDER BY apd.tglregistrasi, apd.norec");

// The number of text objects txtNoRM1 to txtNoRM8 on the consent form. noRmBoxTexts returns this
// many texts and cetakPersetujuan sets this many objects, so the constant may only change together
// with the form's definition.
constexpr int NoRmBoxes = 8;

using ReportTexts::ValueOrDash;

// The birth date of the document's first row, written as pattern, "-" when it is not
// known; with no row the definition's text stays.
void setBirthDateText(ReportDesigner &report, const Recordset &rows, const QString &pattern)
{
    if (rows.eof())
        return;
    const QVariant born = rows.field(QStringLiteral("tgllahir"));
    // A birth date of 7 March 1990 written as "yyyy/MM/dd" gives 1990/03/07. The dash stands for a
    // null only: a value that cannot be read as a date would give an invalid QDate, whose text is
    // empty.
    report.ReportObjects().Item(QStringLiteral("txtTglLahir"))
        .SetText(born.isNull() ? QStringLiteral("-") : born.toDate().toString(pattern));
}

// Up to eight characters go one to a box; a longer number goes two to a box, so that
// the boxes hold its first sixteen characters.
QStringList noRmBoxTexts(const QString &nocm)
{
    // "00123456" has eight characters and gives 0, 0, 1, 2 and so on, one to a box. "0012345678"
    // has ten, so it goes in pairs: 00, 12, 34, 56, 78, with the last three boxes empty.
    const int perBox = nocm.size() <= NoRmBoxes ? 1 : 2;
    QStringList boxes;
    // The list has an entry for each box however short the number is, because mid() past the end
    // gives an empty string. The caller relies on this when it indexes the list without looking at
    // its size. With nine characters the fifth box holds a single one.
    for (int box = 0; box < NoRmBoxes; ++box)
        boxes << nocm.mid(box * perBox, perBox);
    return boxes;
}

} // namespace

// Here strNorec is matched with ps.nocm, the patient's record number, although the other forms
// receive a registration number or a visit's norec under the same name. No registration is read,
// so the form can be printed for a patient who has none.
void frmCetakPendaftaran::cetakSummaryList(const QString &strNorec, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakSummaryList"), QStringLiteral("SummaryList")}, view, OnFailure::MessageBox,
                  [&](ReportDesigner &report) {
                      // The query runs twice with the same parameter: these rows supply the texts
                      // set by hand, while bindQuery hands the query itself to the report for its
                      // bound fields. Both must use the same query and value, or the age and birth
                      // date could belong to another row than the rest of the form.
                      const Recordset first = Koneksi::rowsOf(SummaryListQuery, {strNorec});
                      const QString age = Steps::firstRowText(first, Steps::FirstRow::AgeFromDate);
                      bindQuery(report, SummaryListQuery, {strNorec});
                      report.ReportObjects().Item(QStringLiteral("txtUmur")).SetText(age);
                      setBirthDateText(report, first, QStringLiteral("yyyy/MM/dd"));
                  });
}

// Here strNorec is the registration number, compared with pd.noregistrasi. The steps are those of
// the summary list, with a bound registration time added.
void frmCetakPendaftaran::cetakTriage(const QString &strNorec, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakHeaderTriage"), QStringLiteral("CetakTriaseIGD")}, view,
                  OnFailure::MessageBox, [&](ReportDesigner &report) {
                      const Recordset first = Koneksi::rowsOf(TriageQuery, {strNorec});
                      // txtUmur gets this text, made from the first row. The umur column of the
                      // query is a separate figure in whole years: the bigint division drops the
                      // remainder, so 87,659 hours give 9 and 87,660 give 10.
                      const QString age = Steps::firstRowText(first, Steps::FirstRow::AgeFromDate);
                      bindQuery(report, TriageQuery, {strNorec});
                      report.ReportObjects().Item(QStringLiteral("txtUmur")).SetText(age);
                      // Two blanks stand between the parts here, unlike the slashes of the other
                      // forms: 7 March 1990 becomes "1990  03  07".
                      setBirthDateText(report, first, QStringLiteral("yyyy  MM  dd"));
                      // The query has already turned the time into text of hours and minutes, so a
                      // registration at 14:05:30 is bound as 14:05.
                      bindFields(report, {"jamregistrasi"});
                  });
}

// Here strNorec is the norec of one visit (apd), not a registration number, and it selects both
// the diagnoses and the medicines. The age is the caller's and is not worked out from the birth
// date. A failure goes to the caller, where the other forms in this group ask for a message box.
void frmCetakPendaftaran::cetakLembarMasukByNorec_APD(const QString &strNorec, const QString &umur,
                                                      const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakRmkBaru"), QStringLiteral("CetakRMK")}, view, OnFailure::ReachCaller,
                  [&](ReportDesigner &report) {
                      const QString age = ReportTexts::TextOrDash(umur);

                      // Not const, because the loop below moves through the rows. The medicines
                      // are joined into one text instead of being bound, since the report's rows
                      // are the diagnoses and a second list in that query would multiply them.
                      Recordset medicineLines = Koneksi::rowsOf(MedicineQuery, {strNorec});
                      const Recordset visit = Koneksi::rowsOf(AdmissionSheetQuery, {strNorec});
                      // The visit can give several rows, one per diagnosis, but the record number
                      // and the origin belong to the registration and are the same in each, so the
                      // first row is enough. Without a visit the dash is used as the number to
                      // look up, and the count of stays is then normally 0.
                      const QString nocm = visit.eof() ? QStringLiteral("-") : visit.field("nocm").toString();
                      // Two cases differ here: no visit at all leaves the origin empty, while a
                      // visit whose original room is missing or in a department outside the
                      // query's list already carries "-" from the CASE.
                      const QString origin = visit.eof() ? QString() : visit.field("asalruangan").toString();

                      // Adds up the 0 or 1 of each registration of the patient. Last rooms in
                      // departments 18, 16 and 25 give 0 + 1 + 1 = 2. The present registration is
                      // counted too once its last room is an inpatient one, so a first stay prints
                      // 1 and not 0.
                      int stays = 0;
                      for (Recordset registrations = Koneksi::rowsOf(StayQuery, {nocm}); !registrations.eof();
                           registrations.moveNext())
                          stays += registrations.field("statusinap").toInt();

                      // Each medicine on a line of its own, after a blank.
                      QString medicines;
                      // The break comes before each name, the first included, so the text opens
                      // with a blank line: A and B give " \r\nA \r\nB". Without medicines the text
                      // is empty and txtObat is cleared.
                      for (; !medicineLines.eof(); medicineLines.moveNext())
                          medicines += QStringLiteral(" \r\n") + medicineLines.field("namaproduk").toString();

                      // There is no early return for a missing visit, so the texts below are
                      // written in either case and replace whatever the definition holds. They are
                      // set once because they do not vary between the diagnosis rows.
                      bindQuery(report, AdmissionSheetQuery, {strNorec});
                      const auto objects = report.ReportObjects();
                      objects.Item(QStringLiteral("txtUmur")).SetText(age);
                      objects.Item(QStringLiteral("txtObat")).SetText(medicines);
                      objects.Item(QStringLiteral("txtAsalRuangan")).SetText(origin);
                      objects.Item(QStringLiteral("txtBuildComment")).SetText(BuildTag::text());
                      objects.Item(QStringLiteral("txtRawatKe")).SetText(QString::number(stays));
                      placeOnDateLine(report);
                  });
}

// Here strNorec is the registration number. A patient who changed rooms has a row for each
// inpatient visit; the texts set by hand come from the first, which is the earliest by the query's
// order, so the form names the room and class of admission.
void frmCetakPendaftaran::cetakPersetujuan(const QString &strNorec, const QString &view)
{
    printDocument({QStringLiteral("Cr_cetakLembarGC"), QStringLiteral("CetakGeneral")}, view, OnFailure::MessageBox,
                  [&](ReportDesigner &report) {
                      const Recordset visit = Koneksi::rowsOf(ConsentQuery, {strNorec});
                      bindQuery(report, ConsentQuery, {strNorec});
                      // A registration without an inpatient visit has no row. The query is bound
                      // by then, but the boxes, names, gender and date line all keep what the
                      // definition gives them.
                      if (visit.eof())
                          return;
                      const QStringList boxes = noRmBoxTexts(visit.field("nocm").toString());
                      // The list counts from 0 and the objects from 1, so boxes.at(0) goes to
                      // txtNoRM1 and boxes.at(7) to txtNoRM8.
                      for (int box = 0; box < NoRmBoxes; ++box)
                          report.ReportObjects().Item(QStringLiteral("txtNoRM%1").arg(box + 1)).SetText(boxes.at(box));
                      // A patient without a recorded father (or any of these) still gets a
                      // consent to sign; the blank is marked, not left to look forgotten.
                      setTexts(report, {
                          {QStringLiteral("txtNamaAyah"), ValueOrDash(visit.field("namaayah"))},
                          {QStringLiteral("txtNamaPasien"), ValueOrDash(visit.field("namapasien"))},
                          {QStringLiteral("txtRuangan"), ValueOrDash(visit.field("namaruangan"))},
                          {QStringLiteral("txtKelas"), ValueOrDash(visit.field("namakelas"))},
                      });
                      // The gender that does not apply is struck out; the other keeps its word.
                      const bool female = visit.field("jk").toString() == QLatin1String("P");
                      // Only the exact text "P" counts as female and puts the dash in txtJK1.
                      // Every other value, a null included, puts it in txtJK2, so one of the two
                      // is always replaced.
                      report.ReportObjects().Item(female ? QStringLiteral("txtJK1") : QStringLiteral("txtJK2"))
                          .SetText(QStringLiteral("-"));
                      setBirthDateText(report, visit, QStringLiteral("yyyy/MM/dd"));
                      placeOnDateLine(report);
                  });
}
