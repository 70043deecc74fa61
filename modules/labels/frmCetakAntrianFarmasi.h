#pragma once

#include "printing/shell/GuardedReportWindow.h"

// The pharmacy queue ticket of a prescription (Cr_cetakBuktiAntrianFarmasi): the queue
// number and the patient's registration. The preview starts on the printer last printed
// to from a preview of this window or of the registration documents, and its Cetak
// remembers the one it printed on; view exactly "false" prints on "AntrianFarmasi" and
// leaves that printer as it was.
class frmCetakAntrianFarmasi : public GuardedReportWindow {
    Q_OBJECT
public:
    // strNorec arrives with each "/" of the prescription number turned into "\" by the
    // service. A prescription without a queue row, or a registration that is not found,
    // prints and shows nothing.
    void cetakBuktiAntrianFarmasi(const QString &strNorec, const QString &strNoregis, const QString &view);

protected:
    QString loadPrinterName() const override;
    void cmdCetak_Click() override;
};
