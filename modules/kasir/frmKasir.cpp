#include "modules/kasir/frmKasir.h"

#include "data/Koneksi.h"
#include "text/Val.h"
#include "text/Failure.h"
#include "text/Protected.h"

#include <QLocale>
#include <initializer_list>

namespace {

using Row = EndpointDispatcher::Row;
using Member = KasirMembers::Member;

const QString Author = QStringLiteral("ul@norwik");
// In an argument list: value 0 read as a number of copies.
constexpr int Copies = -1;
// A value that is missing fails here, before the member is called.
QStringList arguments(const QueryValues &values, const std::vector<int> &positions)
{
    QStringList list;
    for (const int n : positions)
        list << (n == Copies ? QString::number(WholeNumber16(Val(values.at(0)))) : values.at(n));
    return list;
}

class Table {
public:
    explicit Table(const KasirMembers::Table &members) : members_(members) {}

    Member member(const QString &name) const { return members_.at(name); }

    EndpointDispatcher::Call call(const QString &name, std::initializer_list<int> positions) const
    {
        const Member target = member(name);
        const std::vector<int> order(positions);
        return [target, order](const QueryValues &values) {
            QStringList list = arguments(values, order);
            target(list);
        };
    }

    // Opens the shared connection again first: these reports run right after a failed
    // open would have shown its message.
    EndpointDispatcher::Call opening(const QString &name, std::initializer_list<int> positions) const
    {
        const auto inner = call(name, positions);
        return [inner](const QueryValues &values) {
            if (!Koneksi::isOpen())
                Koneksi::OpenConnection();
            inner(values);
        };
    }

    // The patient receipt twice: the second of the value after the others, seeing the
    // STD value as the first receipt left it.
    EndpointDispatcher::Call receiptAndDepositRefund() const
    {
        const Member target = member(QStringLiteral("frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi"));
        return [target](const QueryValues &values) {
            QStringList first;
            protectedStep(QStringLiteral("kasir: first receipt"), [&] {
                first = arguments(values, {1, Copies, 2, 3, 4});
                target(first);
            });
            protectedStep(QStringLiteral("kasir: second receipt"), [&] {
                QStringList second = arguments(values, {5, Copies, 2, 3, 4});
                if (!first.isEmpty())
                    second[3] = first[3];
                target(second);
            });
        };
    }

    // Value 6 chooses the operator's, the anaesthetist's or the assistant's report.
    EndpointDispatcher::Call byRole(const QStringList &names) const
    {
        std::vector<Member> targets;
        for (const QString &name : names)
            targets.push_back(member(name));
        return [targets](const QueryValues &values) {
            const int role = roleOf(values);
            if (role == 0)
                throw Failure(QStringLiteral("no report for role value %1").arg(values.at(6)));
            QStringList list = arguments(values, {0, 1, 2, 3, 4, 5, 6, 7});
            targets[role - 1](list);
        };
    }

    // 1 to 3, or 0 when value 6 (a number in the workstation's format) is none of them.
    static int roleOf(const QueryValues &values)
    {
        bool number = false;
        const double role = QLocale::system().toDouble(values.at(6).trimmed(), &number);
        return number && (role == 1 || role == 2 || role == 3) ? int(role) : 0;
    }

private:
    const KasirMembers::Table &members_;
};

Row row(const char *key, const char *status, bool by, std::vector<EndpointDispatcher::Call> calls)
{
    return Row{QString::fromLatin1(key), QString::fromLatin1(status),
               by ? std::optional<QString>(Author) : std::nullopt, std::move(calls)};
}

} // namespace

EndpointDispatcher frmKasir::endpoint(const KasirMembers::Table &members)
{
    const Table t(members);
    const auto bill = [&](const char *name) { return t.call(QString::fromLatin1(name), {1, 2, 3, 4, 5}); };
    const auto values = [&](const char *name, std::initializer_list<int> positions) {
        return t.call(QString::fromLatin1(name), positions);
    };
    const auto opening = [&](const char *name, std::initializer_list<int> positions) {
        return t.opening(QString::fromLatin1(name), positions);
    };
    const std::initializer_list<int> receipts = {0, 1, 2, 3, 4, 5, 6};
    const std::initializer_list<int> cashiers = {0, 1, 2, 3, 4, 5, 6, 7};
    const std::initializer_list<int> inCare = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::initializer_list<int> outpatientFees = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const char *const Kwitansi = "Cetak Kwitansi";
    const char *const Rincian = "Cetak Rincian Biaya";
    const char *const Penerimaan = "Cetak Laporan Penerimaan Kasir";
    const char *const Laporan = "Cetak Laporan";

    Row surgicalFees = row("cetak-laporan-ffs-bedah", Laporan, true,
                           {t.byRole({QStringLiteral("frmCRLaporanffsIBS.CetakLaporan"),
                                      QStringLiteral("frmLaporanffsIBSAnes.CetakLaporan"),
                                      QStringLiteral("frmLaporanffsIBSAsist.CetakLaporan")})});
    Row surgicalFeeRecap = row("cetak-rekap-ffs-bedah", Laporan, true,
                               {t.byRole({QStringLiteral("frmCRRekapffsIBS.CetakLaporan"),
                                          QStringLiteral("frmRekapffsIBSAnes.CetakLaporan"),
                                          QStringLiteral("frmRekapffsIBSAsist.CetakLaporan")})});
    surgicalFees.answersWhen = surgicalFeeRecap.answersWhen = [](const QueryValues &v) {
        return Table::roleOf(v) != 0;
    };

    return EndpointDispatcher(
        QStringLiteral("kasir"),
        {
            row("cetak-billing", "Cetak Billing!!", false, {values("frmCRCetakBilling.CetakBilling", {1, Copies, 2})}),
            row("cetak-kwitansi", Kwitansi, false,
                {values("frmCRCetakKuitansiPasien.CetakUlangJenisKuitansi", {1, Copies, 2})}),
            row("cetak-kwitansiv2", Kwitansi, false,
                {values("frmCRCetakKuitansiPasienV2.CetakUlangJenisKuitansi", {1, Copies, 2, 3, 4})}),
            row("cetak-kwitansiv2-kembali-deposit", Kwitansi, false, {t.receiptAndDepositRefund()}),
            // Names no document of its own; the discharge card is "cetak-kip-pasien".
            row("cetak-kip", Kwitansi, false, {}),
            row("cetak-kip-pasien", "Cetak Kartu Pulang Pasien", false, {values("frmCRKIP.CetakKIP", {1, Copies, 2, 3})}),
            row("cetak-LaporanPasienPulang", "Cetak Laporan Pasien Pulang", false,
                {values("frmCRCetakLaporanPasienPulangTemp.CetakLaporanPasienPulang", {1, 2, 3, 4, 5, 6, 7, 8, 0})}),
            row("cetak-LaporanPendapatanRuangan", "Cetak Laporan Pendapatan Ruangan", false,
                {values("frmCRCetakLaporanPendapatanRuangan.CetakLaporanPendapatanRuangan", {1, 2, 3, 4, 5, 6})}),
            row("cetak-RincianBiaya", Rincian, false, {bill("frmCRCetakRincianBiaya.CetakRincianBiaya")}),
            row("cetak-RincianBiaya-kelas-dijamin", Rincian, false,
                {bill("frmCRCetakRincianBiaya_kelasdijamin.CetakRincianBiaya")}),
            row("cetak-LaporanPendapatanRuanganDetail", "Cetak Laporan Pendapatan Ruangan Detail", false,
                {values("frmCRCetakLaporanPendapatanRuanganDetail.CetakLaporanPendapatanRuanganDetail",
                        {1, 2, 3, 4, 5, 6})}),
            row("cetak-laporan-penerimaan", Penerimaan, true,
                {values("frmCRLaporanPenerimaan.CetakLaporanPenerimaan", receipts)}),
            row("cetak-laporan-penerimaan-ffs", Penerimaan, true,
                {values("frmCRLaporanPenerimaanFFS.CetakLaporanPenerimaan", receipts)}),
            row("cetak-laporan-penerimaan-remun", Penerimaan, true,
                {values("frmCRLaporanPenerimaanRemun.CetakLaporanPenerimaan", receipts)}),
            row("cetak-rekap-penerimaan", "Cetak Rekap Penerimaan Kasir", true,
                {values("frmRekapPenerimaan.CetakRekapPenerimaan", receipts)}),
            row("cetak-laporan-pendapatan", Penerimaan, true,
                {opening("frmCRLaporanPendapatan.CetakLaporanPendapatan", inCare)}),
            row("cetak-laporan-pendapatan-perdokter", Penerimaan, true,
                {opening("frmLaporanPendapatanPerDokter.CetakLaporanPendapatanPerDokter", cashiers)}),
            row("cetak-laporan-pendapatan-ffs", Penerimaan, true,
                {opening("frmCRLaporanPendapatanFFS.CetakLaporanPendapatan", receipts)}),
            row("cetak-laporan-pendapatan-remun", Penerimaan, true,
                {opening("frmCRLaporanPendapatanRemun.CetakLaporanPendapatan", receipts)}),
            row("cetak-rekap-pendapatan", "Cetak Rekap Penerimaan Kasir", true,
                {values("frmRekapPendapatan.CetakRekapPendapatan", inCare)}),
            row("cetak-rekap-pendapatan-keuangan", "Cetak Rekap Pendapatan", true,
                {values("frmRekapPendapatanKeuangan.CetakRekapPendapatanKeuangan", receipts)}),
            row("cetak-laporan-penerimaan-kasir", Penerimaan, true,
                {values("frmCRLaporanPenerimaanKasir.CetakLaporanPenerimaanKasir", cashiers)}),
            row("cetak-laporan-penerimaan-kasir-perusahaan", "Cetak Laporan Penerimaan Kasir Perusahaan", true,
                {values("frmLaporanPenerimaanKasirPerusahaan.CetakLaporanPenerimaanKasirPerusahaan",
                        {0, 1, 2, 5, 4, 3, 6})}),
            row("cetak-laporan-ffs-gawatdarurat", Laporan, true, {values("frmCRLaporanffsIGD.CetakLaporan", cashiers)}),
            row("cetak-rekap-ffs-gawatdarurat", Laporan, true, {values("frmCRRekapffsIGD.CetakLaporan", cashiers)}),
            row("cetak-laporan-ffs-ranap", Laporan, true, {values("frmCRLaporanffsRI.CetakLaporan", cashiers)}),
            row("cetak-rekap-ffs-ranap", Laporan, true, {values("frmCRRekapffsRI.CetakLaporan", cashiers)}),
            surgicalFees,
            surgicalFeeRecap,
            row("cetak-laporan-pendapatan-adminmaterai", Laporan, true,
                {values("frmCRLaporanPendapatanAdminMaterai.CetakLaporan", receipts)}),
            row("cetak-laporan-ffs-penunjangRad", Laporan, true,
                {values("frmCRLaporanffsPenunjangRad.CetakLaporan", cashiers)}),
            row("cetak-rekap-ffs-penunjangRad", Laporan, true,
                {values("frmCRRekapffsPenunjangRad.CetakLaporan", cashiers)}),
            row("cetak-laporan-ffs-penunjang", Laporan, true,
                {values("frmCRLaporanffsPenunjang.CetakLaporan", receipts)}),
            row("cetak-rekap-ffs-penunjang", Laporan, true, {values("frmCRRekapffsPenunjang.CetakLaporan", receipts)}),
            row("cetak-RekapBiaya", Rincian, false, {bill("frmCRCetakRekapBiaya.CetakRincianBiaya")}),
            row("cetak-RekapBiayaPelayanan", Rincian, false, {bill("frmCRCetakRekapBilling.CetakRincianBiaya")}),
            row("xxx", Rincian, false, {bill("frmCRCetakRincianBiayaBPJS.CetakRincianBiaya")}),
            row("cetak-suratTagihanDeposit", Laporan, true, {values("frmCRSuratTagihanDeposit.Cetak", {1, 2, 3, 4})}),
            // Names no document of its own.
            row("cetak-setoranKasir", Laporan, true, {}),
            row("cetak-laporan-penerimaan-pertransaksi", Penerimaan, true,
                {values("frmCRLaporanPenerimaanPertransaksi.CetakLaporanPenerimaanPertransaksi", receipts)}),
            row("cetak-laporan-harian-kasbank", "Cetak Laporan Harian Kas Bank", true,
                {values("frmCRLaporanHarianKasBank.Cetak", {0, 1, 2, 3, 4, 5})}),
            row("cetak-lapporan-detailkasir-pertransaksi", "Cetak Laporan Penerimaan Kasir Detail", true,
                {values("frmPenerimaanPertransaksiDetail.Cetak", receipts)}),
            row("cetak-lap-pasien-dalam-perawatan", "Cetak Laporan Pasien Dalam Perawatan", true,
                {values("frmCrPasienDalamPerawatan.Cetak", inCare)}),
            row("cetak-laporan-ffs-jalan", Laporan, true, {values("frmLaporanffsRJ.CetakLaporan", outpatientFees)}),
            row("cetak-rekap-ffs-jalan", Laporan, true, {values("frmRekapffsRJ.CetakLaporan", outpatientFees)}),
            row("cetak-penerimaan-deposit-pasienpulang", "Cetak Laporan Penerimaan Deposit", true,
                {values("frmCrPenerimaanDeposit.Cetak", inCare)}),
            row("cetak-kwitansi-sbk", Kwitansi, false,
                {values("frmCetakKuitansiSbk.CetakUlangJenisKuitansi", {1, Copies, 2, 3, 4})}),
            row("cetak-laporan-ffs-ravazevi", Laporan, true,
                {values("frmLaporanRavazeviFfs.CetakLaporan", outpatientFees)}),
            row("cetak-rekap-ffs-ravazevi", Laporan, true, {values("frmRekapRavazeviffs.CetakLaporan", outpatientFees)}),
            row("cetak-berita-acara-kasbank", "Cetak Laporan Harian Kas Bank", true,
                {values("frmCRBeritaAcaraKasBank.Cetak", {0, 1, 2, 3, 4})}),
            row("cetak-lampiran-berita-acara-kasbank", "Cetak Lampiran Berita Acara", true,
                {values("frmCRLampiranBeritaAcaraKasBank.Cetak", {0, 1})}),
            row("cetak-kwitansi-layanan", "Cetak Kwitansi Layanan", true,
                {values("frmKwitansiLayanan.Cetak", {1, 2, 3, 4, 5})}),
            row("cetak-RincianBiayaRanap", Rincian, false, {bill("frmCRCetakRincianBiayaRanap.CetakRincianBiayaRanap")}),
            row("cetak-RincianBiayaObatAlkes", Rincian, false,
                {bill("frmCRCetakRincianBiayaObat.CetakRincianBiayaObat")}),
            row("cetak-laporan-penerimaan-kasir-lama", Penerimaan, true,
                {values("frmCRLaporanPenerimaanKasirLama.CetakLaporanPenerimaanKasirLama", cashiers)}),
            row("cetak-laporan-penerimaan-kasir-apd", Penerimaan, true,
                {values("frmCRLaporanPenerimaanKasirApd.Cetak", cashiers)}),
            row("cetak-RekapRincianBiaya", Rincian, false, {bill("frmCRCetakRekapRincianBiaya.Cetak")}),
        });
}

QByteArray frmKasir::Kasir(const QString &QueryText)
{
    static const KasirMembers::Table members = KasirMembers::program();
    static const EndpointDispatcher kasir = endpoint(members);
    return kasir.dispatch(QueryText);
}
