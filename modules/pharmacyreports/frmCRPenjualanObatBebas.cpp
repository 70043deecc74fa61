/*
 * Lists over-the-counter sale lines in detail, walk-in and registered customers together. For each
 * kind of customer Cetak builds a select, narrows it by the staff selector and adds it to a union,
 * which is then sorted and handed to a new report for headings and output.
 */
#include "modules/pharmacyreports/frmCRPenjualanObatBebas.h"

#include "data/UnionQuery.h"
#include "modules/pharmacyreports/SalesRecapQueries.h"
#include "modules/pharmacyreports/StaffSaleSelector.h"

using SalesRecapQueries::Customer;

frmCRPenjualanObatBebas::frmCRPenjualanObatBebas()
    : PharmacyReportWindow(QStringLiteral("LaporanPenerimaan"), QStringLiteral("LaporanPenjualanHarianFarmasi"))
{
}

void frmCRPenjualanObatBebas::Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                                    const QString &idRuangan, const QString &, const QString &idPegawai,
                                    const QString &karyawan, const QString &view)
{
    const SalesRecapQueries::Filters filters{tglAwal, tglAkhir, idRuangan, {}, idPegawai};
    UnionQuery query;
    for (const Customer customer : {Customer::WalkIn, Customer::Registered}) {
        QueryBuilder select = SalesRecapQueries::overTheCounterDetailLines(
            SalesRecapQueries::overTheCounterDetailColumns(
                customer, QStringLiteral(", (spd.qtyproduk * spd.hargadiscount)::text AS diskontotal")),
            customer, filters);
        // The condition goes on each select because sp cannot be reached from outside the union.
        // Text other than Staff is not searched for as given: StaffClinic is bound in its place.
        if (!karyawan.isEmpty())
            select.where(QStringLiteral("sp.namakurirpengirim = ?"),
                         {karyawan == StaffSaleSelector::Staff ? StaffSaleSelector::Staff
                                                               : StaffSaleSelector::StaffClinic});
        query.add(select);
    }
    query.tail(QStringLiteral("ORDER BY tglresep, noresep, norec, idproduk, resepke"));

    ReportDesigner &report =
        newPharmacyReport(QStringLiteral("crDetailPengeluaranObatBebas2"), query.text(), query.values());
    if (const QString title = StaffSaleSelector::title(karyawan); !title.isEmpty())
        setTitle(report, title);
    setHeadingTexts(report, namaPrinted, tglAwal, tglAkhir);
    // This definition has a further text for the printing user, filled with the same name as the
    // headings.
    setTexts(report, {{QStringLiteral("txtPrintedBy2"), namaPrinted}});
    bindFields(report, {QStringLiteral("subtotal")});
    output(view);
}
