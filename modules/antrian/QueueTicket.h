#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// What a registration queue ticket says, line by line, before it goes to the ticket
// printer. Indentation is in the texts' own leading blanks: the ticket printer draws
// each line at the left edge and measures nothing.
class QueueTicket {
public:
    struct Line {
        int pointSize;
        // None leaves the printer's bold as the previous document left it.
        std::optional<bool> bold;
        QString text;
        friend bool operator==(const Line &, const Line &) = default;
    };

    // The hospital's name (empty: the name the tickets printed before the installation
    // named its hospital); street address; city, province and postcode; telephone and fax.
    struct Address {
        QString name, street, city, telephone;
    };

    // "A-007": the kind, "-", the queue number with leading zeros up to three digits.
    static QString numberText(const QString &jenis, const QString &noantrian);
    // The walk-in kind's name; empty for an unknown kind (the letter compared exactly).
    static QString kindName(const QString &jenis);
    // "Tanggal :2026 03 05 14:07", the hour and minute joined by timeSeparator.
    static QString dateLine(const QDateTime &printedAt, QChar timeSeparator);

    QueueTicket(Address address, QString number, qint16 waiting);

    QList<Line> walkIn(const QString &kind, const QString &date) const;
    QList<Line> online(const QString &reservation, const QString &date) const;

private:
    QList<Line> head(const QString &nameLine, std::optional<bool> nameBold) const;
    QString hospitalName() const;
    QString waitingLine() const;

    Address address_;
    QString number_;
    qint16 waiting_;
};
