#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// A request's header pairs keyed by the upper-case header name: each pair is the name
// as sent (trailing blanks and TABs removed) and, when the line had a ":", the value
// (leading blanks and TABs removed).
using HeaderCollection = QMap<QString, QStringList>;

// What the listener hands its host for a request the host must answer, and what the
// host fills in for the answer.
struct DynamicRequestArgs {
    QString Method;
    QString URI;
    QString Params;
    HeaderCollection ReqHeaders;
    double RespStatus = 0;
    QString RespStatusText;
    QString RespMIME;
    QString RespExtraHeaders;
    QByteArray RespBody;
    qint16 index = 0;
};
