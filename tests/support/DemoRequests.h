#pragma once

#include <QDate>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

#include <utility>

// The requests of scripts/demo-documents, which scripts/documents writes from the demo
// requests of the key tables' rows: every document the demo prints.
namespace DemoRequests {

struct Request {
    QString endpoint, query;
};

inline int yearsOld(const QDate &birth, const QDate &today)
{
    return today.year() - birth.year() - (std::pair(today.month(), today.day()) < std::pair(birth.month(), birth.day()));
}

// Each request's endpoint and its query as written, with its placeholders ("{T}", "{today}").
inline QList<Request> written()
{
    QFile file(QStringLiteral(TOLVANE_SOURCE_DIR "/scripts/demo-documents"));
    QList<Request> requests;
    if (!file.open(QIODevice::ReadOnly))
        return requests;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        requests.append({line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1)});
    }
    return requests;
}

// A query with its placeholders filled for today: the demo's rows are dated yesterday and today.
inline QString forToday(QString query)
{
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("{T}"), today.toString(QStringLiteral("yyMMdd"))},
        {QStringLiteral("{Y}"), yesterday.toString(QStringLiteral("yyMMdd"))},
        {QStringLiteral("{TM}"), today.toString(QStringLiteral("yyMM"))},
        {QStringLiteral("{today}"), today.toString(Qt::ISODate)},
        {QStringLiteral("{yesterday}"), yesterday.toString(Qt::ISODate)},
        {QStringLiteral("{age_ahmad}"), QString::number(yearsOld(QDate(1968, 4, 17), today)) + QStringLiteral("+thn")},
        {QStringLiteral("{age_rizky}"), QString::number(yearsOld(QDate(2016, 7, 21), today)) + QStringLiteral("+thn")},
    };
    for (const auto &[placeholder, value] : values)
        query.replace(placeholder, value);
    return query;
}

} // namespace DemoRequests
