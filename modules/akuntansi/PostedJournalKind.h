#pragma once

#include <QString>

#include <optional>

// The kind of journal an internal journal number names, read from its 5th and
// 6th characters and its last five (exact case): the detail report reads its
// source rows and takes its title by it.
namespace PostedJournalKind {

enum class Source { DailyRevenue, NonCashRevenue, CashReceipts, TradePayables };

struct Kind {
    Source source;
    QString title;
};

// None for a number that matches no kind, a number shorter than eleven
// characters included (its kind and its sequence would overlap).
std::optional<Kind> of(const QString &noJurnal);

} // namespace PostedJournalKind
