/*
 * Keeps the table empty, so excepted() is false for every definition.
 */
#include "printing/engine/FixedStock.h"

const QHash<QString, QString> &FixedStock::exceptions()
{
    static const QHash<QString, QString> table{};
    return table;
}
