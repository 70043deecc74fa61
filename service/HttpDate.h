#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

// HTTP dates (RFC 7231 IMF-fixdate, always GMT). A "local" date and time is read in
// the given zone, the workstation's own unless a caller names another; its zone and
// offset fields are ignored.

// The local date and time as Coordinated Universal Time.
QDateTime UTCDateTime(const QDateTime &local, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The local date and time as an HTTP date: "Sun, 07 Jan 2024 07:00:00 GMT".
QString UTCString(const QDateTime &local, const QTimeZone &zone = QTimeZone::systemTimeZone());

// The moment secondsSinceEpoch as an HTTP date, made from its numbers alone: English names
// whatever the workstation's language, and no calendar or locale looked up.
QByteArray HttpDateText(qint64 secondsSinceEpoch);

// The current time as an HTTP date, read from the clock in UTC so that no zone needs
// looking up; the text is made once per second.
QByteArray UTCNowString();

// An HTTP date read back (day, month, year and time from its sixth character on); the
// current time in UTC when the text is not one.
QDateTime UTCParseString(const QString &httpDate);
