/*
 * Builds the SQL text and the bound value with which an identity-only form finds its patient. The
 * shapes written out here pass the record number as a parameter, while Header takes both parts
 * from PatientHeaderQuery.
 */
#include "modules/e-rekammedis/IdentityQuery.h"

#include "modules/answer_sheets/PatientHeaderQuery.h"

namespace {

// Any code other than 1, NULL included, falls to the ELSE branch and gives 'P'.
const QString SexLetter = QStringLiteral("CASE WHEN objectjeniskelaminfk = 1 THEN 'L' ELSE 'P' END");

} // namespace

IdentityQuery IdentityQuery::of(Shape shape, const QString &noCm)
{
    if (shape == Shape::Header) {
        const PatientHeaderQuery header = PatientHeaderQuery::of(noCm);
        return {header.text, header.values};
    }
    const QString where = QStringLiteral(" FROM pasien_m WHERE statusenabled::int = 1 AND nocm = ?");
    // The single arg call fills both %1 places, so a patient X with the letter L gets jk "L" and
    // namapasienjk "X ( L )".
    if (shape == Shape::A)
        return {QStringLiteral("SELECT nocm, namapasien, to_char(tgllahir, 'DD-MM-YYYY') AS tgllahir, %1 AS jk,"
                               " concat(namapasien, ' ( ', %1, ' )') AS namapasienjk")
                        .arg(SexLetter)
                    + where + QStringLiteral(" ORDER BY id"),
                {noCm}};
    const QString columns =
        QStringLiteral("SELECT nocm, namapasien, to_char(tgllahir, 'DD - MM - YYYY') AS tgllahir, %1 AS jk").arg(SexLetter);
    // With two enabled patients of ids 7 and 9 under one record number, B returns both in that
    // order and C returns 7 alone.
    return {columns + where + (shape == Shape::C ? QStringLiteral(" ORDER BY id LIMIT 1") : QStringLiteral(" ORDER BY id")),
            {noCm}};
}
