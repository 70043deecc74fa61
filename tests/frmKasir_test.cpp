/*
 * Checks how the frmKasir endpoint turns a decoded query into calls on the cashier's windows and
 * into a status answer. The real members are replaced by an invoker that writes each call down as
 * text, so nothing is printed. The tests list their cases as KeyCase rows and hand them to
 * expectCalls, which dispatches the query and compares both the answer and the ordered calls. The
 * last test counts the operator's messages instead, to see how often the connection is opened.
 */
#include "modules/kasir/frmKasir.h"
#include "tests/support/MemberRecorder.h"
#include "tests/support/ScriptedOperator.h"

#include <gtest/gtest.h>

namespace {

// Compared with the whole member name in the invoker, so it must match the window and member text
// exactly for the amount to be emptied.
const char *const Receipt = "frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi";

// The endpoint is handed the query as the router decoded it.

// The cashier's members replaced by a recorder: each call is written down as
// "window.member(argument|argument|...)".
struct RecordedMembers {
    QStringList calls;

    // The invoker keeps a pointer to this object, so the object must outlive the returned
    // dispatcher.
    EndpointDispatcher endpoint()
    {
        return frmKasir::endpoint().withInvoker([this](const MemberCall &call, QVariantList &arguments) {
            // The call is recorded before the argument is changed, so the log shows what the
            // member was given. The arguments come by reference, so the emptied amount reaches the
            // endpoint: in the deposit return case the first call shows 150000 and the second call
            // shows nothing in that place.
            calls << MemberRecorder::describe(call, arguments);
            // A total receipt takes its amount from STD and leaves it empty.
            if (call.member() == QLatin1String(Receipt)
                && arguments[0].toString().startsWith(QLatin1String("KWITANSITOTAL")))
                arguments[3] = QString();
        });
    }
};

// One query with the calls it must cause, in order, and its exact answer. An empty list means that
// no member may be called; an empty answer means that the endpoint returns no text, which differs
// from the Error status.
struct KeyCase {
    const char *query;
    QStringList calls;
    const char *answer;
};

const char *const Kwitansi = R"({"Status":"Cetak Kwitansi"})";
const char *const Laporan = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";
const char *const Penerimaan = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
const char *const Rincian = R"({"Status":"Cetak Rincian Biaya"})";
const char *const KasirError = R"({"Status":"Error"})";

// Each case gets its own operator and recorder, so neither messages nor calls carry over to the
// next.
void expectCalls(const KeyCase &c)
{
    SCOPED_TRACE(c.query);
    // Must exist before the dispatch, because opening the connection without settings sends the
    // operator a message.
    ScriptedOperator operatorOfTest;
    RecordedMembers members;
    const EndpointDispatcher kasir = members.endpoint();
    EXPECT_EQ(kasir.dispatch(QString::fromUtf8(c.query)).toStdString(), c.answer);
    // Joined into one text, a difference in the number, the order or the arguments of the calls
    // fails the comparison and is printed readably.
    EXPECT_EQ(members.calls.join(u'\n').toStdString(), c.calls.join(u'\n').toStdString());
}

} // namespace

TEST(frmKasir, CallsTheCashiersOwnDocumentsWithTheirValues)
{
    // The order of the pairs is often not the order of the arguments.
    // "cetak-kwitansi=1&no=2403010001&view=false" passes the number first and the copies second,
    // and "cetak-LaporanPasienPulang" moves the key's own value to the end. The deposit return
    // prints twice, with the second number taken from the sixth pair; without that pair only the
    // first call is made. "cetak-kip" and "cetak-setoranKasir" answer their status without a call.
    const KeyCase cases[] = {
        {"cetak-kwitansi=1&no=2403010001&view=false",
         {"frmCRCetakKuitansiPasien.CetakUlangJenisKuitansi(2403010001|1|false)"}, Kwitansi},
        {"cetak-kwitansiv2=2&no=2403010001&p=kasir1&std=Budi&view=false",
         {"frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(2403010001|2|kasir1|Budi|false)"}, Kwitansi},
        {"cetak-kwitansiv2-kembali-deposit=1&no=KWITANSITOTAL2403010001&p=kasir1&std=150000&view=false&r=KEMBALIDEPOSITBKM2403000004",
         {"frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(KWITANSITOTAL2403010001|1|kasir1|150000|false)",
          "frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(KEMBALIDEPOSITBKM2403000004|1|kasir1||false)"},
         Kwitansi},
        {"cetak-kwitansiv2-kembali-deposit=1&no=A&p=kasir1&std=Budi&view=true&r=B",
         {"frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(A|1|kasir1|Budi|true)",
          "frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(B|1|kasir1|Budi|true)"},
         Kwitansi},
        {"cetak-kwitansiv2-kembali-deposit=1&no=A&p=kasir1&std=Budi&view=true",
         {"frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi(A|1|kasir1|Budi|true)"}, Kwitansi},
        {"cetak-kip", {}, Kwitansi},
        {"cetak-kip=1&no=2403010001&p=kasir1&view=false", {}, Kwitansi},
        {"cetak-kip-pasien=1&no=2403010001&p=Dewi&view=false", {"frmCRKIP.CetakKIP(2403010001|1|Dewi|false)"},
         R"({"Status":"Cetak Kartu Pulang Pasien"})"},
        {"cetak-kwitansi-sbk=1&no=BKK2403000001&p=kasir1&std=x&view=false",
         {"frmCetakKuitansiSbk.CetakUlangJenisKuitansi(BKK2403000001|1|kasir1|x|false)"}, Kwitansi},
        {"cetak-kwitansi-layanan=1&norec=SP1&ket=Pembayaran Tagihan&p=kasir1&r=31&view=false",
         {"frmKwitansiLayanan.Cetak(SP1|Pembayaran Tagihan|kasir1|31|false)"},
         R"({"Status":"Cetak Kwitansi Layanan","by":"ul@norwik"})"},
        {"cetak-LaporanPasienPulang=false&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8",
         {"frmCRCetakLaporanPasienPulangTemp.CetakLaporanPasienPulang(1|2|3|4|5|6|7|8|false)"},
         R"({"Status":"Cetak Laporan Pasien Pulang"})"},
        {"cetak-suratTagihanDeposit=x&no=REG&t=500000&d=100000&view=true",
         {"frmCRSuratTagihanDeposit.Cetak(REG|500000|100000|true)"}, Laporan},
        {"cetak-setoranKasir=1&a=2&b=3&c=4&d=5&e=6", {}, Laporan},
        {"cetak-lap-pasien-dalam-perawatan=a&b=b&c=c&d=d&e=e&f=f&g=g&h=h&i=i",
         {"frmCrPasienDalamPerawatan.Cetak(a|b|c|d|e|f|g|h|i)"},
         R"({"Status":"Cetak Laporan Pasien Dalam Perawatan","by":"ul@norwik"})"},
        {"cetak-penerimaan-deposit-pasienpulang=a&b=b&c=c&d=d&e=e&f=f&g=g&h=h&i=i",
         {"frmCrPenerimaanDeposit.Cetak(a|b|c|d|e|f|g|h|i)"},
         R"({"Status":"Cetak Laporan Penerimaan Deposit","by":"ul@norwik"})"},
    };
    for (const KeyCase &c : cases)
        expectCalls(c);
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Spaces, tabs and line breaks
// are dropped, so " 1\t2\n" is 12; E and D both start an exponent, and reading stops at the first
// character that does not fit, so "1,5" is 1. Text without a leading number is 0.
TEST(frmKasir, ReadsTheCopiesAsAWholeNumberAndSkipsTheCallOutsideItsRange)
{
    const auto kwitansi = [](const char *copies) {
        return QStringList{QStringLiteral("frmCRCetakKuitansiPasien.CetakUlangJenisKuitansi(R|%1|false)")
                               .arg(QLatin1String(copies))};
    };
    // The range is -32768 to 32767, both ends included. Outside it the call is skipped but the
    // status stays the same. An empty value and an absent one differ: "cetak-kwitansi=" prints
    // with 0 copies, while a key without "=" makes no call.
    const KeyCase cases[] = {
        {"cetak-kwitansi=2.5&no=R&view=false", kwitansi("2"), Kwitansi},
        {"cetak-kwitansi=3.5&no=R&view=false", kwitansi("4"), Kwitansi},
        {"cetak-kwitansi= 1\t2\n&no=R&view=false", kwitansi("12"), Kwitansi},
        {"cetak-kwitansi=-2.51&no=R&view=false", kwitansi("-3"), Kwitansi},
        {"cetak-kwitansi=1e2&no=R&view=false", kwitansi("100"), Kwitansi},
        {"cetak-kwitansi=1D1&no=R&view=false", kwitansi("10"), Kwitansi},
        {"cetak-kwitansi=5kali&no=R&view=false", kwitansi("5"), Kwitansi},
        {"cetak-kwitansi=dua&no=R&view=false", kwitansi("0"), Kwitansi},
        {"cetak-kwitansi=&no=R&view=false", kwitansi("0"), Kwitansi},
        {"cetak-kwitansi=1,5&no=R&view=false", kwitansi("1"), Kwitansi},
        {"cetak-kwitansi=32767&no=R&view=false", kwitansi("32767"), Kwitansi},
        {"cetak-kwitansi=-32768&no=R&view=false", kwitansi("-32768"), Kwitansi},
        {"cetak-kwitansi=40000&no=R&view=false", {}, Kwitansi},
        {"cetak-kwitansi=-32769&no=R&view=false", {}, Kwitansi},
        {"cetak-kwitansi&no=R&view=false", {}, Kwitansi},
        {"cetak-kwitansi", {}, Kwitansi},
        {"cetak-billing=1&no=R&view=false", {"frmCRCetakBilling.CetakBilling(R|1|false)"},
         R"({"Status":"Cetak Billing!!"})"},
    };
    for (const KeyCase &c : cases)
        expectCalls(c);
}

TEST(frmKasir, PassesTheReportsTheirValuesInParameterOrder)
{
    // Some rows depart from plain order. The company report swaps its values 3 and 5, so A, B, C
    // arrive as C, B, A. "cetak-laporan-ffs-jalan" is sent values 0 to 10 but passes only 0 to 9,
    // and "xxx" leaves out the key's own value.
    const KeyCase cases[] = {
        {"cetak-laporan-penerimaan=K1&a=1&b=2&c=3&d=4&e=5&f=6",
         {"frmCRLaporanPenerimaan.CetakLaporanPenerimaan(K1|1|2|3|4|5|6)"}, Penerimaan},
        {"cetak-laporan-pendapatan-perdokter=K&a=1&b=2&c=3&d=4&e=5&f=6&g=7",
         {"frmLaporanPendapatanPerDokter.CetakLaporanPendapatanPerDokter(K|1|2|3|4|5|6|7)"}, Penerimaan},
        {"cetak-laporan-penerimaan-kasir-perusahaan=K&a=1&b=2&c=A&d=B&e=C&f=6",
         {"frmLaporanPenerimaanKasirPerusahaan.CetakLaporanPenerimaanKasirPerusahaan(K|1|2|C|B|A|6)"},
         R"({"Status":"Cetak Laporan Penerimaan Kasir Perusahaan","by":"ul@norwik"})"},
        {"cetak-laporan-pendapatan=K&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8",
         {"frmCRLaporanPendapatan.CetakLaporanPendapatan(K|1|2|3|4|5|6|7|8)"}, Penerimaan},
        {"cetak-rekap-pendapatan=K&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8",
         {"frmRekapPendapatan.CetakRekapPendapatan(K|1|2|3|4|5|6|7|8)"},
         R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})"},
        {"cetak-laporan-harian-kasbank=B&a=1&b=2&c=false&d=u&e=J",
         {"frmCRLaporanHarianKasBank.Cetak(B|1|2|false|u|J)"},
         R"({"Status":"Cetak Laporan Harian Kas Bank","by":"ul@norwik"})"},
        {"cetak-lampiran-berita-acara-kasbank=T1&view=false", {"frmCRLampiranBeritaAcaraKasBank.Cetak(T1|false)"},
         R"({"Status":"Cetak Lampiran Berita Acara","by":"ul@norwik"})"},
        {"cetak-laporan-ffs-gawatdarurat=3&a=1&b=2&c=3&d=4&e=5&f=6&g=7",
         {"frmCRLaporanffsIGD.CetakLaporan(3|1|2|3|4|5|6|7)"}, Laporan},
        {"cetak-laporan-ffs-jalan=0&a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10",
         {"frmLaporanffsRJ.CetakLaporan(0|1|2|3|4|5|6|7|8|9)"}, Laporan},
        {"cetak-rekap-ffs-penunjang=0&a=1&b=2&c=3&d=4&e=5&f=6",
         {"frmCRRekapffsPenunjang.CetakLaporan(0|1|2|3|4|5|6)"}, Laporan},
        {"xxx=0&a=R&b=S&c=K&d=P&e=false",
         {"frmCRCetakRincianBiayaBPJS.CetakRincianBiaya(R|S|K|P|false)"}, Rincian},
        {"cetak-RekapRincianBiaya=0&a=R&b=S&c=K&d=P", {}, Rincian},
        {"cetak-LaporanPendapatanRuanganDetail=0&a=1&b=2&c=3&d=4&e=5&f=6",
         {"frmCRCetakLaporanPendapatanRuanganDetail.CetakLaporanPendapatanRuanganDetail(1|2|3|4|5|6)"},
         R"({"Status":"Cetak Laporan Pendapatan Ruangan Detail"})"},
    };
    for (const KeyCase &c : cases)
        expectCalls(c);
}

TEST(frmKasir, ChoosesTheSurgicalFeeReportByItsRoleValue)
{
    // The role is value 6, counting the key's own value as 0. It is compared as a number but
    // passed on as it was written, so " 2 " picks the second report and keeps its spaces. Any
    // other role tried here, also an empty or absent one, gives no call and an empty answer
    // instead of a status.
    const KeyCase cases[] = {
        {"cetak-laporan-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r=1&g=7", {"frmCRLaporanffsIBS.CetakLaporan(k|1|2|3|4|5|1|7)"},
         Laporan},
        {"cetak-laporan-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r= 2 &g=7",
         {"frmLaporanffsIBSAnes.CetakLaporan(k|1|2|3|4|5| 2 |7)"}, Laporan},
        {"cetak-rekap-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r=3&g=7", {"frmRekapffsIBSAsist.CetakLaporan(k|1|2|3|4|5|3|7)"},
         Laporan},
        {"cetak-laporan-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r=4&g=7", {}, ""},
        {"cetak-laporan-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r=0&g=7", {}, ""},
        {"cetak-rekap-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r=&g=7", {}, ""},
        {"cetak-rekap-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5&r=dua&g=7", {}, ""},
        {"cetak-rekap-ffs-bedah=k&a=1&b=2&c=3&d=4&e=5", {}, ""},
    };
    for (const KeyCase &c : cases)
        expectCalls(c);
}

TEST(frmKasir, AnswersErrorToAKeyItDoesNotKnowExactly)
{
    // Case and a trailing space both make a key unknown. "cek-konek" is unknown here as well,
    // whereas an empty query gets an empty answer. The last row shows that pairs beyond those a
    // known key needs are ignored.
    const KeyCase cases[] = {
        {"Cetak-kwitansi=1&no=R&view=false", {}, KasirError},
        {"cetak-kwitansi =1&no=R&view=false", {}, KasirError},
        {"cek-konek", {}, KasirError},
        {"", {}, ""},
        {"cetak-lampiran-berita-acara-kasbank=T&view=false&a=2&b=3&c=4&d=5&e=6&f=7&g=8&h=9&i=10&j=11",
         {"frmCRLampiranBeritaAcaraKasBank.Cetak(T|false)"},
         R"({"Status":"Cetak Lampiran Berita Acara","by":"ul@norwik"})"},
    };
    for (const KeyCase &c : cases)
        expectCalls(c);
}

TEST(frmKasir, OpensTheConnectionAgainBeforeTheRevenueReports)
{
    // The first query carries all its values and the second stops after pair 1. The expected count
    // is chosen by the digit 6, which stands only in the first query, so changing these values can
    // change the expectation.
    for (const char *query : {"cetak-laporan-pendapatan-ffs=K&a=1&b=2&c=3&d=4&e=5&f=6", "cetak-laporan-penerimaan=K&a=1"}) {
        SCOPED_TRACE(query);
        ScriptedOperator operatorOfTest;
        RecordedMembers members;
        // The dispatcher is a temporary that lives until the end of this statement, and its answer
        // is not examined here.
        members.endpoint().dispatch(QString::fromUtf8(query));
        // Without connection settings every open tells the operator.
        EXPECT_EQ(operatorOfTest.messages.size(), QString::fromUtf8(query).contains(u'6') ? 2 : 1);
    }
}
