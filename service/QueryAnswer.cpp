#include "service/QueryAnswer.h"

#include "text/EncodeAnswer.h"
#include "text/JNode.h"

QByteArray QueryAnswer(const QString &QueryText)
{
    if (QueryText.isEmpty())
        return {};
    JNode answer;
    answer.setValue(QStringLiteral("Status"), QueryText == QLatin1String("cetak") ? QStringLiteral("Sukses Dicetak")
                                                                                   : QStringLiteral("Error"));
    return EncodeAnswer(answer);
}
