#pragma once

#include <QString>
#include <QVariantList>

class QueryBuilder;

// Which payer classes (the registration's kelompokpasien_m id) a fee-for-service report
// covers: "" all, "153" the classes 1, 5 and 3, any other value that one class.
class PayerClassSelection {
public:
    explicit PayerClassSelection(QString kpid) : kpid_(std::move(kpid)) {}

    // Adds the condition on column, the value bound.
    void filter(QueryBuilder &query, const QString &column) const;
    // prefix and "ALL", "Non BPJS" or the one class's name; a class that is not in
    // kelompokpasien_m raises a Failure.
    QString text(const QString &prefix) const;

private:
    QString kpid_;
};
