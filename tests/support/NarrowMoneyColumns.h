#pragma once

#include <QSet>
#include <QString>

// The definitions whose money columns do not yet hold fifteen digits at the size texts shrink
// to (the largest total a hospital's lists reach, "9.999.999.999.999,99" at 6.5 pt): laid out
// for the ten-digit amounts of a line at their own size, with no room beside them that a
// neighbour could give without its own values taking more lines or rows than their checks
// allow. Their amounts still print whole (they stand past their box rather than break or be
// cut), but twelve digits and more come closer than a millimetre to the figure beside them.
// Each is widened when its columns are laid out again; the definition check and the stretched
// demo check hold every other definition to it.
inline const QSet<QString> NarrowMoneyColumns = {
    QStringLiteral("cr_DaftarPengeluaranBarang"),
    QStringLiteral("cr_LaporanPersediaan"),
    QStringLiteral("crDetailPemkaianVaksin"),
    QStringLiteral("crDetailReturObatAlkes"),
    QStringLiteral("crLaporanPasienPulang2"),
    QStringLiteral("crLaporanTagihanPenjamin"),
    QStringLiteral("crPenerimaanKasir1"),
    QStringLiteral("crPenerimaanKasir2"),
    QStringLiteral("crPenerimaanPertransaksiDetail"),
    QStringLiteral("crPenjualanHarianFarmasi"),
    QStringLiteral("crRincianBiayaPelayanan_kelasdijamin"),
};
