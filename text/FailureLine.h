#pragma once

#include <QString>

#include <functional>

// Where the program tells of a document that failed, or of a job that went out with a
// warning: one line on standard error and one in the sink the program installs (the
// request log), because the tray program's standard error is nowhere a person looks.
// Control characters of the text (a database's message spans lines) are escaped, so
// each report stays one line.
class FailureLine {
public:
    enum class Kind { Failure, Warning };
    using Sink = std::function<void(Kind kind, const QString &line)>;

    static void write(const QString &text, Kind kind = Kind::Failure);
    static void warn(const QString &text) { write(text, Kind::Warning); }

    // The sink every later line also goes to; an empty one leaves standard error alone.
    static void installSink(Sink sink);

    // The text on one line: CR, LF and tab as \r, \n and \t, other control characters
    // as \xNN.
    static QString escaped(const QString &text);
};
