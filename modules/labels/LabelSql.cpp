#include "modules/labels/LabelSql.h"

QString LabelSql::patientOfVisit()
{
    return QStringLiteral(
        " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
        " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
        " LEFT JOIN LATERAL (SELECT a.alamatlengkap FROM alamat_m a WHERE a.nocmfk = ps.id"
        " ORDER BY a.id LIMIT 1) alm ON true");
}

QString LabelSql::newestQueueEntry()
{
    return QStringLiteral(
        " LEFT JOIN LATERAL (SELECT q.jenis, q.noantri FROM antrianapotik_t q WHERE q.noresep = sr.noresep"
        " ORDER BY q.tglresep DESC NULLS LAST, q.norec DESC LIMIT 1) aa ON true");
}

QString LabelSql::queueOrPrescriptionNumber()
{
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
    return QStringLiteral("left(trim_scale((%1)::numeric)::text, 10)").arg(quantity);
}

QString LabelSql::recipeQuantity(const QString &line, const QString &product)
{
    return QStringLiteral("(%1.qtydetailresep::numeric / NULLIF(%1.dosis, 0)) * %2.kekuatan").arg(line, product);
}
