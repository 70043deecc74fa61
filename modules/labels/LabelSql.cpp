/*
 * Assembles SQL text that label queries join together; nothing is run here. The pieces depend on
 * each other's aliases: the line fragments introduce pp, sr and apd, and the patient and address
 * joins build on them. Arguments go into the text as SQL, not as bound values, so they must be
 * table names, aliases or expressions.
 */
#include "modules/labels/LabelSql.h"

#include "data/FirstAddress.h"
#include "text/Failure.h"

void LabelSql::requireRecordNumber(const QString &norec, const QString &what)
{
    if (norec.isEmpty())
        throw Failure(QStringLiteral("no %1 record number").arg(what), Failure::InvalidArgument);
}

QString LabelSql::medicineLines(const QString &lineTable)
{
    // patientOfVisit has to come last because it joins on apd. The inner joins drop a line whose
    // prescription, product or visit is not found.
    return QStringLiteral(" FROM %1 pp INNER JOIN strukresep_t sr ON sr.norec = pp.strukresepfk"
                          " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
                          " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk")
               .arg(lineTable)
           + patientOfVisit();
}

QString LabelSql::recipeLines(const QString &lineTable)
{
    // The visit is found through sr.pasienfk here, not through the line's own noregistrasifk as in
    // medicineLines.
    return QStringLiteral(" FROM strukresep_t sr INNER JOIN %1 pp ON sr.norec = pp.strukresepfk"
                          " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = sr.pasienfk")
               .arg(lineTable)
           + patientOfVisit();
}

QString LabelSql::medicinesWithUnit()
{
    return medicineLines(QStringLiteral("pelayananpasien_t"))
           + QStringLiteral(" INNER JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk");
}

QString LabelSql::recipesWithKind()
{
    // recipeLines leaves the product out, so pr is joined here.
    return recipeLines(QStringLiteral("pelayananpasien_t"))
           + QStringLiteral(" INNER JOIN produk_m pr ON pr.id = pp.produkfk"
                            " INNER JOIN satuanstandar_m ss ON ss.id = pp.satuanviewfk"
                            " INNER JOIN jenisracikan_m jr ON jr.id = pp.jenisobatfk");
}

QString LabelSql::byRecipeThenName()
{
    // PostgreSQL sorts NULL last in ascending order, so NULLS FIRST is needed to put lines without
    // a recipe number ahead.
    return QStringLiteral(" ORDER BY rke NULLS FIRST, namaproduk, aturanpakai");
}

QString LabelSql::patientOfVisit()
{
    return QStringLiteral(" INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
                          " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk")
           + firstAddress();
}

QString LabelSql::firstAddress()
{
    return FirstAddress::join(QStringLiteral("alm"));
}

QString LabelSql::newestQueueEntry()
{
    // LATERAL lets the subquery refer to sr, and the left join on true keeps a prescription that
    // has no entry. NULLS LAST stops an undated entry from counting as newest, and norec settles
    // equal dates.
    return QStringLiteral(
        " LEFT JOIN LATERAL (SELECT q.jenis, q.noantri FROM antrianapotik_t q WHERE q.noresep = sr.noresep"
        " ORDER BY q.tglresep DESC NULLS LAST, q.norec DESC LIMIT 1) aa ON true");
}

QString LabelSql::queueOrPrescriptionNumber()
{
    // Needs the alias aa from newestQueueEntry; kind A with number 12 gives "A-12".
    return QStringLiteral("CASE WHEN aa.noantri IS NULL THEN sr.noresep ELSE aa.jenis || '-' || aa.noantri END");
}

QString LabelSql::address()
{
    return QStringLiteral("COALESCE(alm.alamatlengkap, '-')");
}

QString LabelSql::slotMarks(const QString &line, const QString &noonMorningOtherwise,
                           const QString &nightAfternoonOtherwise)
{
    const auto mark = [&line](const char *flag, const char *name, const QString &otherwise) {
        // For line pp and flag issiang this gives CASE WHEN pp.issiang::int = 1 THEN 'Siang' ELSE
        // ... END AS siang. A NULL flag takes the ELSE value.
        return QStringLiteral("CASE WHEN %1.%2::int = 1 THEN '%3' ELSE %4 END AS %5")
            .arg(line, QLatin1String(flag), QLatin1String(name), otherwise, QString::fromLatin1(name).toLower());
    };
    return mark("issiang", "Siang", noonMorningOtherwise) + QStringLiteral(", ")
           + mark("ispagi", "Pagi", noonMorningOtherwise) + QStringLiteral(", ")
           + mark("ismalam", "Malam", nightAfternoonOtherwise) + QStringLiteral(", ")
           + mark("issore", "Sore", nightAfternoonOtherwise);
}

QString LabelSql::quantityText(const QString &quantity)
{
    // Zeros are trimmed before the cut, so they use up none of the 10 characters: 2.500 becomes
    // "2.5".
    return QStringLiteral("left(trim_scale((%1)::numeric)::text, 10)").arg(quantity);
}

QString LabelSql::recipeQuantity(const QString &line, const QString &product)
{
    // Quantity 5, dose 2 and strength 10 give 25; the cast to numeric keeps 5 / 2 from being cut
    // to 2 when both are integers.
    return QStringLiteral("(%1.qtydetailresep::numeric / NULLIF(%1.dosis, 0)) * %2.kekuatan").arg(line, product);
}
