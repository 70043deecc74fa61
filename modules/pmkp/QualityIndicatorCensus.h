#pragma once

#include "data/QueryBuilder.h"

#include <QDate>

#include <optional>

// The quality-indicator census of one month: per indicator name and label ("NUM", "DENUM"
// or another the values carry), the recorded values summed per day of the month in the
// columns "1" to "31". Every indicator has a "DENUM" and a "NUM" row, of zeros without
// values. Recorded values equal in indicator name, label, day and amount count once.
namespace QualityIndicatorCensus {

// The month a tanggal names: "yyyy-MM" as the web application sends it, or a date; none
// for "" or a text that is no month.
std::optional<QDate> monthOf(const QString &tanggal);

// With a tanggal, only the active indicators' values whose tglnilai lies in its month
// (a tanggal that is no month raises a Failure); without, every value. The department and
// room narrow the values whenever given; a department also keeps the zero rows to its
// active indicators.
QueryBuilder query(const QString &tanggal, const QString &strIdDept, const QString &strIdRuangan);

} // namespace QualityIndicatorCensus
