#include "modules/answer_sheets/AnswerQuery.h"

#include "data/QueryBuilder.h"

#include <QStringList>

AnswerQuery AnswerQuery::of(const AnswerSheetProfile &profile, const QString &noCm, const QString &emr,
                            const QString &formId)
{
    QueryBuilder query(QStringLiteral(
        "SELECT emrp.nocm, emrdp.emrpasienfk, emrdp.value, emrdp.emrdfk, emrd.caption, emrd.type, emrd.nourut,"
        " emrd.reportdisplay, emrd.kodeexternal AS kodeex, emrd.satuan, emr.caption AS namaform"
        " FROM emrpasiend_t emrdp"
        " INNER JOIN emrpasien_t emrp ON emrp.noemr = emrdp.emrpasienfk"
        " INNER JOIN emrd_t emrd ON emrd.id = emrdp.emrdfk"
        " INNER JOIN emr_t emr ON emr.id = emrdp.emrfk"));
    query.where(QStringLiteral("emrdp.statusenabled::int = 1"))
        .where(QStringLiteral("emrd.statusenabled::int = 1"))
        .where(QStringLiteral("emrp.nocm = ?"), {noCm})
        .where(QStringLiteral("emrp.norec = ?"), {emr});
    if (profile.forms.isEmpty()) {
        query.where(QStringLiteral("emr.id = ?"), {formId});
    } else {
        QStringList forms;
        for (const int form : profile.forms)
            forms << QString::number(form);
        query.where(QStringLiteral("emr.id IN (%1)").arg(forms.join(QStringLiteral(", "))));
    }
    if (profile.elements) {
        query.where(QStringLiteral("emrd.id BETWEEN %1 AND %2").arg(profile.elements->from).arg(profile.elements->to));
        for (const qint64 excluded : profile.elements->excluded)
            query.where(QStringLiteral("emrd.id <> %1").arg(excluded));
    }
    // Rows of one element keep the order they were stored in.
    query.tail(QStringLiteral("ORDER BY emrdp.emrdfk, emrdp.norec"));
    return {query.text(), query.values()};
}
