/*
 * Checks the electronic medical record endpoint against a table of its keys, the window each one
 * calls and the number of values passed. Most tests dispatch a query with a recorder in place of
 * the real windows, then compare the answer and the recorded calls. Two helpers build the query
 * and the matching call text from the same numbering, so part 3 is sent as v3 and expected as v3.
 * The last test goes through the real entry point instead, without the recorder.
 */
#include "modules/e-rekammedis/frmRekamMedisElektronik.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <gtest/gtest.h>

namespace {

const char *const RekamMedisElektronikPrinting = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const char *const RekamMedisElektronikOk = R"({"Status":"Ok!!"})";
const char *const RekamMedisElektronikError = R"({"Status":"Error"})";

// One expected row. The values are consecutive and start after the key's own part, so a count is
// enough and no list of positions is needed. A row with a null window has a count of 0.
struct RekamMedisElektronikKeyRow {
    const char *key;
    const char *window; // null: the key calls nothing
    int values;         // the member takes the values of parts 1 to `values`
};

// The endpoint's keys in the order they are compared, the window each one's Cetak belongs
// to and how many values it takes: 2 (noCm, view), 3 (noCm, emr, view) or 4.
const RekamMedisElektronikKeyRow RekamMedisElektronikKeys[] = {
    {"cek-konek", nullptr, 0},
    {"cetak-tindakan-anastersi-Umum", "frmCetakTindakanAnastesiUmum", 2},
    {"cetak-tindakan-fiksasi-mekanik", "frmCetakTindakanFiksasi", 2},
    {"cetak-tindakan-injeksi", "frmCetakTindakanInjeksi", 2},
    {"cetak-tindakan-ECT", "frmCetakTindakanECT", 2},
    {"cetak-surat-pernyataan-penolakan", "frmCetakSuratPernyataanPenolakan", 2},
    {"cetak-pemberian-informasi", "frmCetakPemberianInformasi", 2},
    {"cetak-barang-milik-pasien", "frmCetakSuratBarangMilikPasien", 2},
    {"cetak-kebutuhan-rencana-pulang", "frmCetakKebutuhanRencanaPulang", 2},
    {"cetak-tindakan-infus", "frmCetakTindakanInfus", 2},
    {"cetak-tindakan-kateter", "frmCetakTindakanKateter", 2},
    {"cetak-surat-permintaan-ri", "frmCetakSuratPermintaanRawatInap", 3},
    {"cetak-emr-asesmen-gd", "frmCetakEmrAsesmenMedisGadar", 3},
    {"cetak-emr-asesmen-rj", "frmCetakEmrAsesmenMedisRaJal", 3},
    {"cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj", "frmCetakEmrAsesmenKeperawatanJiwaARRaJal", 3},
    {"cetak-emr-asesmen-pemeriksaandaycare", "frmCetakEmrPemeriksaanDayCare", 3},
    {"cetak-emr-asesmen-ctrs", "frmCetakEmrCTRS", 3},
    {"cetak-emr-asesmen-pansssingkat", "frmCetakPanssSingkat", 4},
    {"cetak-emr-cpk", "frmCetakEmrCPK", 3},
    {"cetak-emr-hpp-wisc", "frmCetakEmrHPPwisc", 3},
    {"cetak-emr-hpp-nst", "frmCetakEmrHPPNst", 3},
    {"cetak-emr-asesmen-ri", "frmCetakEmrAsesmenMedisRanap", 3},
    {"cetak-emr-asesmen-hiv", "frmCetakEmrHiv", 3},
    {"cetak-emr-skriningtb", "frmCetakEmrSkriningTB", 3},
    {"cetak-emr-hasilrad", "frmCetakEmrHasilRad", 4},
    {"cetak-emr-smpp", "frmCetakEmrSkriningMpp", 3},
    {"cetak-emr-hasilradd", "frmCetakEmrHasilRadkosong", 3},
    {"cetak-emr-totalcare", "frmCetakEmrTotalcare", 3},
    {"cetak-emr-forma", "frmCetakEmrForma", 3},
    {"cetak-emr-pans", "frmCetakAsesmenPanssSingkatReal", 3},
    {"cetak-emr-observasifisik", "frmCetakEmrObservasiFisik", 4},
    {"cetak-emr-cppt", "frmCetakEmrCpptNew", 4},
    {"cetak-emr-restrain", "frmCetakEmrRestrain", 4},
    {"cetak-emr-asesmen-awal-perawat-igd", "frmCetakEmrAsesmenAwalKeperawatanGadar", 3},
    {"cetak-emr-asesmen-awal-perawat-inap", "frmCetakEmrAsesmenAwalKeperawatanInap", 3},
    {"cetak-emr-grafik-tanda-vital", "frmCetakEmrGrafikTandaVital", 3},
    {"cetak-emr-formanew", "frmCetakEmrFormaNew", 3},
    {"cetak-emr-shj", "frmCetakEmrSHJ", 3},
    {"cetak-emr-beritaalihdpjp", "frmCetakEmrBeritaAlihDpjp", 3},
    {"cetak-emr-formb", "frmCetakEmrFormb", 4},
    {"cetak-emr-daftarmecta", "frmCetakEmrDaftarMecta", 4},
    {"cetak-emr-traseprimer", "frmCetakEmrTriasePrimer", 3},
    {"cetak-emr-formulirtransfer", "frmCetakEmrFormulirTransfer", 4},
    {"cetak-emr-assawalpasienberesiko", "frmCetakEmrAssAwalPasienBeresiko", 3},
    {"cetak-hasil-rad", nullptr, 0},
    {"cetak-emr-kebutuhanedukasi", "frmCetakEmrKebutuhanEdukasi", 4},
    {"cetak-emr-riwayatperkembangan", "frmCetakEmrRiwayatPerkembangan", 3},
    {"cetak-emr-cppt-new", "frmCetakEmrCppt", 3},
};

// key=k&a=v1&b=v2...: the key and `count` further parts; the part `bare` without its "=".
QString rekamMedisElektronikQueryOf(const char *key, int count, int bare = -1)
{
    // The key's own part gets the value "k", which appears in no expected call. If it were passed
    // to a window by mistake, the comparison would fail.
    QString query = QString::fromLatin1(key) + QStringLiteral("=k");
    // Parts are numbered from 1, so the default bare value of -1 matches none of them and each
    // part gets its "=". The call arg(part) fills both places of %1, giving "&n3=v3" for part 3.
    for (int part = 1; part <= count; ++part)
        query += part == bare ? QStringLiteral("&n%1").arg(part) : QStringLiteral("&n%1=v%1").arg(part);
    return query;
}

// Gives the call text as the recorder writes it. The row cetak-emr-hasilrad with 4 values becomes
// frmCetakEmrHasilRad.Cetak(v1|v2|v3|v4). Callers use it only for rows that have a window.
QString rekamMedisElektronikCallOf(const RekamMedisElektronikKeyRow &row)
{
    QStringList values;
    for (int part = 1; part <= row.values; ++part)
        values << QStringLiteral("v%1").arg(part);
    return QString::fromLatin1(row.window) + QStringLiteral(".Cetak(") + values.join(u'|') + u')';
}

// Recorder and operator live as long as the test, so a single test can send many queries through
// the same pair.
class frmRekamMedisElektronikTest : public ::testing::Test {
protected:
    std::string answer(const QString &query)
    {
        // The recorder keeps adding to its list, so it is emptied first. After each answer it then
        // holds the calls of that query alone.
        recorder.calls.clear();
        // Only the invoker is replaced. The rows, the splitting of the query and the choice of
        // answer are the endpoint's own.
        return frmRekamMedisElektronik::endpoint().withInvoker(recorder.invoker()).dispatch(query).toStdString();
    }

    // Opening the connection without settings tells the operator.
    ScriptedOperator operatorOfTest;
    MemberRecorder recorder;
};

} // namespace

TEST_F(frmRekamMedisElektronikTest, ComparesItsKeysInTheirOrder)
{
    // The expected keys come from the same table as the other tests, so a key added to the
    // endpoint needs a row here, in the same place, before this test passes.
    QStringList expected;
    for (const RekamMedisElektronikKeyRow &row : RekamMedisElektronikKeys)
        expected << QString::fromLatin1(row.key);
    QStringList keys;
    for (const EndpointDispatcher::Row &row : frmRekamMedisElektronik::endpoint().rows())
        keys << row.key;
    // Comparing whole lists catches a missing, extra, repeated or moved key, not just an unknown
    // one.
    EXPECT_EQ(keys, expected);
}

TEST_F(frmRekamMedisElektronikTest, EveryKeyCallsItsWindowWithItsValuesInOrderAndAnswersItsStatus)
{
    for (const RekamMedisElektronikKeyRow &row : RekamMedisElektronikKeys) {
        SCOPED_TRACE(row.key);
        // A sixth part and later ones play no part.
        EXPECT_EQ(answer(rekamMedisElektronikQueryOf(row.key, 7)), qstrcmp(row.key, "cek-konek") == 0 ? RekamMedisElektronikOk : RekamMedisElektronikPrinting);
        // The whole list is compared, so a second call would fail as well. The rows without a
        // window, cek-konek and cetak-hasil-rad, must record nothing even though they are answered
        // normally.
        EXPECT_EQ(recorder.calls, row.window ? QStringList{rekamMedisElektronikCallOf(row)} : QStringList{});
    }
}

TEST_F(frmRekamMedisElektronikTest, AKeyWithoutAllItsValuesCallsNothingAndIsStillAnswered)
{
    for (const RekamMedisElektronikKeyRow &row : RekamMedisElektronikKeys) {
        // Rows without a window take no values, so none can be left out.
        if (!row.window)
            continue;
        SCOPED_TRACE(row.key);
        // Sends one part too few. A key with 2 values gets only "n1=v1", and the printing answer
        // must come back although nothing was called.
        EXPECT_EQ(answer(rekamMedisElektronikQueryOf(row.key, row.values - 1)), RekamMedisElektronikPrinting);
        EXPECT_TRUE(recorder.calls.isEmpty());
        // Sends five parts, of which the last needed one has no "=". For a key with 2 values that
        // is "n1=v1&n2&n3=v3" and so on: the later parts must not move up to fill the gap.
        EXPECT_EQ(answer(rekamMedisElektronikQueryOf(row.key, 5, row.values)), RekamMedisElektronikPrinting);
        EXPECT_TRUE(recorder.calls.isEmpty());
    }
}

TEST_F(frmRekamMedisElektronikTest, ReadsTheKeyAndTheValuesAsTheQuerySplits)
{
    // The HIV key stands for the keys with three values. The placeholder takes the whole argument
    // list, already joined with "|".
    const QString hiv = QStringLiteral("frmCetakEmrHiv.Cetak(%1)");
    // The cases separate look-alikes. "c=" passes an empty value, while a bare "c" counts as
    // missing and stops the call. The keys cetak-emr-cppt and cetak-emr-cppt-new call different
    // windows and take 4 and 3 values, so the first must not catch queries meant for the second.
    // Letter case, a space on either side of the key or a leading "&" gives the error answer, but
    // an empty query gives no text at all.
    const struct {
        const char *query;
        const char *answer;
        QStringList calls;
    } cases[] = {
        {"cetak-emr-asesmen-hiv&nocm=N&norec=R&view=false", RekamMedisElektronikPrinting, {hiv.arg("N|R|false")}},
        {"cetak-emr-asesmen-hiv=x&a=N&b=R&c=false", RekamMedisElektronikPrinting, {hiv.arg("N|R|false")}},
        {"cetak-emr-asesmen-hiv&a=N&b=R&c=false=more", RekamMedisElektronikPrinting, {hiv.arg("N|R|false")}},
        {"cetak-emr-asesmen-hiv&a=N&b=R&c=", RekamMedisElektronikPrinting, {hiv.arg("N|R|")}},
        {"cetak-emr-asesmen-hiv&a=N&b=R", RekamMedisElektronikPrinting, {}},
        {"cetak-emr-asesmen-hiv&a=N&b=R&c", RekamMedisElektronikPrinting, {}},
        // An empty part is a part: the output choice would be its missing value.
        {"cetak-emr-asesmen-hiv&a=N&&b=R&c=false", RekamMedisElektronikPrinting, {}},
        {"cetak-emr-cppt&a=N&b=R&c=300&d=false", RekamMedisElektronikPrinting, {"frmCetakEmrCpptNew.Cetak(N|R|300|false)"}},
        {"cetak-emr-cppt-new&a=N&b=R&c=false", RekamMedisElektronikPrinting, {"frmCetakEmrCppt.Cetak(N|R|false)"}},
        {"cetak-emr-kebutuhanedukasi&a=N&b=R&c=false", RekamMedisElektronikPrinting, {}},
        {"cetak-hasil-rad&a=N&b=R&c=false", RekamMedisElektronikPrinting, {}},
        {"cek-konek=1&x=2&y=3", RekamMedisElektronikOk, {}},
        {"CEK-KONEK", RekamMedisElektronikError, {}},
        {"cetak-tindakan-anastersi-umum&a=N&b=false", RekamMedisElektronikError, {}},
        {" cetak-emr-asesmen-hiv&a=N&b=R&c=false", RekamMedisElektronikError, {}},
        {"cetak-emr-asesmen-hiv &a=N&b=R&c=false", RekamMedisElektronikError, {}},
        {"&cetak-emr-asesmen-hiv&a=N&b=R&c=false", RekamMedisElektronikError, {}},
        {"cetak-tidak-ada&a=N", RekamMedisElektronikError, {}},
        {"", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(answer(QString::fromUtf8(c.query)), c.answer);
        // For the cases with an empty list this proves that nothing was called, which the answer
        // cannot show, since a skipped call gets the same text as a made one.
        EXPECT_EQ(recorder.calls, c.calls);
    }
}

TEST_F(frmRekamMedisElektronikTest, AWindowNotBuiltYetPrintsNothingAndItsKeyStillAnswers)
{
    // Uses the endpoint's real invoker, so the answer must not depend on whether the window could
    // run. The query has all three values the key needs, so a missing value is not the reason that
    // nothing is printed.
    EXPECT_EQ(frmRekamMedisElektronik::Fungsi(QStringLiteral("cetak-emr-asesmen-gd&a=N&b=R&c=false")).toStdString(), RekamMedisElektronikPrinting);
}
