#pragma once

#include <QString>

class ReportDesigner;

// The fields of crPenjualanHarianFarmasi, each named after what it shows, and the column a
// member binds to each. The defaults are the columns most members bind; a member names
// only where it differs, and an empty column leaves its field unbound. The grand totals
// (quantity, subtotal, discount total, fee) add up the columns their fields show, so they
// always add up as printed.
struct SalesRecapFields {
    QString date = QStringLiteral("tglresep");
    QString documentNumber = QStringLiteral("noresep");
    QString visitRoom = QStringLiteral("namaruangan");
    QString patientGroup = QStringLiteral("kelompokpasien");
    QString registrationNumber = QStringLiteral("noregistrasi");
    QString patientName = QStringLiteral("namapasien");
    QString sex = QStringLiteral("jeniskelamin");
    QString employee = QStringLiteral("namalengkap");
    QString quantity = QStringLiteral("jumlah");
    QString subtotal = QStringLiteral("subtotal");
    QString discountTotal = QStringLiteral("diskontotal");
    QString fee = QStringLiteral("jasa");
    QString tax = QStringLiteral("ppn");
    QString secondQuantity = QStringLiteral("jumlah");
    QString secondAmount = QStringLiteral("subtotal");
    QString secondDiscount = QStringLiteral("diskontotal");
    QString secondFee = QStringLiteral("jasa");
    QString secondTax = QStringLiteral("ppn");
    QString paidStatus = QStringLiteral("statuspaid");
    QString cashier = QStringLiteral("namakasir");
    QString lineGroup = QStringLiteral("rke");
    QString pharmacyRoom = QStringLiteral("ruanganapotik");
    QString recordKey = QStringLiteral("norec");

    void bind(ReportDesigner &report) const;
};
