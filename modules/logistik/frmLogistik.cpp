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

QList<EndpointDispatcher::Row> logistikRows()
{
    const QString Printing = QStringLiteral("Sedang Dicetak!!");
    const QString tbo = QStringLiteral("tbo@norwik");
    const QString ul = QStringLiteral("ul@norwik");
    // The goods proofs of rows 3 to 5 take the key's own value first.
    return {
        EndpointDispatcher::connectionCheck(),
        {"cetak-rincian-penerimaan", Printing, tbo, {PRINT_MEMBER(frmCetakBuktiPenerimaanBarang, Cetak)(1, 2, 3)}},
        {"cetak-bukti-penerimaan", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiPenerimaanBarang2, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)}},
        {"cetak-bukti-pengeluaran", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiPengeluaranBarang, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)}},
        {"cetak-bukti-order", Printing, tbo,
         {PRINT_MEMBER(frmCetakBuktiOrderBarang, Cetak)(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)}},
        {"cetak-rekap-pengeluaran", Printing, tbo, {PRINT_MEMBER(frmCetakRekapPengeluaranBarang, Cetak)(1, 2, 3, 4)}},
        {"cetak-rekap-penerimaan", Printing, tbo, {PRINT_MEMBER(frmCetakRekapPenerimaanBarang, Cetak)(1, 2, 3, 4)}},
        {"cetak-struk-retur", Printing, ul, {PRINT_MEMBER(frmCetakFarmasiRetur, cetakStrukRetur)(1, 2, 3)}},
        {"cetak-label-etiket", Printing, ul, {PRINT_MEMBER(frmLogistik, cetakLabelEtiket)(1, Copies{2})}},
        {"cetak-stokopname", Printing, tbo, {PRINT_MEMBER(frmCetakStokOpname, Cetak)(1, 2, 3, 4, 5)}},
        {"cetak-SPPB", Printing, tbo, {PRINT_MEMBER(frmCetakSPPB, Cetak)(1, 2)}},
        {"cetak-usulanpermintaanbarang", Printing, tbo, {PRINT_MEMBER(frmCetakUsulanPermintaanBarang, Cetak)(1, 2)}},
        {"cetak-rekap-amprahan", Printing, tbo, {PRINT_MEMBER(frmCetakRekapAmprah, Cetak)(1, 2, 3, 4)}},
        {"upload-file-so", Printing, tbo, {PRINT_MEMBER(frmLogistik, uploadFileSo)()}},
        {"cetak-usulanpelaksanaankegiatan", Printing, tbo,
         {PRINT_MEMBER(frmCetakUsulanPelaksanaanKegiatan, Cetak)(1, 2)}},
        {"cetak-hps", Printing, tbo, {PRINT_MEMBER(frmCetakHargaPerkiraanSendiri, Cetak)(1, 2)}},
        {"cetak-riwayatpersediaan", Printing, tbo,
         {PRINT_MEMBER(frmCetakRiwayatPenerimaandanPengeluaran, Cetak)(1, 2, 3, 4, 5)}},
        {"cetak-spk", Printing, tbo, {PRINT_MEMBER(frmCetakSPK, Cetak)(1, 2)}},
        {"cetak-rekappersediaan", Printing, tbo, {PRINT_MEMBER(frmCetakLaporanPersediaan, Cetak)(1, 2, 3, 4, 5)}},
        {"cetak-stokruangan", Printing, tbo, {PRINT_MEMBER(frmCetakStokRuangan, Cetak)(1, 2, 3)}},
        {"cetak-stokopname2", Printing, tbo, {PRINT_MEMBER(frmCetakStokOpnameRev, Cetak)(1, 2, 3, 4, 5)}},
        {"cetak-daftar-pengeluaran-barang", Printing, tbo,
         {PRINT_MEMBER(frmCetakDaftarPengeluaranBarang, Cetak)(1, 2, 3, 4, 5, 6, 7)}},
    };
}

// A box with the text alone: no title, no icon, OK only.
Operator::Message box(const QString &text)
{
    return {text, QString(), Operator::Icon::None, Operator::Buttons::Ok};
}

EndpointDispatcher::Options logistikOptions()
{
    EndpointDispatcher::Options logistikOptions;
    logistikOptions.unloadWindow = [] { RequestWindow<frmLogistik>::unload(); };
    return logistikOptions;
}

} // namespace

frmLogistik::frmLogistik()
{
    setWindowTitle(QStringLiteral("Logistik"));
}

const EndpointDispatcher &frmLogistik::endpoint()
{
    static const EndpointDispatcher logistik(QStringLiteral("logistik"), logistikRows(), logistikOptions());
    return logistik;
}

QByteArray frmLogistik::Logistik(const QString &query)
{
    return endpoint().dispatch(query);
}

void frmLogistik::cetakLabelEtiket(const QString &norec, qint16 copies)
{
    LabelEtiketSender::send(norec, copies);
}

void frmLogistik::uploadFileSo()
{
    Operator &person = Operator::current();
    person.showWindow(*this);
    const QString path = person.openFileName({QStringLiteral("Select File"),
                                              QStringLiteral("Apps (*.txt)|*.txt|All files (*.*)|*.*"),
                                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                              QStringLiteral("txt")});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        person.message(box(QStringLiteral("%1: %2").arg(path, file.errorString())));
        return;
    }
    DelimitedItems items(DelimitedItems::decode(file.readAll()));
    while (const std::optional<QString> item = items.next())
        person.message(box(*item));
    file.close();
}
