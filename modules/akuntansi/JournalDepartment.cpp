/*
 * Narrows a journal query by department; an empty id returns before it is parsed and adds no
 * condition, while text that is not a number throws before the query is touched.
 */
#include "modules/akuntansi/JournalDepartment.h"

#include "text/Failure.h"
#include "text/NumberText.h"

namespace JournalDepartment {

void filter(QueryBuilder &query, const QString &column, const QString &idDepartemen)
{
    if (idDepartemen.isEmpty())
        return;
    const std::optional<double> number = NumberOfText(idDepartemen);
    if (!number)
        throw Failure(QStringLiteral("Type mismatch: the department \"%1\" is not a number").arg(idDepartemen),
                      Failure::TypeMismatch);
    if (*number == 18)
        query.where(column + QStringLiteral(" <> 16"));
    else
        query.where(column + QStringLiteral(" = ?"), {idDepartemen});
}

} // namespace JournalDepartment
