#pragma once

#include "modules/Piutang/ReceivableWindow.h"

// The letter that bills a guarantor for one patient's registration: the patient, the
// company and the guarantor's part of the bill in figures and words.
class frmCRLaporanTagihanSuratPasien : public ReceivableWindow {
    Q_OBJECT
public:
    frmCRLaporanTagihanSuratPasien();

    void CetakLaporanTagihanPenjaminSurat(const QString &idKasir, const QString &Noregistrasi, const QString &view);
};
