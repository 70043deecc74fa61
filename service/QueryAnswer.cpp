#include "service/QueryAnswer.h"

#include "data/StatusAnswer.h"
#include "text/EncodeAnswer.h"

QByteArray QueryAnswer(const RequestQuery &query)
{
    if (query.isEmpty())
        return {};
    // The web application asks this again and again; its two answers are encoded once.
    static const QByteArray printable = EncodeAnswer(StatusAnswer(QStringLiteral("Sukses Dicetak")));
    static const QByteArray notPrintable = EncodeAnswer(StatusAnswer(QStringLiteral("Error")));
    return query.decoded() == QLatin1String("cetak") ? printable : notPrintable;
}
