#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The decoded form of a query: "+" is a blank and every "%" with one or two hexadecimal
// digits is one byte. The bytes are read as UTF-8; a byte that is not part of a valid
// UTF-8 sequence stands for its Windows-1252 character, as browsers of the hospital's
// older pages send them. A "%" without a hexadecimal digit after it raises a Failure.
// The characters of the query itself stand for one byte each.
QString URLDecode(QStringView URLEncoded);

// A character of a decoded query that splits it into pieces, and the span of the
// encoded query it comes from ("&" or "%26" for "&").
struct URLSeparator {
    char16_t character;
    qsizetype from;
    qsizetype to;
};

// Every "&" and "=" of URLDecode(URLEncoded), in order, found without decoding the rest;
// raises a Failure where URLDecode would. Each is one byte that no UTF-8 sequence holds,
// so the spans between them, decoded one by one, are the pieces of the whole decoded
// text split at them.
QList<URLSeparator> URLSeparators(QStringView URLEncoded);
