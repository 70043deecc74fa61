#pragma once

#include "modules/e-rekammedis/IdentityQuery.h"

#include <QList>
#include <QString>

// One identity-only form: its report, printer keys and patient query, and the texts it
// composes, in the order it sets them.
struct IdentityForm {
    enum class Text {
        PrintedAtJam,      // txtTglCetak: "dd MMMM yyyy Jam HH:mm"
        PrintedAtJamColon, // txtTglCetak: "dd MMMM yyyy Jam : HH:mm"
        AgeFirst,          // txtUmur: age " / " birth date
        NameAndRecord,     // txtNamaNoRM
        BirthDateAndAge,   // txtTglLahirUmur: birth date "   /  " age
        Address,           // txtAlamat
        PrintedDate,       // txtTanggalCetak
        PrintedTime,       // txtJamCetak
    };

    QString window;
    QString designer;
    QString loadKey;
    QString printKey;
    IdentityQuery::Shape shape = IdentityQuery::Shape::A;
    // The texts read the query's first row, read before anything is bound.
    bool readsFirstRow = false;
    // Binds the name with the sex letter besides the four patient fields.
    bool bindsNameWithSex = false;
    QList<Text> texts;
};

// The ten forms of the medical-record endpoint.
namespace IdentityForms {

const IdentityForm &fiksasi();
const IdentityForm &injeksi();
const IdentityForm &ect();
const IdentityForm &pernyataanPenolakan();
const IdentityForm &pemberianInformasi();
const IdentityForm &barangMilikPasien();
const IdentityForm &anastesiUmum();
const IdentityForm &kebutuhanRencanaPulang();
const IdentityForm &infus();
const IdentityForm &kateter();

} // namespace IdentityForms
