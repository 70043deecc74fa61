#pragma once

#include <QHash>
#include <QString>

// Paper cut to a document's own size (a label, a card, a ticket, a slip, a receipt's half
// sheet) does not grow: every page of such a definition follows the fixed-stock rule
// (`PageSetup::fixedStock`), but for the definitions this table names, each with the reason.
// Standard sheets (A4, folio, letter) are the lists' and forms' paper, whose sections go on
// over as many pages as they need under the page rules of lists.
namespace FixedStock {

// Definition name → why its custom paper does not follow the rule.
const QHash<QString, QString> &exceptions();

inline bool excepted(const QString &definition)
{
    return exceptions().contains(definition);
}

} // namespace FixedStock
