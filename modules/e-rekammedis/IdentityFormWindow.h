#pragma once

#include "modules/e-rekammedis/IdentityForm.h"
#include "printing/shell/ReportWindow.h"

// The report window of an identity-only form: the form's fixed wording with the patient's
// identity from the patient query and the texts the form composes, printed or previewed.
class IdentityFormWindow : public ReportWindow {
protected:
    explicit IdentityFormWindow(const IdentityForm &form);

    // The print member of every form. noCm: the patient's record number; view "false" prints.
    void printForm(const QString &noCm, const QString &view);

private:
    const IdentityForm &form_;
};

// One window class per form, so that each has its own shared instance.
template <const IdentityForm &(*Form)()>
class IdentityFormOf : public IdentityFormWindow {
public:
    IdentityFormOf() : IdentityFormWindow(Form()) {}

    void Cetak(const QString &noCm, const QString &view) { printForm(noCm, view); }
};

using frmCetakTindakanFiksasi = IdentityFormOf<&IdentityForms::fiksasi>;
using frmCetakTindakanInjeksi = IdentityFormOf<&IdentityForms::injeksi>;
using frmCetakTindakanECT = IdentityFormOf<&IdentityForms::ect>;
using frmCetakSuratPernyataanPenolakan = IdentityFormOf<&IdentityForms::pernyataanPenolakan>;
using frmCetakPemberianInformasi = IdentityFormOf<&IdentityForms::pemberianInformasi>;
using frmCetakSuratBarangMilikPasien = IdentityFormOf<&IdentityForms::barangMilikPasien>;
using frmCetakTindakanAnastesiUmum = IdentityFormOf<&IdentityForms::anastesiUmum>;
using frmCetakKebutuhanRencanaPulang = IdentityFormOf<&IdentityForms::kebutuhanRencanaPulang>;
using frmCetakTindakanInfus = IdentityFormOf<&IdentityForms::infus>;
using frmCetakTindakanKateter = IdentityFormOf<&IdentityForms::kateter>;
