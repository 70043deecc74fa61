/*
 * Describes the HIV assessment sheet as a profile built once and gives it a window: the
 * constructor hands the shared profile to AnswerSheetWindow, and Cetak passes the request's values
 * straight on to printSheet.
 */
#include "modules/e-rekammedis/frmCetakEmrHiv.h"

const AnswerSheetProfile &frmCetakEmrHiv::sheet()
{
    static const AnswerSheetProfile profile = [] {
        AnswerSheetProfile p;
        p.window = QStringLiteral("frmCetakEmrHiv");
        p.definition = QStringLiteral("crEmrHiv");
        p.title = QStringLiteral("ASESMEN PASIEN HIV");
        p.loadKey = QStringLiteral("EMR-SuratPernyataanPenolakan");
        p.printKey = QStringLiteral("EMR-SuratPernyataanPenolakan");
        p.forms = {127};
        p.elements = AnswerSheetProfile::ElementRange{3164, 102504, {}};
        // The conclusion of the assessment stands in its own place on the sheet.
        p.specialElements = {{4265, QStringLiteral("writeInto"), QStringLiteral("Text83"), AnswerSheetProfile::KeyColumn::Emrdfk, {}, {}}};
        // Text83 is also the target of element 4265 above, so a renamed object has to change in
        // both places.
        p.fixedObjects = {{QStringLiteral("Text83"), QStringLiteral("Kesimpulan")}};
        return p;
    }();
    return profile;
}

frmCetakEmrHiv::frmCetakEmrHiv() : AnswerSheetWindow(sheet()) {}

void frmCetakEmrHiv::Cetak(const QString &noCm, const QString &emr, const QString &view)
{
    printSheet(noCm, emr, view);
}
