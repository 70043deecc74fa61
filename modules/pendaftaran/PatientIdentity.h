#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Recordset;
class ReportDesigner;

// What the patient identity sheet and the inpatient admission sheet share: the query of
// one patient with the names of its particulars, address, responsible person and
// referring doctor (one row at most, bound to the medical-record number), the texts
// made of the caller's values, and their three subreports, fed by one command.
class PatientIdentity {
public:
    // The query of the patient with that medical-record number.
    static const QString &query();

    // The caller's age text, "0" when empty.
    static QString ageText(const QString &umur);
    // The responsible person of the patient query's rows; "-" when there is no row or no
    // responsible person.
    static QString responsiblePersonText(const Recordset &patient);

    // The names of the three subreports, in the order they are fed.
    static const QStringList &subreports();
    static void suppressSubreports(ReportDesigner &report, bool suppressed);
    // Gives one command with the patient query to every subreport in turn.
    static void bindSubreports(ReportDesigner &report, const QVariantList &values);
};
