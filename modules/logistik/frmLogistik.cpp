/*
 * Answers a logistics request by finding the query's key in one table and calling the member that
 * the matching row names. Logistik() hands the query to endpoint(), which builds the dispatcher
 * from logistikRows() and logistikOptions() on its first call and keeps it until the program ends.
 * Two rows lead back to this class: the medicine labels, which need no window object, and the
 * stock-taking file, which puts the window on screen before it asks for a path. The options give
 * the dispatcher the means to unload that window again.
 */
#include "modules/logistik/frmLogistik.h"

#include "data/MemberCall.h"
#include "modules/farmasi/frmCetakFarmasiRetur.h"
#include "modules/logistik/DelimitedItems.h"
#include "modules/logistik/frmCetakBuktiOrderBarang.h"
#include "modules/logistik/frmCetakBuktiPenerimaanBarang.h"
#include "modules/logistik/frmCetakBuktiPenerimaanBarang2.h"
#include "modules/logistik/frmCetakBuktiPengeluaranBarang.h"
#include "modules/logistik/frmCetakDaftarPengeluaranBarang.h"
#include "modules/logistik/frmCetakHargaPerkiraanSendiri.h"
#include "modules/logistik/frmCetakLaporanPersediaan.h"
#include "modules/logistik/frmCetakRekapAmprah.h"
#include "modules/logistik/frmCetakRekapPenerimaanBarang.h"
#include "modules/logistik/frmCetakRekapPengeluaranBarang.h"
#include "modules/logistik/frmCetakRiwayatPenerimaandanPengeluaran.h"
#include "modules/logistik/frmCetakSPK.h"
#include "modules/logistik/frmCetakSPPB.h"
#include "modules/logistik/frmCetakStokOpname.h"
#include "modules/logistik/frmCetakStokOpnameRev.h"
#include "modules/logistik/frmCetakStokRuangan.h"
#include "modules/logistik/frmCetakUsulanPelaksanaanKegiatan.h"
#include "modules/logistik/frmCetakUsulanPermintaanBarang.h"
#include "printing/output/LabelEtiketSender.h"
#include "text/Operator.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// The numbers after a member are places in the query, counted from 0, and 0 is the key's own
// value. For cetak-rincian-penerimaan=1&norec=sp-log-0001&view=false&user=..., the list 1, 2, 3
// passes norec, view and user, and the leading 1 is left out. Values are matched by place and not
// by name, so a parameter dropped from the query shifts the ones behind it; an empty one still has
// to hold its place, as test= does in the proofs' samples. The two rows written without a sample
// request state through giving() what they produce instead: label commands or a file.
QList<EndpointDispatcher::Row> logistikRows()
{
    // Shared by the rows written out below, so a new wording reaches them together.
    const QString Printing = QStringLiteral("Sedang Dicetak!!");
    const QString tbo = QStringLiteral("tbo@norwik");
    // Taken by two rows, the return receipt and the medicine labels; the other rows written out
    // below take tbo.
    const QString ul = QStringLiteral("ul@norwik");
    // The goods proofs of rows 3 to 5 take the key's own value first.
    return {
        EndpointDispatcher::connectionCheck(),
        EndpointDispatcher::Row{"cetak-rincian-penerimaan", Printing, tbo, {PRINT_MEMBER(frmCetakBuktiPenerimaanBarang, Cetak)(1, 2, 3)}}
            .withDemo({"cetak-rincian-penerimaan=1&norec=sp-log-0001&view=false&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-bukti-penerimaan", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiPenerimaanBarang2, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)}}
            .withDemo({"cetak-bukti-penerimaan=false&norec=sp-log-0001&penerima=8102&penyerah=8103&mengetahui=8101&j1=Petugas+Penerima+Barang&j2=Perwakilan+Penyedia+Barang&jm=Kepala+Instalasi+Farmasi+dan+Perbekalan+Kesehatan&test=&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-bukti-pengeluaran", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiPengeluaranBarang, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)}}
            .withDemo({"cetak-bukti-pengeluaran=false&norec=sk-lg63-0001&penyerah=95101&mengetahui=8101&penerima=95102&jpenyerah=Petugas+Gudang+Farmasi+dan+Perbekalan+Kesehatan&jmengetahui=Kepala+Instalasi+Farmasi+dan+Perbekalan+Kesehatan&jpenerima=Kepala+Ruang+Rawat+Inap+Anggrek&test=&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-bukti-order", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiOrderBarang, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)}}
            .withDemo({"cetak-bukti-order=x&norec=so-log-0001&setuju=8101&minta=8102&jsetuju=Kepala+Instalasi+Farmasi+dan+Perbekalan+Kesehatan&jminta=Penanggung+Jawab+Depo+Farmasi+Rawat+Inap&m1=8103&m2=&j1=Kepala+Sub+Bagian+Umum+dan+Perlengkapan&j2=Petugas+Gudang&view=false&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-rekap-pengeluaran", Printing, tbo, {PRINT_MEMBER(frmCetakRekapPengeluaranBarang, Cetak)(1, 2, 3, 4)}}
            .withDemo({"cetak-rekap-pengeluaran=1&awal=2024-12-01+00:00&akhir=2024-12-31+23:59&view=false&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-rekap-penerimaan", Printing, tbo, {PRINT_MEMBER(frmCetakRekapPenerimaanBarang, Cetak)(1, 2, 3, 4)}}
            .withDemo({"cetak-rekap-penerimaan=1&awal=2024-12-01&akhir=2024-12-31+23:59:59&view=false&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-struk-retur", Printing, ul, {PRINT_MEMBER(frmCetakFarmasiRetur, cetakStrukRetur)(1, 2, 3)}}
            .withDemo({"cetak-struk-retur=1&nores=srt-0001&view=false&user=Rina+Apriyani"}, "CetakResep"),
        EndpointDispatcher::Row{"cetak-label-etiket", Printing, ul, {PRINT_MEMBER(frmLogistik, cetakLabelEtiket)(1, Copies{2})}}
            .giving(EndpointDispatcher::Output::LabelCommands),
        EndpointDispatcher::Row{"cetak-stokopname", Printing, tbo, {PRINT_MEMBER(frmCetakStokOpname, Cetak)(1, 2, 3, 4, 5)}}
            .withDemo({"cetak-stokopname=1&awal=2024-12-01&akhir=2024-12-31+23:59:59&ruangan=&view=false&user=Agus+Setiawan+Prawiranegara,+A.Md.Farm."}, "LaporanPedapatan"),
        EndpointDispatcher::Row{"cetak-SPPB", Printing, tbo, {PRINT_MEMBER(frmCetakSPPB, Cetak)(1, 2)}}
            .withDemo({"cetak-SPPB=1&norec=so-log-0002&view=false"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-usulanpermintaanbarang", Printing, tbo, {PRINT_MEMBER(frmCetakUsulanPermintaanBarang, Cetak)(1, 2)}}
            .withDemo({"cetak-usulanpermintaanbarang=1&norec=so-log-0002&view=false"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-rekap-amprahan", Printing, tbo, {PRINT_MEMBER(frmCetakRekapAmprah, Cetak)(1, 2, 3, 4)}}
            .withDemo({"cetak-rekap-amprahan=1&awal=2024-12-01&akhir=2024-12-31+23:59:59&view=false&user=Agus+Setiawan"}, "Logistik_A4"),
        EndpointDispatcher::Row{"upload-file-so", Printing, tbo, {PRINT_MEMBER(frmLogistik, uploadFileSo)()}}
            .giving(EndpointDispatcher::Output::File),
        EndpointDispatcher::Row{"cetak-usulanpelaksanaankegiatan", Printing, tbo,
         {PRINT_MEMBER(frmCetakUsulanPelaksanaanKegiatan, Cetak)(1, 2)}}
            .withDemo({"cetak-usulanpelaksanaankegiatan=1&norec=so-log-0002&view=false"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-hps", Printing, tbo, {PRINT_MEMBER(frmCetakHargaPerkiraanSendiri, Cetak)(1, 2)}}
            .withDemo({"cetak-hps=1&norec=so-log-0002&view=false"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-riwayatpersediaan", Printing, tbo,
         {PRINT_MEMBER(frmCetakRiwayatPenerimaandanPengeluaran, Cetak)(1, 2, 3, 4, 5)}}
            .withDemo({"cetak-riwayatpersediaan=1&awal=2024-12-01&akhir=2024-12-31&id=lg65-rw-0001&view=false&user=Agus+Setiawan+Prawiranegara,+A.Md.Farm."}, "LaporanPedapatan"),
        EndpointDispatcher::Row{"cetak-spk", Printing, tbo, {PRINT_MEMBER(frmCetakSPK, Cetak)(1, 2)}}
            .withDemo({"cetak-spk=1&norec=so-log-0002&view=false"}, "Logistik_A4"),
        EndpointDispatcher::Row{"cetak-rekappersediaan", Printing, tbo, {PRINT_MEMBER(frmCetakLaporanPersediaan, Cetak)(1, 2, 3, 4, 5)}}
            .withDemo({"cetak-rekappersediaan=1&awal=2024-12-01&akhir=2024-12-31+23:59:59&ruangan=&view=false&user=Agus+Setiawan+Prawiranegara,+A.Md.Farm."}, "LaporanPedapatan"),
        EndpointDispatcher::Row{"cetak-stokruangan", Printing, tbo, {PRINT_MEMBER(frmCetakStokRuangan, Cetak)(1, 2, 3)}}
            .withDemo({"cetak-stokruangan=1&ruangan=&view=false&user=Agus+Setiawan+Prawiranegara,+A.Md.Farm."}, "LaporanPedapatan"),
        EndpointDispatcher::Row{"cetak-stokopname2", Printing, tbo, {PRINT_MEMBER(frmCetakStokOpnameRev, Cetak)(1, 2, 3, 4, 5)}}
            .withDemo({"cetak-stokopname2=1&awal=2024-12-01&akhir=2024-12-31+23:59:59&ruangan=&view=false&user=Agus+Setiawan+Prawiranegara,+A.Md.Farm."}, "LaporanPedapatan"),
        EndpointDispatcher::Row{"cetak-daftar-pengeluaran-barang", Printing, tbo,
         {PRINT_MEMBER(frmCetakDaftarPengeluaranBarang, Cetak)(1, 2, 3, 4, 5, 6, 7)}}
            .withDemo({"cetak-daftar-pengeluaran-barang=1&awal=2024-12-01&akhir=2024-12-31+23:59:59&asal=&tujuan=&jenis=&view=false&user=Agus+Setiawan"}, "Logistik_A4"),
    };
}

// A box with the text alone: no title, no icon, OK only.
Operator::Message box(const QString &text)
{
    // The members are filled by position: text, title, icon, buttons. The first two are both
    // strings, so swapping them would still compile and show the text as the title.
    return {text, QString(), Operator::Icon::None, Operator::Buttons::Ok};
}

EndpointDispatcher::Options logistikOptions()
{
    EndpointDispatcher::Options logistikOptions;
    // The lambda captures nothing and finds the window by its type, so it stays valid inside the
    // static dispatcher long after this function has returned.
    logistikOptions.unloadWindow = [] { RequestWindow<frmLogistik>::unload(); };
    return logistikOptions;
}

} // namespace

// Constructing the widget does not show it; it stays hidden until uploadFileSo() puts it on
// screen.
frmLogistik::frmLogistik()
{
    setWindowTitle(QStringLiteral("Logistik"));
}

const EndpointDispatcher &frmLogistik::endpoint()
{
    // A local static is built once, on the first call, and later calls skip both table functions.
    // Its initialisation is thread-safe in C++, and the returned reference stays valid until the
    // program ends. A row added to logistikRows() is therefore picked up at the next program
    // start.
    static const EndpointDispatcher logistik(QStringLiteral("logistik"), logistikRows(), logistikOptions());
    return logistik;
}

QByteArray frmLogistik::Logistik(const QString &query)
{
    // Nothing is parsed here: the dispatcher gets the whole query string, and what it returns is
    // the reply.
    return endpoint().dispatch(query);
}

// The table passes value 1 as the record key and value 2, wrapped in Copies, as the number of
// copies, which has to fit a qint16, at most 32767. Being static, it can be called without a
// frmLogistik object.
void frmLogistik::cetakLabelEtiket(const QString &norec, qint16 copies)
{
    LabelEtiketSender::send(norec, copies);
}

void frmLogistik::uploadFileSo()
{
    Operator &person = Operator::current();
    // The window comes up before the file dialog and the boxes. No path through this function
    // hides it again, neither the early returns nor the normal end; that is left to the
    // unloadWindow option.
    person.showWindow(*this);
    // The fields are the dialog's title, its filters, the folder it starts in and the default
    // suffix. The start folder is the user's documents folder.
    const QString path = person.openFileName({QStringLiteral("Select File"),
                                              QStringLiteral("Apps (*.txt)|*.txt|All files (*.*)|*.*"),
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                              QStringLiteral("txt")});
    // A cancelled dialog comes back as an empty path, so leaving here keeps the error box below
    // for files that were really chosen.
    if (path.isEmpty())
        return;
    QFile file(path);
    // Opened without the Text flag, so the bytes reach the decoder as they are stored, line
    // endings included.
    if (!file.open(QIODevice::ReadOnly)) {
        // Both parts go into one arg() call, which fills the places in a single pass. With two
        // chained calls, a path that itself contains "%2" would have the error text put into it.
        person.message(box(QStringLiteral("%1: %2").arg(path, file.errorString())));
        return;
    }
    // The whole file is read and decoded before the first box appears, so the items shown no
    // longer depend on the file on disk.
    DelimitedItems items(DelimitedItems::decode(file.readAll()));
    // The loop ends when next() returns no value, which is not the same as an empty string: an
    // optional holding an empty item still counts as true and gets its own, blank box.
    while (const std::optional<QString> item = items.next())
        person.message(box(*item));
    file.close();
}
