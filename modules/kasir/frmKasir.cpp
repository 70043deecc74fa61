/*
 * Connects the cashier's request keys to the report windows that answer them. A table built on
 * first use holds a row for each key with its status text, an optional author and the report calls
 * to make; a request is handed to the dispatcher that owns this table. The calls take their
 * arguments from the request by position, so the order of values in a request matters as much as
 * the key. Most keys lead to one report, while a few reopen the database first, print two receipts
 * in turn, or pick a report by a value in the request.
 */
#include "modules/kasir/frmKasir.h"

#include "data/Koneksi.h"
#include "data/MemberCall.h"
#include "modules/bills/frmCRCetakBilling.h"
#include "modules/bills/frmCRCetakRekapBiaya.h"
#include "modules/bills/frmCRCetakRekapBilling.h"
#include "modules/bills/frmCRCetakRekapRincianBiaya.h"
#include "modules/bills/frmCRCetakRincianBiaya.h"
#include "modules/bills/frmCRCetakRincianBiayaBPJS.h"
#include "modules/bills/frmCRCetakRincianBiayaObat.h"
#include "modules/bills/frmCRCetakRincianBiayaRanap.h"
#include "modules/bills/frmCRCetakRincianBiaya_kelasdijamin.h"
#include "modules/ffs/frmCRLaporanffsIBS.h"
#include "modules/ffs/frmCRLaporanffsIGD.h"
#include "modules/ffs/frmCRLaporanffsPenunjang.h"
#include "modules/ffs/frmCRLaporanffsPenunjangRad.h"
#include "modules/ffs/frmCRLaporanffsRI.h"
#include "modules/ffs/frmCRRekapffsIBS.h"
#include "modules/ffs/frmCRRekapffsIGD.h"
#include "modules/ffs/frmCRRekapffsPenunjang.h"
#include "modules/ffs/frmCRRekapffsPenunjangRad.h"
#include "modules/ffs/frmCRRekapffsRI.h"
#include "modules/ffs/frmLaporanffsIBSAnes.h"
#include "modules/ffs/frmLaporanffsIBSAsist.h"
#include "modules/ffs/frmLaporanffsRJ.h"
#include "modules/ffs/frmLaporanRavazeviFfs.h"
#include "modules/ffs/frmRekapffsIBSAnes.h"
#include "modules/ffs/frmRekapffsIBSAsist.h"
#include "modules/ffs/frmRekapffsRJ.h"
#include "modules/ffs/frmRekapRavazeviffs.h"
#include "modules/kasir/frmCRCetakKuitansiPasien.h"
#include "modules/kasir/frmCRCetakKuitansiPasienV2.h"
#include "modules/kasir/frmCRCetakLaporanPasienPulangTemp.h"
#include "modules/kasir/frmCRKIP.h"
#include "modules/kasir/frmCRSuratTagihanDeposit.h"
#include "modules/kasir/frmCetakKuitansiSbk.h"
#include "modules/kasir/frmCrPasienDalamPerawatan.h"
#include "modules/kasir/frmCrPenerimaanDeposit.h"
#include "modules/kasir/frmKwitansiLayanan.h"
#include "modules/pendapatan/frmCRBeritaAcaraKasBank.h"
#include "modules/pendapatan/frmCRCetakLaporanPendapatanRuangan.h"
#include "modules/pendapatan/frmCRCetakLaporanPendapatanRuanganDetail.h"
#include "modules/pendapatan/frmCRLampiranBeritaAcaraKasBank.h"
#include "modules/pendapatan/frmCRLaporanHarianKasBank.h"
#include "modules/pendapatan/frmCRLaporanPendapatan.h"
#include "modules/pendapatan/frmCRLaporanPendapatanAdminMaterai.h"
#include "modules/pendapatan/frmCRLaporanPendapatanFFS.h"
#include "modules/pendapatan/frmCRLaporanPendapatanRemun.h"
#include "modules/pendapatan/frmCRLaporanPenerimaan.h"
#include "modules/pendapatan/frmCRLaporanPenerimaanFFS.h"
#include "modules/pendapatan/frmCRLaporanPenerimaanKasir.h"
#include "modules/pendapatan/frmCRLaporanPenerimaanKasirApd.h"
#include "modules/pendapatan/frmCRLaporanPenerimaanKasirLama.h"
#include "modules/pendapatan/frmCRLaporanPenerimaanPertransaksi.h"
#include "modules/pendapatan/frmCRLaporanPenerimaanRemun.h"
#include "modules/pendapatan/frmLaporanPendapatanPerDokter.h"
#include "modules/pendapatan/frmLaporanPenerimaanKasirPerusahaan.h"
#include "modules/pendapatan/frmPenerimaanPertransaksiDetail.h"
#include "modules/pendapatan/frmRekapPendapatan.h"
#include "modules/pendapatan/frmRekapPendapatanKeuangan.h"
#include "modules/pendapatan/frmRekapPenerimaan.h"
#include "text/Failure.h"
#include "text/NumberText.h"
#include "text/Protected.h"

namespace {

using Row = EndpointDispatcher::Row;

// The one author that rows of this table can carry. kasirRow attaches it when its flag is true, so
// a change here reaches those rows together.
const QString KasirAuthor = QStringLiteral("ul@norwik");
// Marks the argument slot that receives the copy count, a qint16 among text parameters. Its own
// type keeps it apart from the plain numbers, which are request positions. In (1, Copies0, 2, 3)
// for CetakKIP, value 1 is the registration number, the marker fills the count, value 2 is the
// employee and value 3 the view.
constexpr Copies Copies0{0};

// Builds one table row from plain literals, so that the table below stays readable. The key and
// the status are read as Latin-1, so they must stay within that character set. An empty list of
// calls is accepted and makes a row that runs no report, as "cetak-kip" does.
Row kasirRow(const char *key, const char *status, bool by, std::vector<KeyCall> calls)
{
    // The author is either present or absent, never an empty text. The explicit optional is needed
    // because a QString and nullopt have no common type for the conditional.
    return Row{QString::fromLatin1(key), QString::fromLatin1(status),
               by ? std::optional<QString>(KasirAuthor) : std::nullopt, std::move(calls)};
}

// Opens the shared connection again first: these reports run right after a failed open
// would have shown its message.
KeyCall opening(const MemberCall &member)
{
    // The lambda holds its own copy of the member, because the row lives on in the table long
    // after this function has returned. The wrapped call is registered under the same member name
    // as a plain one, so only the step before the report differs.
    return KeyCall(member.member(), [member](const QueryValues &values, const Invoker &invoker) {
        // The check runs at each request and not when the table is built, so a connection that is
        // closed later is opened again by the next of these reports. One that is already open is
        // left as it is.
        if (!Koneksi::isOpen())
            Koneksi::OpenConnection();
        // From here the call goes the ordinary way: the arguments are read from the values by
        // position and passed to the member. The connection has to be dealt with before this line,
        // since the report starts its work inside it.
        KeyCall::call(member, values, invoker);
    });
}

// The patient receipt twice: the second of the value after the others, seeing the STD
// value as the first receipt left it.
KeyCall receiptAndDepositRefund()
{
    // The two calls differ in their first position alone. In a request with the values no, p, std,
    // view and no2 at positions 1 to 5, the first receipt takes no and the second takes no2, while
    // both share p, std and view.
    const MemberCall first = PRINT_MEMBER(frmCRCetakKuitansiPasienV2, CetakUlangJenisKuitansi)(1, Copies0, 2, 3, 4);
    const MemberCall second = PRINT_MEMBER(frmCRCetakKuitansiPasienV2, CetakUlangJenisKuitansi)(5, Copies0, 2, 3, 4);
    // One member name is enough for the pair, since both calls go to the same method. They are
    // captured by value because the table keeps this lambda after the function has ended.
    return KeyCall(first.member(), [first, second](const QueryValues &values, const Invoker &invoker) {
        // Declared outside both steps because the second one needs what the first one read. It
        // stays empty if the first step stops before its arguments are read.
        QVariantList firstArguments;
        // Each receipt runs as a step of its own with its own label. The second step is written to
        // cope with a first one that did not get as far as reading its arguments.
        protectedStep(QStringLiteral("kasir: first receipt"), [&] {
            firstArguments = first.read(values);
            // The named list is passed here and not a temporary, because the second step takes the
            // STD value from it after this call. Reading the arguments afresh there would bring
            // back the value from the request.
            invoker(first, firstArguments);
        });
        protectedStep(QStringLiteral("kasir: second receipt"), [&] {
            // Reading again gives the second receipt its own document number from position 5. It
            // also brings the STD value as the request had it, which the next lines replace.
            QVariantList secondArguments = second.read(values);
            // Slot 3 counts places in the argument list and not request positions: slot 0 is the
            // document number, 1 the copy count, 2 the employee, 3 the STD value and 4 the view.
            // The check is needed because an empty list has no slot 3 to read. Adding or moving a
            // parameter of the receipt method means changing this index too.
            if (!firstArguments.isEmpty())
                secondArguments[3] = firstArguments[3];
            // The call comes after the replacement, so the second receipt starts from the STD
            // value the first one ended with. If the first list was empty, it starts from the
            // request's own value.
            invoker(second, secondArguments);
        });
    });
}

// 1 to 3, or 0 when value 6 (a number in the workstation's format) is none of them.
int roleOf(const QueryValues &values)
{
    // The result is optional because the value may not be a number at all; such a text ends as
    // role 0, just like a number outside the range.
    const std::optional<double> role = NumberOfText(values.at(6));
    // The presence test has to come first, since an empty optional must not be dereferenced. Whole
    // numbers this small are exact as doubles, so comparing with == is reliable and the cast loses
    // nothing: 2 gives role 2, while 4 or a fraction between 1 and 3 gives 0.
    return role && (*role == 1 || *role == 2 || *role == 3) ? int(*role) : 0;
}

// Value 6 chooses the operator's, the anaesthetist's or the assistant's report; a key of
// no role answers nothing.
Row byRole(const char *key, const std::vector<MemberCall> &reports)
{
    // The row is given the full list of reports, though one request runs just one of them. The
    // list must hold three entries in the order of the roles, because the role number is used as
    // the index and nothing here checks the length.
    Row chosen = kasirRow(key, "Cetak Laporan", true,
                     {KeyCall(reports, [reports](const QueryValues &values, const Invoker &invoker) {
                         // The role is worked out again from the values of each request. The row
                         // is shared by all requests, so it must not remember a role from an
                         // earlier one.
                         const int role = roleOf(values);
                         // This check also protects the index below: role 0 would ask for the
                         // entry before the first. The message quotes the value as it was
                         // received, so a wrong one can be recognised.
                         if (role == 0)
                             throw Failure(QStringLiteral("no report for role value %1").arg(values.at(6)));
                         // Roles count from 1 and the list from 0, so role 2 takes entry 1. For
                         // "cetak-laporan-ffs-bedah" that is the report of frmLaporanffsIBSAnes.
                         KeyCall::call(reports[role - 1], values, invoker);
                     })});
    // The condition and the call above both use roleOf, so they cannot disagree about which values
    // have a report. A change to the accepted roles belongs in roleOf, together with the lists
    // passed to this function.
    chosen.answersWhen = [](const QueryValues &values) { return roleOf(values) != 0; };
    // Returned by value, so the caller can still chain its sample request onto the row before it
    // enters the table.
    return chosen;
}

// The numbers after each member name request positions in the order of the method's parameters,
// with 0 for the value of the key itself. They need not ascend: "cetak-LaporanPasienPulang"
// carries the view in the key's own value, so its list ends in 0, and
// "cetak-laporan-penerimaan-kasir-perusahaan" uses 5, 4, 3 because its request sends doctor, room
// and employee in the reverse of the method's order. A new parameter in the middle of a request
// shifts the positions after it.
QList<Row> kasirRows()
{
    // Status texts shared by several rows are kept here once. They are plain literals, and
    // kasirRow makes its own QString of each, so the rows do not depend on these local pointers.
    // The receipt rows under this one carry no author.
    const char *const Kwitansi = "Cetak Kwitansi";
    // The rows with this status all take positions 1 to 5, in the order registration, bill,
    // receipt, printed name and view. The key's own value is not passed on, and no author is
    // attached.
    const char *const Rincian = "Cetak Rincian Biaya";
    // The status does not tell which report runs: the income reports such as
    // "cetak-laporan-pendapatan" answer with this text as well. To trace a request, follow its key
    // and the member in its row.
    const char *const Penerimaan = "Cetak Laporan Penerimaan Kasir";
    // byRole spells out the same text for its rows, so a new wording has to be entered there too.
    const char *const Laporan = "Cetak Laporan";
    // Each row that runs a report also carries a sample request, which shows the order the
    // positions refer to and has to change along with them. Words in braces, such as {yesterday},
    // are placeholders, and a plus sign is a space in query text. Where a second name is given, it
    // can be compared with the one the report passes to printOrPreview: both are "Kwitansi" for
    // the discharge card.
    return {
        kasirRow("cetak-billing", "Cetak Billing!!", false,
            {PRINT_MEMBER(frmCRCetakBilling, CetakBilling)(1, Copies0, 2)})
            .withDemo({"cetak-billing=1&no={Y}0001&view=false", "cetak-billing=1&no={Y}0003&view=false"}, "Billing"),
        kasirRow("cetak-kwitansi", Kwitansi, false,
            {PRINT_MEMBER(frmCRCetakKuitansiPasien, CetakUlangJenisKuitansi)(1, Copies0, 2)})
            .withDemo({"cetak-kwitansi=1&no={Y}0001&view=false"}, "Kwitansi"),
        kasirRow("cetak-kwitansiv2", Kwitansi, false,
            {PRINT_MEMBER(frmCRCetakKuitansiPasienV2, CetakUlangJenisKuitansi)(1, Copies0, 2, 3, 4)})
            .withDemo({"cetak-kwitansiv2=1&no={Y}0001&p=kasir1&std=&view=false"}, "Kwitansi"),
        kasirRow("cetak-kwitansiv2-kembali-deposit", Kwitansi, false, {receiptAndDepositRefund()})
            .withDemo({"cetak-kwitansiv2-kembali-deposit=1&no=KWITANSITOTAL{Y}0003&p=kasir1&std=1500000&view=false&no2=KEMBALIDEPOSITBKM{TM}000004"}, "Kwitansi"),
        // Names no document of its own; the discharge card is "cetak-kip-pasien".
        kasirRow("cetak-kip", Kwitansi, false, {}),
        kasirRow("cetak-kip-pasien", "Cetak Kartu Pulang Pasien", false,
            {PRINT_MEMBER(frmCRKIP, CetakKIP)(1, Copies0, 2, 3)})
            .withDemo({"cetak-kip-pasien=1&no={Y}0001&p=Dewi+Lestari&view=false"}, "Kwitansi"),
        kasirRow("cetak-LaporanPasienPulang", "Cetak Laporan Pasien Pulang", false,
            {PRINT_MEMBER(frmCRCetakLaporanPasienPulangTemp, CetakLaporanPasienPulang)(1, 2, 3, 4, 5, 6, 7, 8, 0)})
            .withDemo({"cetak-LaporanPasienPulang=false&tglAwal={yesterday}&tglAkhir={today}+23:59&idlaporan=demo-1&d=&r=&k=&p=21&pr="}, "LaporanPasienPulang"),
        kasirRow("cetak-LaporanPendapatanRuangan", "Cetak Laporan Pendapatan Ruangan", false,
            {PRINT_MEMBER(frmCRCetakLaporanPendapatanRuangan, CetakLaporanPendapatanRuangan)(1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-LaporanPendapatanRuangan=1&tglAwal={yesterday}&tglAkhir={today}&idRuangan=&idKelompok=&idPegawai=21&view=false"}, "LaporanPendapatanRuangan"),
        kasirRow("cetak-RincianBiaya", Rincian, false,
            {PRINT_MEMBER(frmCRCetakRincianBiaya, CetakRincianBiaya)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RincianBiaya=1&noreg={Y}0003&nostruk=SP{TM}0003&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaPelayanan"),
        kasirRow("cetak-RincianBiaya-kelas-dijamin", Rincian, false,
            {PRINT_MEMBER(frmCRCetakRincianBiaya_kelasdijamin, CetakRincianBiaya)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RincianBiaya-kelas-dijamin=1&noreg={Y}0003&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaPelayanan"),
        kasirRow("cetak-LaporanPendapatanRuanganDetail", "Cetak Laporan Pendapatan Ruangan Detail", false,
            {PRINT_MEMBER(frmCRCetakLaporanPendapatanRuanganDetail,
                          CetakLaporanPendapatanRuanganDetail)(1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-LaporanPendapatanRuanganDetail=1&tglAwal={yesterday}&tglAkhir={today}&idRuangan=&idKelompok=&idPegawai=21&view=false"}, "LaporanPendapatanRuanganDetail"),
        kasirRow("cetak-laporan-penerimaan", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaan, CetakLaporanPenerimaan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-laporan-penerimaan=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&NamaKasir=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-penerimaan-ffs", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaanFFS, CetakLaporanPenerimaan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-laporan-penerimaan-ffs=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&NamaKasir=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-penerimaan-remun", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaanRemun, CetakLaporanPenerimaan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-laporan-penerimaan-remun=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&NamaKasir=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-rekap-penerimaan", "Cetak Rekap Penerimaan Kasir", true,
            {PRINT_MEMBER(frmRekapPenerimaan, CetakRekapPenerimaan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-rekap-penerimaan=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&NamaKasir=Dewi+Lestari&view=false"}, "RekapPenerimaan"),
        kasirRow("cetak-laporan-pendapatan", Penerimaan, true,
            {opening(PRINT_MEMBER(frmCRLaporanPendapatan, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6, 7, 8))})
            .withDemo({"cetak-laporan-pendapatan=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=&idRuangan=&idDokter=&idKelompok=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-pendapatan-perdokter", Penerimaan, true,
            {opening(PRINT_MEMBER(frmLaporanPendapatanPerDokter,
                                  CetakLaporanPendapatanPerDokter)(0, 1, 2, 3, 4, 5, 6, 7))})
            .withDemo({"cetak-laporan-pendapatan-perdokter=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&idKelompok=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-pendapatan-ffs", Penerimaan, true,
            {opening(PRINT_MEMBER(frmCRLaporanPendapatanFFS, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6))})
            .withDemo({"cetak-laporan-pendapatan-ffs=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-pendapatan-remun", Penerimaan, true,
            {opening(PRINT_MEMBER(frmCRLaporanPendapatanRemun, CetakLaporanPendapatan)(0, 1, 2, 3, 4, 5, 6))})
            .withDemo({"cetak-laporan-pendapatan-remun=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&namaPrinted=Dewi+Lestari&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-rekap-pendapatan", "Cetak Rekap Penerimaan Kasir", true,
            {PRINT_MEMBER(frmRekapPendapatan, CetakRekapPendapatan)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-rekap-pendapatan=1&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDepartemen=&idRuangan=&idDokter=&PrintBy=1&idKelompok=&NamaKasir=Dewi+Lestari"}),
        kasirRow("cetak-rekap-pendapatan-keuangan", "Cetak Rekap Pendapatan", true,
            {PRINT_MEMBER(frmRekapPendapatanKeuangan, CetakRekapPendapatanKeuangan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-rekap-pendapatan-keuangan=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idKelompok=&NamaKasir=Dewi+Lestari&view=false"}, "RekapPenerimaan"),
        kasirRow("cetak-laporan-penerimaan-kasir", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaanKasir, CetakLaporanPenerimaanKasir)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-penerimaan-kasir=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idPegawai=&idDept=&idRuangan=&idDokter=&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-penerimaan-kasir-perusahaan", "Cetak Laporan Penerimaan Kasir Perusahaan", true,
            {PRINT_MEMBER(frmLaporanPenerimaanKasirPerusahaan,
                          CetakLaporanPenerimaanKasirPerusahaan)(0, 1, 2, 5, 4, 3, 6)})
            .withDemo({"cetak-laporan-penerimaan-kasir-perusahaan=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idDokter=&idRuangan=&idPegawai=&view=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-ffs-gawatdarurat", Laporan, true,
            {PRINT_MEMBER(frmCRLaporanffsIGD, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-ffs-gawatdarurat=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&idDokter=&tglLibur=&kdRuangan=&kpid="}),
        kasirRow("cetak-rekap-ffs-gawatdarurat", Laporan, true,
            {PRINT_MEMBER(frmCRRekapffsIGD, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-rekap-ffs-gawatdarurat=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&idDokter=&tglLibur=&kdRuangan=&kpid="}),
        kasirRow("cetak-laporan-ffs-ranap", Laporan, true,
            {PRINT_MEMBER(frmCRLaporanffsRI, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-ffs-ranap=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY2=Dewi+Lestari~1&idDokter=&tglLibur=&kdRuangan=&kpid="}),
        kasirRow("cetak-rekap-ffs-ranap", Laporan, true, {PRINT_MEMBER(frmCRRekapffsRI, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-rekap-ffs-ranap=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY2=Dewi+Lestari~2&idDokter=94201&tglLibur=&kdRuangan=&kpid="}),
        byRole("cetak-laporan-ffs-bedah",
               {PRINT_MEMBER(frmCRLaporanffsIBS, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7),
                PRINT_MEMBER(frmLaporanffsIBSAnes, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7),
                PRINT_MEMBER(frmLaporanffsIBSAsist, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-ffs-bedah=&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&idDokter=&tglLibur=&idJasa=1&kdRuangan="}),
        byRole("cetak-rekap-ffs-bedah",
               {PRINT_MEMBER(frmCRRekapffsIBS, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7),
                PRINT_MEMBER(frmRekapffsIBSAnes, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7),
                PRINT_MEMBER(frmRekapffsIBSAsist, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-rekap-ffs-bedah=&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&idDokter=&tglLibur=&idJasa=2&kdRuangan="}),
        kasirRow("cetak-laporan-pendapatan-adminmaterai", Laporan, true,
            {PRINT_MEMBER(frmCRLaporanPendapatanAdminMaterai, CetakLaporan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-laporan-pendapatan-adminmaterai=&tglAwal={yesterday}+00:00&tglAkhir={today}+23:59&p=Dewi+Lestari&d=&l=&r="}),
        kasirRow("cetak-laporan-ffs-penunjangRad", Laporan, true,
            {PRINT_MEMBER(frmCRLaporanffsPenunjangRad, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-ffs-penunjangRad=&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&idDokter=&tglLibur=&kdRuangan=&personKa=1"}),
        kasirRow("cetak-rekap-ffs-penunjangRad", Laporan, true,
            {PRINT_MEMBER(frmCRRekapffsPenunjangRad, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-rekap-ffs-penunjangRad=&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&idDokter=&tglLibur=&kdRuangan=&personKa=1"}),
        kasirRow("cetak-laporan-ffs-penunjang", Laporan, true,
            {PRINT_MEMBER(frmCRLaporanffsPenunjang, CetakLaporan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-laporan-ffs-penunjang=&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY2=Dewi+Lestari~1&idDokter=&tglLibur=&kdRuangan="}),
        kasirRow("cetak-rekap-ffs-penunjang", Laporan, true,
            {PRINT_MEMBER(frmCRRekapffsPenunjang, CetakLaporan)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-rekap-ffs-penunjang=153&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY2=Dewi+Lestari~2&idDokter=&tglLibur=&kdRuangan="}),
        kasirRow("cetak-RekapBiaya", Rincian, false, {PRINT_MEMBER(frmCRCetakRekapBiaya, CetakRincianBiaya)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RekapBiaya=1&noreg={Y}0003&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaPelayanan"),
        kasirRow("cetak-RekapBiayaPelayanan", Rincian, false,
            {PRINT_MEMBER(frmCRCetakRekapBilling, CetakRincianBiaya)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RekapBiayaPelayanan=1&noreg={Y}0003&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaPelayanan"),
        kasirRow("xxx", Rincian, false, {PRINT_MEMBER(frmCRCetakRincianBiayaBPJS, CetakRincianBiaya)(1, 2, 3, 4, 5)})
            .withDemo({"xxx=1&noreg={Y}0003&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaPelayanan"),
        kasirRow("cetak-suratTagihanDeposit", Laporan, true, {PRINT_MEMBER(frmCRSuratTagihanDeposit, Cetak)(1, 2, 3, 4)})
            .withDemo({"cetak-suratTagihanDeposit=1&no={Y}0003&total=1500000&deposit=1000000&view=false"}, "LaporanPasienPulang"),
        // Names no document of its own.
        kasirRow("cetak-setoranKasir", Laporan, true, {}),
        kasirRow("cetak-laporan-penerimaan-pertransaksi", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaanPertransaksi,
                          CetakLaporanPenerimaanPertransaksi)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-laporan-penerimaan-pertransaksi=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&view=false&strIdPegawai=Dewi+Lestari"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-harian-kasbank", "Cetak Laporan Harian Kas Bank", true,
            {PRINT_MEMBER(frmCRLaporanHarianKasBank, Cetak)(0, 1, 2, 3, 4, 5)})
            .withDemo({"cetak-laporan-harian-kasbank=BKU-0001&tglAwal={yesterday}&tglAkhir={today}&view=false&user=Dewi+Lestari&judul=LAPORAN+HARIAN+KAS+BANK+BENDAHARA+PENERIMAAN"}, "LaporanPenerimaan"),
        kasirRow("cetak-lapporan-detailkasir-pertransaksi", "Cetak Laporan Penerimaan Kasir Detail", true,
            {PRINT_MEMBER(frmPenerimaanPertransaksiDetail, Cetak)(0, 1, 2, 3, 4, 5, 6)})
            .withDemo({"cetak-lapporan-detailkasir-pertransaksi=&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idRuangan=&idDokter=&view=false&strIdPegawai=Dewi+Lestari"}, "LaporanPenerimaan"),
        kasirRow("cetak-lap-pasien-dalam-perawatan", "Cetak Laporan Pasien Dalam Perawatan", true,
            {PRINT_MEMBER(frmCrPasienDalamPerawatan, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-lap-pasien-dalam-perawatan={yesterday}&b={today}+23:59&c=&d=&e=&f=&g=&h=Dewi+Lestari&i=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-laporan-ffs-jalan", Laporan, true,
            {PRINT_MEMBER(frmLaporanffsRJ, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)})
            .withDemo({"cetak-laporan-ffs-jalan=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&personKa=1&idDokter=&tglLibur=&kdRuangan=&kpid=&tipeDokter=1"}),
        kasirRow("cetak-rekap-ffs-jalan", Laporan, true,
            {PRINT_MEMBER(frmRekapffsRJ, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)})
            .withDemo({"cetak-rekap-ffs-jalan=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&personKa=1&idDokter=&tglLibur=&kdRuangan=&kpid=&tipeDokter=1"}),
        kasirRow("cetak-penerimaan-deposit-pasienpulang", "Cetak Laporan Penerimaan Deposit", true,
            {PRINT_MEMBER(frmCrPenerimaanDeposit, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8)})
            .withDemo({"cetak-penerimaan-deposit-pasienpulang={yesterday}&b={today}+23:59&c=&d=&e=&f=&g=&h=Dewi+Lestari&i=false"}, "LaporanPenerimaan"),
        kasirRow("cetak-kwitansi-sbk", Kwitansi, false,
            {PRINT_MEMBER(frmCetakKuitansiSbk, CetakUlangJenisKuitansi)(1, Copies0, 2, 3, 4)})
            .withDemo({"cetak-kwitansi-sbk=1&no=BKK{TM}000001&p=kasir1&std=&view=false"}, "Kwitansi"),
        kasirRow("cetak-laporan-ffs-ravazevi", Laporan, true,
            {PRINT_MEMBER(frmLaporanRavazeviFfs, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)})
            .withDemo({"cetak-laporan-ffs-ravazevi=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&personKa=2&idDokter=&tglLibur=&kdRuangan=&kpid=&tipeDokter="}),
        kasirRow("cetak-rekap-ffs-ravazevi", Laporan, true,
            {PRINT_MEMBER(frmRekapRavazeviffs, CetakLaporan)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)})
            .withDemo({"cetak-rekap-ffs-ravazevi=1&tglAwal={yesterday}&tglAkhir={today}&PrinteDBY=Dewi+Lestari&personKa=&idDokter=&tglLibur=&kdRuangan=&kpid=&tipeDokter="}),
        kasirRow("cetak-berita-acara-kasbank", "Cetak Laporan Harian Kas Bank", true,
            {PRINT_MEMBER(frmCRBeritaAcaraKasBank, Cetak)(0, 1, 2, 3, 4)})
            .withDemo({"cetak-berita-acara-kasbank=Senin&tgl={today}&jam=15:30&id=BA-0001&view=false"}, "LaporanPasienPulang"),
        kasirRow("cetak-lampiran-berita-acara-kasbank", "Cetak Lampiran Berita Acara", true,
            {PRINT_MEMBER(frmCRLampiranBeritaAcaraKasBank, Cetak)(0, 1)})
            .withDemo({"cetak-lampiran-berita-acara-kasbank=BA-0001&view=false"}, "LaporanPasienPulang"),
        kasirRow("cetak-kwitansi-layanan", "Cetak Kwitansi Layanan", true,
            {PRINT_MEMBER(frmKwitansiLayanan, Cetak)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-kwitansi-layanan=1&norec=sp-0001&ket=Pembayaran+Tagihan+Pasien&p=Dewi+Lestari&r=31&view=false"}, "KwitansiLayananRajal"),
        kasirRow("cetak-RincianBiayaRanap", Rincian, false,
            {PRINT_MEMBER(frmCRCetakRincianBiayaRanap, CetakRincianBiayaRanap)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RincianBiayaRanap=1&noreg={Y}0003&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaRekap"),
        kasirRow("cetak-RincianBiayaObatAlkes", Rincian, false,
            {PRINT_MEMBER(frmCRCetakRincianBiayaObat, CetakRincianBiayaObat)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RincianBiayaObatAlkes=1&noreg={T}0004&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianObatAlkes"),
        kasirRow("cetak-laporan-penerimaan-kasir-lama", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaanKasirLama, CetakLaporanPenerimaanKasirLama)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-penerimaan-kasir-lama=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idPegawai=&idDept=&idRuangan=&idDokter=&view=false"}, "LaporanPenerimaanKasir"),
        kasirRow("cetak-laporan-penerimaan-kasir-apd", Penerimaan, true,
            {PRINT_MEMBER(frmCRLaporanPenerimaanKasirApd, Cetak)(0, 1, 2, 3, 4, 5, 6, 7)})
            .withDemo({"cetak-laporan-penerimaan-kasir-apd=Dewi+Lestari&tglAwal={yesterday}+00:00:00&tglAkhir={today}+23:59:59&idPegawai=&idDept=&idRuangan=&idDokter=&view=false"}, "LaporanPenerimaanKasir"),
        kasirRow("cetak-RekapRincianBiaya", Rincian, false,
            {PRINT_MEMBER(frmCRCetakRekapRincianBiaya, Cetak)(1, 2, 3, 4, 5)})
            .withDemo({"cetak-RekapRincianBiaya=1&noreg={Y}0003&nostruk=&nokw=&p=Dewi+Lestari&view=false"}, "RincianBiayaRekap"),
    };
}

} // namespace

// The single way to this table, used by Kasir below and open to other callers that need the same
// rows. It hands out a const reference, so callers share one dispatcher and cannot replace it.
const EndpointDispatcher &frmKasir::endpoint()
{
    // Built on the first call and kept until the program ends; the language guarantees that
    // threads arriving together see it built once. The rows copy KasirAuthor, a global of this
    // file, so the first call must not come from another file's static initialisation, which may
    // run before that text exists.
    static const EndpointDispatcher kasir(QStringLiteral("kasir"), kasirRows());
    return kasir;
}

// Takes a request that is already split into its values and returns the dispatcher's answer
// unchanged. Nothing is checked or caught here, so what a key needs beyond the ordinary call
// belongs in its table row. For "cetak-kip-pasien" with a registration, a name and a view, the row
// leads to CetakKIP with those three values and the copy count.
QByteArray frmKasir::Kasir(const RequestQuery &QueryText)
{
    return endpoint().dispatch(QueryText);
}
