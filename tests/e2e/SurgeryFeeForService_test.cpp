// The surgery fee-for-service detail reports of the operator, the anaesthetist and the
// specialist assistant, asked for over HTTP as the cashier's pages ask; they always
// preview, so their pages are read back from the headless preview PDFs.
#include "printing/engine/DateFormat.h"
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// The period is Friday 11 to Wednesday 23 May 2018; the fixed period of early evenings
// starts on Thursday the 17th. One registration per service, each in the operating
// theatre (department 25) but R11's, of the general payer class but R5's (BPJS):
// R1  Mon 14th 15:45  operator 11, anaesthetist 12; components 35 and 21
// R2  Mon 14th 15:15  operator 11            R3  Fri 11th 15:45  operator 11
// R4  Fri 11th 06:59:00  operator 11         R5  Wed 23rd 14:30  operator 11
// R6  Sat 12th 10:00  operator 11, assistant 14; components 35 and 22
// R7  Tue 15th 07:00:00  operator 11         R8  Wed 16th 23:59:30  operator 11
// R9  Thu 17th 20:00  operators 11 and 13    R10 Tue 15th 10:00  operator 13 (type 2)
// R11 Sat 12th 10:00  operator 11, in an outpatient clinic
// R12 Fri 11th 06:59:30  operator 11
const char *const SurgeryFeeForServiceFixture = R"(
INSERT INTO jabatan_m VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk) VALUES
  (11, 'dr. Bambang Wicaksono, Sp.B', NULL, NULL, 1), (12, 'dr. Rudi Hartono, Sp.An', NULL, NULL, 1),
  (13, 'dr. Sari Kusuma, Sp.B', NULL, NULL, 2), (14, 'Ns. Dewi Anggraini', NULL, NULL, 1),
  (15, 'dr. Tanpa Tipe', NULL, NULL, NULL),
  (21, 'Sri Wahyuni, S.E.', '196501011990032001', 82, 1), (22, 'Bagus Santoso, S.E.', '197002021995031002', 155, 1);
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan'), (25, 'Instalasi Bedah Sentral');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (51, 'Ruang Operasi 1', 25),
  (31, 'Poli Penyakit Dalam', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO produk_m (id, namaproduk) VALUES (701, 'Appendektomi'), (702, 'Herniotomi');
INSERT INTO pasien_m (id, nocm, namapasien)
  SELECT n, 'RM-' || n, 'Pasien ' || n FROM generate_series(1, 12) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk)
  SELECT 'pd' || n, 'R' || n, n, '2018-05-01', CASE WHEN n = 5 THEN 2 ELSE 1 END FROM generate_series(1, 12) n;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'apd' || n, 'pd' || n, CASE WHEN n = 11 THEN 31 ELSE 51 END FROM generate_series(1, 12) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('pp1', 'apd1', 701, '2018-05-14 15:45', 1, 0), ('pp2', 'apd2', 701, '2018-05-14 15:15', 1, 0),
  ('pp3', 'apd3', 701, '2018-05-11 15:45', 1, 0), ('pp4', 'apd4', 701, '2018-05-11 06:59:00', 1, 0),
  ('pp5', 'apd5', 701, '2018-05-23 14:30', 1, 0), ('pp6', 'apd6', 702, '2018-05-12 10:00', 1, 0),
  ('pp7', 'apd7', 701, '2018-05-15 07:00:00', 1, 0), ('pp8', 'apd8', 701, '2018-05-16 23:59:30', 1, 0),
  ('pp9', 'apd9', 702, '2018-05-17 20:00', 1, 0), ('pp10', 'apd10', 701, '2018-05-15 10:00', 1, 0),
  ('pp11', 'apd11', 701, '2018-05-12 10:00', 1, 0), ('pp12', 'apd12', 701, '2018-05-11 06:59:30', 1, 0);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, hargajual, hargadiscount, jumlah) VALUES
  ('d1', 'pp1', 701, 35, 1000000, NULL, 1), ('d1b', 'pp1', 701, 21, 450000, 50000, 1),
  ('d2', 'pp2', 701, 35, 510000, NULL, 1), ('d3', 'pp3', 701, 35, 520000, NULL, 1),
  ('d4', 'pp4', 701, 35, 530000, NULL, 1), ('d5', 'pp5', 701, 35, 540000, NULL, 1),
  ('d6', 'pp6', 702, 35, 550000, NULL, 1), ('d6b', 'pp6', 702, 22, 50000, NULL, 1),
  ('d7', 'pp7', 701, 35, 560000, NULL, 1), ('d8', 'pp8', 701, 35, 570000, NULL, 1),
  ('d9', 'pp9', 702, 35, 290000, NULL, 2), ('d10', 'pp10', 701, 35, 590000, NULL, 1),
  ('d11', 'pp11', 701, 35, 600000, NULL, 1), ('d12', 'pp12', 701, 35, 610000, NULL, 1);
UPDATE pelayananpasien_t SET jumlah = 2 WHERE norec = 'pp9';
UPDATE pelayananpasiendetail_t SET jumlah = 1 WHERE norec = 'd9';
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('t1', 'pp1', 11, 4), ('t1b', 'pp1', 12, 6), ('t2', 'pp2', 11, 4), ('t3', 'pp3', 11, 4), ('t4', 'pp4', 11, 4),
  ('t5', 'pp5', 11, 4), ('t6', 'pp6', 11, 4), ('t6b', 'pp6', 14, 13), ('t7', 'pp7', 11, 4), ('t8', 'pp8', 11, 4),
  ('t9', 'pp9', 11, 4), ('t9b', 'pp9', 13, 4), ('t10', 'pp10', 13, 4), ('t11', 'pp11', 11, 4), ('t12', 'pp12', 11, 4);
)";

const char *const SurgeryFeeForServiceStatus = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";

class SurgeryFeeForService : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(SurgeryFeeForServiceFixture));
        DocumentTest::SetUp();
    }

    struct Request {
        const char *role = "1";
        const char *kpid = "";
        const char *dokter = "";
        const char *libur = "";
        const char *ruangan = "";
        const char *awal = "2018-05-11";
        const char *akhir = "2018-05-23";
    };

    // The lines of the preview the request left; none when it showed none.
    QStringList detail(const Request &r, const char *answer = SurgeryFeeForServiceStatus)
    {
        return preview("cetak-laporan-ffs-bedah", r, answer);
    }
    QStringList recap(const Request &r) { return preview("cetak-rekap-ffs-bedah", r, SurgeryFeeForServiceStatus); }

    QStringList preview(const char *key, const Request &r, const char *answer)
    {
        const QByteArray query = QByteArray(key) + "=" + r.kpid + "&tglAwal=" + r.awal
                               + "&tglAkhir=" + r.akhir + "&PrinteDBY=Dewi+Lestari&idDokter=" + r.dokter
                               + "&tglLibur=" + r.libur + "&idJasa=" + r.role + "&kdRuangan=" + r.ruangan;
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), answer);
        return newPreviewLines();
    }
};

// The registrations of the fixture that the lines list are those, and no other.
void surgeryFeeForServiceExpectRegistrations(const QStringList &lines, const QStringList &listed)
{
    const QString text = lines.join(u'\n');
    for (int n = 1; n <= 11; ++n) {
        const QString registration = QStringLiteral("R%1").arg(n);
        const QRegularExpression row(QStringLiteral("\\b%1 RM-%2\\b").arg(registration).arg(n));
        const bool shown = text.contains(row);
        EXPECT_EQ(shown, listed.contains(registration)) << registration.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace

TEST_F(SurgeryFeeForService, TheOperatorsReportListsTheirServicesInFeeTimeWithTheMedicalFee)
{
    const QStringList lines = detail({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    for (const char *part : {"LAPORAN FEE FOR SERVICE INSTALASI BEDAH SENTRAL", "Jasa Medis",
                             "Periode : 2018 Mei 11 s/d 2018 Mei 23", "Type Pasien : ALL",
                             "Dicetak oleh : Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    const QString today = DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"));
    EXPECT_TRUE(text.contains(today)) << text.toStdString();

    // Monday's 15:45 and Friday's 06:59:00 count, Monday's 15:15, Friday's 15:45 and
    // 06:59:30 and Tuesday's 07:00:00 do not; the fixed period's 14:30 counts, Saturday
    // counts whole, Wednesday's 23:59:30 is past its last minute; the outpatient clinic
    // never counts.
    surgeryFeeForServiceExpectRegistrations(lines, {"R1", "R4", "R5", "R6", "R9"});
    const QStringList expected[] = {
        {"Pelaksana : dr. Bambang Wicaksono, Sp.B"},
        {"Senin", "14/05/2018 15:45", "R1", "RM-1", "PASIEN 1 (UMUM)", "Ruang Operasi 1", "Appendektomi",
         "1.000.000,00 1.000.000,00"},
        // The anaesthetist's component is a row of the tariff without a fee.
        {"Senin", "14/05/2018 15:45", "R1", "400.000,00 0,00"},
        {"Sabtu", "12/05/2018 10:00", "R6", "Herniotomi", "50.000,00 0,00"},
        {"Rabu", "23/05/2018 14:30", "R5", "PASIEN 5 (BPJS)", "540.000,00 540.000,00"},
        {"Jumlah dr. Bambang Wicaksono, Sp.B", "3.650.000,00 3.200.000,00"},
        {"Pelaksana : dr. Sari Kusuma, Sp.B"},
        {"Jumlah dr. Sari Kusuma, Sp.B", "580.000,00 580.000,00"},
        {"TOTAL", "4.230.000,00 3.780.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    // The service of two operators is a row of each, its component's price times the
    // service's quantity.
    EXPECT_EQ(text.count(QStringLiteral("Kamis 17/05/2018 20:00 R9 RM-9 PASIEN 9 (UMUM) Ruang Operasi 1 Herniotomi "
                                        "580.000,00 580.000,00")),
              2)
        << text.toStdString();

    // Signers: 82 with the number, 155 with its title, nobody for 437.
    for (const char *part : {"Sri Wahyuni, S.E.", "NIP. 196501011990032001", "Bagus Santoso, S.E.",
                             "NIP. 197002021995031002", "Kepala Bagian Keuangan", "NIP. -"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
}

TEST_F(SurgeryFeeForService, TheValueOfPartSixChoosesTheRoleItsComponentAndTitle)
{
    Request anaesthetist;
    anaesthetist.role = "2";
    const QStringList anes = detail(anaesthetist);
    ASSERT_FALSE(anes.isEmpty()) << program.output().toStdString();
    const QString anesText = anes.join(u'\n');
    EXPECT_TRUE(anesText.contains(QStringLiteral("Jasa Dr Anestesi")));
    surgeryFeeForServiceExpectRegistrations(anes, {"R1"});
    EXPECT_FALSE(lineWith(anes, {"Pelaksana : dr. Rudi Hartono, Sp.An"}).isEmpty()) << anesText.toStdString();
    EXPECT_FALSE(lineWith(anes, {"R1", "1.000.000,00 0,00"}).isEmpty()) << anesText.toStdString();
    EXPECT_FALSE(lineWith(anes, {"R1", "400.000,00 400.000,00"}).isEmpty());
    EXPECT_FALSE(lineWith(anes, {"TOTAL", "1.400.000,00 400.000,00"}).isEmpty());
    // Only the operator's report names the second signer's position; the others keep the
    // definition's own title.
    EXPECT_TRUE(anesText.contains(QStringLiteral("Bagus Santoso")));
    EXPECT_TRUE(anesText.contains(QStringLiteral("Kepala Bagian Keuangan dan Akuntansi")));

    Request assistant;
    assistant.role = "03";
    const QStringList asist = detail(assistant);
    ASSERT_FALSE(asist.isEmpty());
    EXPECT_TRUE(asist.join(u'\n').contains(QStringLiteral("Jasa Asisten Spesialis")));
    surgeryFeeForServiceExpectRegistrations(asist, {"R6"});
    EXPECT_FALSE(lineWith(asist, {"TOTAL", "600.000,00 50.000,00"}).isEmpty()) << asist.join(u'\n').toStdString();

    // No role of that number: no report and no answer.
    Request none;
    none.role = "4";
    EXPECT_TRUE(detail(none, "").isEmpty());
}

TEST_F(SurgeryFeeForService, StaffTypeHolidaysPayerClassAndRoomNarrowTheRows)
{
    const struct {
        Request request;
        QStringList registrations;
        const char *payerText;
    } cases[] = {
        // A staff member of another type than 1 counts whole days.
        {{"1", "", "13"}, {"R9", "R10"}, "Type Pasien : ALL"},
        {{"1", "", "11"}, {"R1", "R4", "R5", "R6", "R9"}, "Type Pasien : ALL"},
        // Tuesday the 15th a holiday: its 07:00 and 10:00 count, labelled as such.
        {{"1", "", "", "15"}, {"R1", "R4", "R5", "R6", "R7", "R9", "R10"}, "Type Pasien : ALL"},
        {{"1", "153"}, {"R1", "R4", "R6", "R9"}, "Type Pasien : Non BPJS"},
        {{"1", "2"}, {"R5"}, "Type Pasien : BPJS"},
        {{"1", "", "", "", "31"}, {}, "Type Pasien : ALL"},
        // A period that ends before it starts lists the holidays alone, wherever they fall.
        {{"1", "", "", "12", "", "2018-05-20", "2018-05-13"}, {"R6"}, "Type Pasien : ALL"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.request.kpid) + "/" + c.request.dokter + "/" + c.request.libur + "/"
                     + c.request.ruangan);
        const QStringList lines = detail(c.request);
        ASSERT_FALSE(lines.isEmpty());
        surgeryFeeForServiceExpectRegistrations(lines, c.registrations);
        EXPECT_TRUE(lines.join(u'\n').contains(QLatin1String(c.payerText)));
    }
    Request holiday;
    holiday.libur = "15";
    EXPECT_FALSE(lineWith(detail(holiday), {"OT/Libur", "15/05/2018 07:00", "R7"}).isEmpty());

    // Nothing to preview: a staff member unknown or without a type, a payer class that is
    // not in the list, a holiday that is no day of May, a period ending before it starts.
    const Request failing[] = {
        {"1", "", "99"}, {"1", "", "15"}, {"1", "9"}, {"1", "", "", "32"},
        {"1", "", "", "", "", "2018-05-20", "2018-05-13"},
    };
    for (const Request &r : failing)
        EXPECT_TRUE(detail(r).isEmpty()) << r.kpid << "/" << r.dokter << "/" << r.libur;
}

TEST_F(SurgeryFeeForService, SignersWithoutHoldersShowDashes)
{
    givenRows(QStringLiteral("UPDATE pegawai_m SET objectjabatanstrukturalfk = NULL;"));
    const QString text = detail({}).join(u'\n');
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text.count(QStringLiteral("NIP. -")), 3) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kepala Bagian Keuangan")));
}

TEST_F(SurgeryFeeForService, TheRecapsSumEachStaffMembersProceduresCountingAServiceOnce)
{
    // The operator's recap keeps the medical fee's rows alone.
    const QStringList operators = recap({});
    ASSERT_FALSE(operators.isEmpty()) << program.output().toStdString();
    const QString text = operators.join(u'\n');
    for (const char *part : {"REKAP FEE FOR SERVICE INSTALASI BEDAH SENTRAL", "Jasa Medis", "TIPE PASIEN : ALL",
                             "Periode : 2018 Mei 11 s/d 2018 Mei 23", "Dicetak oleh : Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    const QStringList expected[] = {
        {"Pelaksana : dr. Bambang Wicaksono, Sp.B"},
        {"Appendektomi", "3 2.070.000,00"},
        {"Herniotomi", "3 1.130.000,00"},
        {"Jumlah dr. Bambang Wicaksono, Sp.B", "6 3.200.000,00"},
        {"Pelaksana : dr. Sari Kusuma, Sp.B"},
        {"Herniotomi", "2 580.000,00"},
        {"TOTAL", "8 3.780.000,00"},
    };
    qsizetype last = -1;
    for (const QStringList &parts : expected) {
        const qsizetype at = operators.indexOf(lineWith(operators, parts), last + 1);
        EXPECT_GT(at, last) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
        last = std::max(at, last);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Bagus Santoso, S.E.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kepala Bagian Keuangan dan Akuntansi")));

    // The anaesthetist's rows of both components repeat the quantity, which counts once.
    Request anaesthetist;
    anaesthetist.role = "2";
    const QStringList anes = recap(anaesthetist);
    ASSERT_FALSE(anes.isEmpty());
    EXPECT_TRUE(anes.join(u'\n').contains(QStringLiteral("Jasa Dr Anestesi")));
    EXPECT_FALSE(lineWith(anes, {"Appendektomi", "1 400.000,00"}).isEmpty()) << anes.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(anes, {"TOTAL", "1 400.000,00"}).isEmpty());

    Request assistant;
    assistant.role = "3";
    EXPECT_FALSE(lineWith(recap(assistant), {"Herniotomi", "1 50.000,00"}).isEmpty());

    // Payer texts, and a class that is not in the list shows nothing.
    const struct {
        const char *kpid;
        const char *text;
        const char *total;
    } payers[] = {
        {"153", "TIPE PASIEN : Non BPJS", "7 3.240.000,00"},
        {"2", "TIPE PASIEN : BPJS", "1 540.000,00"},
    };
    for (const auto &payer : payers) {
        Request r;
        r.kpid = payer.kpid;
        const QStringList lines = recap(r);
        EXPECT_TRUE(lines.join(u'\n').contains(QLatin1String(payer.text))) << payer.kpid;
        EXPECT_FALSE(lineWith(lines, {"TOTAL", payer.total}).isEmpty()) << lines.join(u'\n').toStdString();
    }
    Request unknown;
    unknown.kpid = "9";
    EXPECT_TRUE(recap(unknown).isEmpty());
}

TEST_F(SurgeryFeeForService, OnAnEnglishWorkstationThePlaceAndDateNameTheMonthInEnglish)
{
    restartWithLocale(QStringLiteral("C.UTF-8"));
    const QString text = detail({}).join(u'\n');
    const QString today = QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd MMMM yyyy"));
    EXPECT_TRUE(text.contains(today)) << today.toStdString() << "\n" << text.toStdString();
}
