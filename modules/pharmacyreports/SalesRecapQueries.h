#pragma once

#include "data/QueryBuilder.h"
#include "modules/pharmacyreports/PharmacyQuery.h"

#include <QString>

// The sources of the pharmacy sales recaps, each a select with its period and optional
// filters: the prescription lines, and the lines of over-the-counter sales (a sale whose
// number begins with "OB"; its internal number is "-" for a walk-in customer and the
// medical-record number of a registered patient otherwise, so a sale without one is in
// neither kind).
namespace SalesRecapQueries {

using Filters = PharmacyQuery::Filters;

// The prescription lines of the period, a prescription without lines as one row without
// line values, narrowed to the prescriber, the dispensing room and the patient group.
// columns: the select list over sr (prescription), pp (line), pd (registration), ps
// (patient), jk (sex), pg (prescriber), ru (dispensing room), ru2 (visit room), kp
// (patient group) and pg3 (cashier).
QueryBuilder prescriptionLines(const QString &columns, const Filters &filters);
// FROM the prescriptions with their lines and each line's visit (apd), registration, patient
// and sex, the prescriber, the dispensing room (ru), the visit room (ru2) and the patient
// group, all left joins; a prescription without lines is one row.
QString prescriptionTables();
// The columns the two recaps read of a prescription line, from norec to ppn.
QString prescriptionColumns();

enum class Customer { WalkIn, Registered };

// The lines of the period's over-the-counter sales of one kind of customer, narrowed to
// the employee responsible for the sale and the sale's room. columns: the select list over
// sp (sale), spd (line), pg (responsible employee), ru (room), pg3 (cashier) and, for a
// registered patient, ps and jk.
QueryBuilder overTheCounterLines(const QString &columns, Customer customer, const Filters &filters);

// The same lines with what the detail recaps print of them: a walk-in sale only with
// lines, a registered patient's sale only when the patient is found with an address and a
// sex; each line also names its product, unit and packaging (pr, ss, jkm) and the
// patient's address (al).
QueryBuilder overTheCounterDetailLines(const QString &columns, Customer customer, const Filters &filters);
// Their columns, the registered patient's own values standing in for the walk-in's "-" and
// typed address; afterDiscount is inserted after the unit discount.
QString overTheCounterDetailColumns(Customer customer, const QString &afterDiscount = {});

} // namespace SalesRecapQueries
