/*
 * Describes ten printed forms that carry a patient's identity, as constant IdentityForm objects
 * built on first use. The helper form() sets the names, keys and query shape; an accessor adds
 * flags and texts only where its form differs, and otherwise stores the helper's result directly.
 * Nothing is queried or printed here.
 */
#include "modules/e-rekammedis/IdentityForm.h"

namespace IdentityForms {

namespace {

using Shape = IdentityQuery::Shape;
using Text = IdentityForm::Text;

IdentityForm form(const char *window, const char *designer, const char *key, Shape shape)
{
    IdentityForm form;
    form.window = QString::fromLatin1(window);
    form.designer = QString::fromLatin1(designer);
    form.loadKey = QString::fromLatin1(key);
    // Copies the load key, so a form that prints under another key overrides printKey afterwards,
    // as fiksasi does.
    form.printKey = form.loadKey;
    form.shape = shape;
    return form;
}

} // namespace

const IdentityForm &fiksasi()
{
    static const IdentityForm f = [] {
        // This f is the lambda's own object and hides the static of the same name, which is still
        // being initialised and must not be used here.
        IdentityForm f = form("frmCetakTindakanFiksasi", "crERMTindakanFiksasi", "EMR-TidakanFiksasi", Shape::A);
        // The fixation form prints where the general-anaesthesia form does.
        f.printKey = QStringLiteral("EMR-TidakanAnastesiUmum");
        f.texts = {Text::PrintedAtJam};
        return f;
    }();
    return f;
}

const IdentityForm &injeksi()
{
    static const IdentityForm f = [] {
        IdentityForm f = form("frmCetakTindakanInjeksi", "crERMTindakanInjeksi", "EMR-TidakanInjeksi", Shape::A);
        f.texts = {Text::PrintedAtJam};
        return f;
    }();
    return f;
}

const IdentityForm &ect()
{
    static const IdentityForm f = [] {
        IdentityForm f = form("frmCetakTindakanECT", "crERMTindakanECT", "EMR-TidakanECT", Shape::A);
        f.readsFirstRow = true;
        f.bindsNameWithSex = true;
        // Differs from anastesiUmum only in the names and key and in the added print time.
        f.texts = {Text::AgeFirst, Text::PrintedAtJam};
        return f;
    }();
    return f;
}

const IdentityForm &pernyataanPenolakan()
{
    static const IdentityForm f = [] {
        IdentityForm f = form("frmCetakSuratPernyataanPenolakan", "crSuratPernyataanPenolakan",
                              "EMR-SuratPernyataanPenolakan", Shape::Header);
        f.readsFirstRow = true;
        // Uses the colon variant of the print time, not the PrintedAtJam of the treatment forms.
        f.texts = {Text::NameAndRecord, Text::BirthDateAndAge, Text::Address, Text::PrintedAtJamColon};
        return f;
    }();
    return f;
}

const IdentityForm &pemberianInformasi()
{
    // No flags or texts are set, so those members keep the defaults of IdentityForm.
    static const IdentityForm f =
        form("frmCetakPemberianInformasi", "crSuratPemberianInformasi", "EMR-PemberianInformasi", Shape::B);
    return f;
}

const IdentityForm &barangMilikPasien()
{
    static const IdentityForm f = [] {
        IdentityForm f = form("frmCetakSuratBarangMilikPasien", "crSuratBarangMilikPasien",
                              "EMR-SuratBarangMilikPasien", Shape::C);
        // Date and time are two separate texts here, where fiksasi and injeksi use one.
        f.texts = {Text::PrintedDate, Text::PrintedTime};
        return f;
    }();
    return f;
}

const IdentityForm &anastesiUmum()
{
    static const IdentityForm f = [] {
        IdentityForm f =
            form("frmCetakTindakanAnastesiUmum", "crERMTindakanAnastersiUmum", "EMR-TidakanAnastesiUmum", Shape::A);
        f.readsFirstRow = true;
        f.bindsNameWithSex = true;
        // Lists the age alone; unlike ect, no print time is requested.
        f.texts = {Text::AgeFirst};
        return f;
    }();
    return f;
}

const IdentityForm &kebutuhanRencanaPulang()
{
    static const IdentityForm f = form("frmCetakKebutuhanRencanaPulang", "crSuratKebutuhanRencanaPulang",
                                       "EMR-KebutuhanRencanaPulang", Shape::C);
    return f;
}

const IdentityForm &infus()
{
    static const IdentityForm f = form("frmCetakTindakanInfus", "crERMTindakanInfus", "EMR-TidakanInfus", Shape::A);
    return f;
}

const IdentityForm &kateter()
{
    // Same shape as infus; only the names and the key differ.
    static const IdentityForm f =
        form("frmCetakTindakanKateter", "crERMTindakanKateter", "EMR-TidakanKateter", Shape::A);
    return f;
}

} // namespace IdentityForms
