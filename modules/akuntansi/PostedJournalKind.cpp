/*
 * Finds the source and title of a posted journal by matching two pieces of its number against a
 * table; a number that fits no rule gives nullopt.
 */
#include "modules/akuntansi/PostedJournalKind.h"

#include <QStringList>

namespace PostedJournalKind {

namespace {

struct Rule {
    QString kind;
    QStringList sequences;
    Source source;
    QString title;
};

const Rule Rules[] = {
    {QStringLiteral("PN"),
     {QStringLiteral("00001"), QStringLiteral("00002")},
     Source::DailyRevenue,
     QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN")},
    {QStringLiteral("PN"),
     {QStringLiteral("00003"), QStringLiteral("00004")},
     Source::NonCashRevenue,
     QStringLiteral("RINCIAN JURNAL PENDAPATAN NON TUNAI")},
    {QStringLiteral("KS"),
     {QStringLiteral("00001")},
     Source::CashReceipts,
     QStringLiteral("RINCIAN JURNAL PENERIMAAN KAS")},
    {QStringLiteral("RS"),
     {QStringLiteral("00001")},
     Source::TradePayables,
     QStringLiteral("RINCIAN JURNAL HUTANG DAGANG")},
};

} // namespace

std::optional<Kind> of(const QString &noJurnal)
{
    // Eleven characters is the least that keeps the two pieces apart: four skipped, two of kind,
    // five of sequence.
    if (noJurnal.size() < 11)
        return std::nullopt;
    // XXXXPN00003 splits into PN and 00003 and so finds NonCashRevenue; characters between the
    // pieces of a longer number are ignored.
    const QString kind = noJurnal.mid(4, 2);
    const QString sequence = noJurnal.right(5);
    for (const Rule &rule : Rules)
        if (kind == rule.kind && rule.sequences.contains(sequence))
            return Kind{rule.source, rule.title};
    return std::nullopt;
}

} // namespace PostedJournalKind
