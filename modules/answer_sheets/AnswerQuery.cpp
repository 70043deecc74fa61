/*
 * Builds the SQL text and bound values that read one document's answers. The profile decides which
 * filters are added and how the rows are sorted, while the patient number, the document and, if
 * needed, the form come from the request. Request values are bound to placeholders; the profile's
 * numbers are written into the text.
 */
#include "modules/answer_sheets/AnswerQuery.h"

#include "data/QueryBuilder.h"

#include <QStringList>

AnswerQuery AnswerQuery::of(const AnswerSheetProfile &profile, const QString &noCm, const QString &emr,
                            const QString &formId)
{
    // The form's caption is renamed namaform so that caption remains the element's. The inner
    // joins drop an answer whose document, element or form row is absent.
    QueryBuilder query(QStringLiteral(
        "SELECT emrp.nocm, emrdp.emrpasienfk, emrdp.value, emrdp.emrdfk, emrd.caption, emrd.type, emrd.nourut,"
        " emrd.reportdisplay, emrd.kodeexternal AS kodeex, emrd.satuan, emr.caption AS namaform"
        " FROM emrpasiend_t emrdp"
        " INNER JOIN emrpasien_t emrp ON emrp.noemr = emrdp.emrpasienfk"
        " INNER JOIN emrd_t emrd ON emrd.id = emrdp.emrdfk"
        " INNER JOIN emr_t emr ON emr.id = emrdp.emrfk"));
    using Profile = AnswerSheetProfile;
    // The cast lets one comparison serve a boolean column as well as an integer one.
    query.where(QStringLiteral("emrdp.statusenabled::int = 1"));
    if (profile.enabledElementsOnly)
        query.where(QStringLiteral("emrd.statusenabled::int = 1"));
    query.where(QStringLiteral("emrp.nocm = ?"), {noCm}).where(QStringLiteral("emrp.norec = ?"), {emr});
    // The answer's form (emr.id) and the element's form (emrd.emrfk) can be tested separately:
    // Answer tests the first, Element the second, another setting both.
    QStringList formColumns;
    if (profile.formOf != Profile::FormOf::Element)
        formColumns << QStringLiteral("emr.id");
    if (profile.formOf != Profile::FormOf::Answer)
        formColumns << QStringLiteral("emrd.emrfk");
    for (const QString &column : formColumns) {
        if (profile.forms.isEmpty()) {
            // formId counts only when the profile lists no forms, and is bound once per tested
            // column, so twice when both are tested.
            query.where(column + QStringLiteral(" = ?"), {formId});
        } else {
            QStringList forms;
            for (const int form : profile.forms)
                forms << QString::number(form);
            // Forms 12 and 15 give "emr.id IN (12, 15)".
            query.where(QStringLiteral("%1 IN (%2)").arg(column, forms.join(QStringLiteral(", "))));
        }
    }
    if (profile.elements) {
        // BETWEEN includes both ends, so exclusions are needed only for elements inside the range.
        query.where(QStringLiteral("emrd.id BETWEEN %1 AND %2").arg(profile.elements->from).arg(profile.elements->to));
        for (const qint64 excluded : profile.elements->excluded)
            query.where(QStringLiteral("emrd.id <> %1").arg(excluded));
    }
    // Texts, whatever the hospital's column holds: "1" and "1.0" are not one flag.
    if (profile.elementFlag == Profile::ElementFlag::CaptionIsOne)
        query.where(QStringLiteral("emrd.caption::text = '1'"));
    if (profile.elementFlag == Profile::ElementFlag::SatuanIsOne)
        query.where(QStringLiteral("emrd.satuan::text = '1'"));
    if (profile.elementFlag == Profile::ElementFlag::KodeexternalIsOne)
        query.where(QStringLiteral("emrd.kodeexternal::text = '1'"));
    if (profile.elementFlag == Profile::ElementFlag::StyleIs174)
        query.where(QStringLiteral("emrd.style::text = '174'"));
    if (profile.numberedElementsOnly)
        query.where(QStringLiteral("emrd.nourut IS NOT NULL"));
    // Rows of one element keep the order they were stored in.
    query.tail(profile.order == Profile::Order::OrderNumber ? QStringLiteral("ORDER BY emrd.nourut, emrdp.emrdfk, emrdp.norec")
                                                            : QStringLiteral("ORDER BY emrdp.emrdfk, emrdp.norec"));
    return {query.text(), query.values()};
}
