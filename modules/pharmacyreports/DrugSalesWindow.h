#pragma once

#include "modules/pharmacyreports/PharmacyReportWindow.h"

// Which products a drug sales window takes, by the product's detail type: consumables are
// the types 1518 and 1519, every other product (one without a detail type too) is a drug.
enum class DrugSalesProducts {
    AllButConsumables,
    Consumables,
};

// What the pharmacy sold in a period, item by item (Cetak, on crPenjualanObatDetail) or
// one line per product, price, discount and fee over every room (cetakRekap, on
// crPenjualanObatRekap): dispensed prescription lines and over-the-counter sale lines.
// The two windows differ only in their products.
template <DrugSalesProducts Products>
class DrugSalesWindow : public PharmacyReportWindow {
public:
    DrugSalesWindow();

    // idKelompokPasien narrows the prescriptions only; idPegawai is the prescriber of a
    // prescription and the employee responsible for a sale.
    void Cetak(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir, const QString &idRuangan,
               const QString &idKelompokPasien, const QString &idPegawai, const QString &view);
    void cetakRekap(const QString &namaPrinted, const QString &tglAwal, const QString &tglAkhir,
                    const QString &idRuangan, const QString &idKelompokPasien, const QString &idPegawai,
                    const QString &view);
};

extern template class DrugSalesWindow<DrugSalesProducts::AllButConsumables>;
extern template class DrugSalesWindow<DrugSalesProducts::Consumables>;

using frmPenjualanObatDetail = DrugSalesWindow<DrugSalesProducts::AllButConsumables>;
using frmPenjualanObatBhp = DrugSalesWindow<DrugSalesProducts::Consumables>;
