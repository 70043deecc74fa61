#include "modules/pendapatan/frmCRBeritaAcaraKasBank.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"
#include "text/DecimalAmount.h"
#include "text/Protected.h"

namespace {

const QString BeritaAcaraKasBankPrinterKey = QStringLiteral("LaporanPasienPulang");

// One kind of row of a run, its amounts as the database's decimal text.
const QString RowOfKind = QStringLiteral(
    "SELECT t.idtempberita, t.jenis, t.penerimaan::text AS penerimaan, t.pengeluaran::text AS pengeluaran,"
    " t.jumlah::text AS jumlah, t.saldoawal::text AS saldoawal, t.saldoakhir::text AS saldoakhir"
    " FROM temp_ba_kasbank_t t WHERE t.idtempberita = ? AND t.jenis = '%1'");

// Of two bank rows of one run the first in the order of their columns, so a run always
// prints the same figures.
const QString BankOrder = QStringLiteral(
    " ORDER BY t.penerimaan, t.pengeluaran, t.jumlah, t.saldoawal, t.saldoakhir");

// The bank amounts' texts and the columns they show, in the order they are set.
const QList<QPair<QString, QString>> BankTexts{
    {QStringLiteral("txtBankPenerimaan"), QStringLiteral("penerimaan")},
    {QStringLiteral("txtBankPengeluaran"), QStringLiteral("pengeluaran")},
    {QStringLiteral("txtBankSaldoAkhir"), QStringLiteral("saldoakhir")},
    {QStringLiteral("txtBankSaldoAwal"), QStringLiteral("saldoawal")},
    {QStringLiteral("txtBankJumlah"), QStringLiteral("jumlah")},
};

// A missing bank row and a NULL amount both show 0.
QString bankAmount(const Recordset &bank, const QString &column)
{
    if (bank.eof())
        return ReportTexts::AmountFigures(DecimalAmount());
    return ReportTexts::AmountFigures(bank.amount(column));
}

} // namespace

frmCRBeritaAcaraKasBank::frmCRBeritaAcaraKasBank() : ReportWindow(BeritaAcaraKasBankPrinterKey) {}

void frmCRBeritaAcaraKasBank::Cetak(const QString &hari, const QString &Tgl, const QString &jam,
                                    const QString &idTemp, const QString &view)
{
    protectedStep(QStringLiteral("cr_BeritaAcaraKasBank, run %1").arg(idTemp), [&] {
        ReportDesigner &report = newReport(QStringLiteral("cr_BeritaAcaraKasBank"));
        const Recordset bank = Koneksi::rowsOf(RowOfKind.arg(QStringLiteral("bank")) + BankOrder, {idTemp});
        QList<QPair<QString, QString>> bankTexts;
        for (const auto &[text, column] : BankTexts)
            bankTexts.append({text, bankAmount(bank, column)});

        bindCommand(report, RowOfKind.arg(QStringLiteral("kas")), {idTemp});
        setTexts(report, {{QStringLiteral("txtHari"), hari},
                          {QStringLiteral("txtTanggal"), Tgl},
                          {QStringLiteral("txtJam"), jam}});
        setTexts(report, bankTexts);
        printOrPreview(view, BeritaAcaraKasBankPrinterKey);
    });
}
