/*
 * Feeds query strings to the registration endpoint's key table and checks which member each key
 * calls, with which values, and what answer goes back. The rows are real, but the invoker given to
 * the dispatcher only writes down the call, so no document is produced. A query enters through
 * answer(), the invoker adds to calls, and the test then compares the returned bytes and the
 * recorded list. That list grows over all queries of a test, so each case empties it first. The
 * printer's name is the one outside input: it comes from a settings file in a temporary drive
 * root.
 */
#include "data/ProgramPaths.h"
#include "modules/pendaftaran/PendaftaranKeyTable.h"
#include "tests/support/MemberRecorder.h"
#include "text/Failure.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The defaulted equality lets EXPECT_EQ compare whole lists of calls, so an extra call, a lacking
// call or a changed order fails just as a wrong value does.
struct Call {
    QString member;
    QStringList arguments;
    bool operator==(const Call &) const = default;
};

// The endpoint's table run against a target that records every call.
class PendaftaranKeyTableTest : public ::testing::Test {
protected:
    // Setting.ini is looked up under this root. As long as a test writes none there, the label
    // keys go to their ordinary layouts.
    void SetUp() override { ProgramPaths::setDriveRoot(drive.path()); }

    // Builds a new dispatcher for each query, so nothing but the fixture's own fields carries over
    // from one query to the next.
    QByteArray answer(const QString &query)
    {
        EndpointDispatcher::Options options;
        options.pairsSplitBeforeKey = 4;
        options.usesConnection = false;
        // Takes the place of the real member call. It captures the fixture, which outlives the
        // dispatcher local to this function.
        options.invoker = [this](const MemberCall &call, QVariantList &arguments) {
            // The call is recorded before the failure check, so a member that is made to fail
            // still appears in calls.
            calls.append({call.member(), MemberRecorder::texts(arguments)});
            if (failingMember == call.member())
                throw Failure(QStringLiteral("the document failed"));
        };
        const EndpointDispatcher endpoint(QStringLiteral("Pendaftaran"), PendaftaranKeyTable::rows(), options);
        return endpoint.dispatch(query);
    }

    // Opening with WriteOnly truncates, so a name from an earlier case is replaced, not added to.
    // The value is closed with a tilde: "Label Zt410" becomes the line LabelPasien=Label Zt410~. A
    // failed open marks the test as failed but returns only from this helper.
    void setLabelPrinter(const QString &name) const
    {
        QFile ini(drive.filePath(QStringLiteral("Setting.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[Printer]\r\nLabelPasien=" + name + "~\r\n").toUtf8());
    }

    QTemporaryDir drive;
    QList<Call> calls;
    // The member whose call throws; empty means that none does.
    QString failingMember;
};

// The four bodies differ only in the "by" value, and they are compared byte for byte, so a row
// with another row's signature is caught.
const QByteArray tbo = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const QByteArray ul = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";
const QByteArray ir = R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})";
const QByteArray m = R"({"Status":"Sedang Dicetak!!","by":"m@norwik"})";

// values(3) is v1, v2, v3, and values(0) is an empty list, which the one-value key needs for its
// missing-value query.
QStringList values(int count)
{
    QStringList list;
    for (int n = 1; n <= count; ++n)
        list << QStringLiteral("v%1").arg(n);
    return list;
}

// Each value has the same parameter name, so the table can tell them apart only by position. For
// "RIS" and 2 the query is RIS=x&p=v1&p=v2; the x belongs to the key and is not a value.
QString pendaftaranKeyTableQueryOf(const QString &key, int count)
{
    QString query = key + QStringLiteral("=x");
    for (const QString &value : values(count))
        query += QStringLiteral("&p=") + value;
    return query;
}

TEST_F(PendaftaranKeyTableTest, EveryKeyCallsItsMemberWithItsValuesAndAnswersItsStatus)
{
    const QString w = QStringLiteral("frmCetakPendaftaran.");
    // In each row, values is how many values the member takes. The three queries below are derived
    // from it: one value too many, one too few, and the exact number.
    const struct {
        QString key;
        QString member;
        int values;
        QByteArray answer;
    } cases[] = {
        {"cetak-kartupasien", "frmPendaftaran.cetakKartuPasienLangsung", 1, R"({"Status":"Sedang Dicetak!!"})"},
        {"cetak-buktipendaftaran", w + "cetakBuktiPendaftaran", 3, tbo},
        {"cetak-tracer", w + "cetakTracer", 2, tbo},
        {"cetak-sep", w + "cetakSep", 3, tbo},
        {"cetak-sep-new", w + "cetakSepNew", 2, tbo},
        {"cetak-buktilayanan", w + "cetakBuktiLayanan", 3, tbo},
        {"cetak-buktilayanan-ruangan", w + "cetakBuktiLayananRuangan", 4, tbo},
        {"cetak-labelpasien", w + "cetakLabelPasien", 3, tbo},
        {"cetak-summarylist", w + "cetakSummaryList", 2, tbo},
        {"cetak-lembarmasukkeluar-byNorec", w + "cetakLembarMasukByNorec_APD", 3, tbo},
        {"cetak-lembarpersetujuan", w + "cetakPersetujuan", 2, tbo},
        {"cetak-pasiendaftar", "frmCRCetakDaftarPasien.CetakPasienDaftar", 7, tbo},
        {"cetak-sensus", "frmCRCetakSensus.CetakSensus", 7, tbo},
        {"cetak-sensusbpjs", "frmCRCetakSensusBPJS.CetakSensusBPJS", 7, tbo},
        {"cetak-buktilayanan-ruangan-pertindakan", w + "cetakBuktiLayananRuanganPerTindakan", 5, tbo},
        {"cetak-buktilayanan-norec_apd", w + "cetakBuktiLayananRuanganPerTindakanByNorec", 4, ul},
        {"cetak-buktilayanan-jasa-norec_apd", w + "cetakBuktiLayananJasa", 4, m},
        {"cetak-suratPerjanjian", "frmCRCetakPasienPerjanjian.CetakPerjanjian", 3, m},
        {"cetak-suratPerjanjian-bypasienID", "frmCRCetakPasienPerjanjian.CetakPerjanjianbypasienID", 3, m},
        {"cetak-buktilayananBedah-norec_apd", w + "cetakBuktiLayananRuanganBedah", 4, ul},
        {"RIS", "RisViewer.open", 2, ul},
        {"cetak-buktipendaftaran-online", w + "cetakBuktiPendaftaranOnlines", 3, tbo},
        {"cetak-lembar-identitas", "frmLembarIdentitas.Cetak", 6, tbo},
        {"cetak-labelpasien-satu", w + "cetakLabelPasien_3", 3, tbo},
        {"cetak-triage", w + "cetakTriage", 2, tbo},
        {"simpan-foto-pasien", "frmFoto.LoadForm", 3, R"({"Status":"nampil atuh!!","by":"ul@norwik & odar"})"},
        {"cetak-blangko-bpjs", w + "cetakBlangkoBpjs", 3, ir},
        {"cetak-lembar-ranap", "frmLembarRanap.Cetak", 6, tbo},
        {"cetak-buktilayanan-order-penunjang", "frmBuktiLayananOrder.Cetak", 3, ir},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        calls.clear();
        // One value more than the member takes is ignored.
        EXPECT_EQ(answer(pendaftaranKeyTableQueryOf(c.key, c.values + 1)), c.answer);
        // For cetak-tracer the query carried v1, v2 and v3, and the member must have received v1
        // and v2 only.
        EXPECT_EQ(calls, (QList<Call>{{c.member, values(c.values)}}));

        // A missing last value skips the call; the status is answered all the same.
        calls.clear();
        EXPECT_EQ(answer(pendaftaranKeyTableQueryOf(c.key, c.values - 1)), c.answer);
        EXPECT_TRUE(calls.isEmpty());

        // A failing member is skipped too.
        failingMember = c.member;
        // The Failure thrown by the invoker must not leave dispatch, and the caller gets the same
        // status as after a successful call.
        EXPECT_EQ(answer(pendaftaranKeyTableQueryOf(c.key, c.values)), c.answer);
        failingMember.clear();
    }
}

// Keys are matched with regard to case, so Cetak-Tracer is answered with an error status.
// Parameter names don't matter: norec and view do the same as a and b. RIS with one value of its
// two is answered without a call, and an empty query gets an empty answer.
TEST_F(PendaftaranKeyTableTest, KeysWithoutCallsAndValueRules)
{
    const struct {
        QString query;
        QByteArray answer;
        QList<Call> calls;
    } cases[] = {
        {"cek-konek=1", R"({"Status":"Ok!!"})", {}},
        {"Cetak-Tracer=x&norec=R1&view=false", R"({"Status":"Error"})", {}},
        {"cetak-tracer=x&norec=R1&view=false", tbo, {{"frmCetakPendaftaran.cetakTracer", {"R1", "false"}}}},
        {"cetak-tracer=x&a=R1&b=false", tbo, {{"frmCetakPendaftaran.cetakTracer", {"R1", "false"}}}},
        // An empty value is a value; a pair without "=" is none.
        {"cetak-tracer=x&norec=&view=", tbo, {{"frmCetakPendaftaran.cetakTracer", {"", ""}}}},
        {"cetak-tracer=x&R1&view=false", tbo, {}},
        {"cetak-kartupasien=1&id=15", R"({"Status":"Sedang Dicetak!!"})",
         {{"frmPendaftaran.cetakKartuPasienLangsung", {"15"}}}},
        {"RIS=1&PID=123", ul, {}},
        {"", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        calls.clear();
        EXPECT_EQ(answer(c.query), c.answer);
        EXPECT_EQ(calls, c.calls);
    }
}

// The name only has to contain ZT410, at any place and in any case; ZT411 is one digit off and
// keeps the ordinary layouts. Both label keys switch to the same member, although their ordinary
// members differ.
TEST_F(PendaftaranKeyTableTest, LabelPrinterNamedZT410GetsTheLabelPrinterLayout)
{
    const QString zebra = QStringLiteral("frmCetakPendaftaran.cetakLabelPasienZebra");
    const struct {
        // No value means that Setting.ini does not exist at all in that case.
        std::optional<QString> printer;
        QString sheet;
        QString photo;
    } cases[] = {
        {QStringLiteral("zt410-lantai1"), zebra, zebra},
        {QStringLiteral("Zebra ZT410 IGD"), zebra, zebra},
        {QStringLiteral("Label Zt410"), zebra, zebra},
        {QStringLiteral("Zebra ZT411"), "frmCetakPendaftaran.cetakLabelPasien", "frmCetakPendaftaran.cetakLabelPasien_3"},
        {std::nullopt, "frmCetakPendaftaran.cetakLabelPasien", "frmCetakPendaftaran.cetakLabelPasien_3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printer.value_or(QStringLiteral("(no key)")).toStdString());
        // Without this the last case would still read the name written by the case before it. In
        // the first round there is nothing to remove, which does no harm.
        QFile::remove(drive.filePath(QStringLiteral("Setting.ini")));
        if (c.printer)
            setLabelPrinter(*c.printer);
        // Emptied once for two queries, so the list must hold the sheet's call first and the
        // photo's second.
        calls.clear();
        EXPECT_EQ(answer(QStringLiteral("cetak-labelpasien=x&n=R1&v=false&q=2")), tbo);
        EXPECT_EQ(answer(QStringLiteral("cetak-labelpasien-satu=x&n=R1&v=false&q=2")), tbo);
        const QStringList arguments{"R1", "false", "2"};
        EXPECT_EQ(calls, (QList<Call>{{c.sheet, arguments}, {c.photo, arguments}}));
    }
}

} // namespace
