/*
 * Supplies the SQL pieces that both resume reports join into their own queries; each text is built
 * on the first call and then shared.
 */
#include "modules/rekammedis/ResumeQuery.h"

const QString &ResumeQuery::visitSource()
{
    // A registration without a payer group keeps its resumes.
    static const QString source = QStringLiteral(
        " FROM resumemedis_t rm"
        " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = rm.noregistrasifk"
        " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
        " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
        " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
        " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk");
    return source;
}

const QString &ResumeQuery::ageColumn()
{
    // Needs the ps alias from visitSource(). For 267363 hours, 267363 / 8766 = 30.5, which rounds
    // up to 31.
    static const QString age = QStringLiteral(
        "round(floor(extract(epoch FROM LOCALTIMESTAMP - ps.tgllahir) / 3600)::numeric / 8766)::integer AS umur");
    return age;
}
