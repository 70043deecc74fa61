/*
 * Escapes the text once, then writes that line to standard error and passes it to the sink, which
 * gets the kind as a value and not as a "warning: " prefix.
 */
#include "text/FailureLine.h"

#include <cstdio>

namespace {

FailureLine::Sink &installed()
{
    // Built on first use, so a sink can be installed or a line written even during static
    // initialisation.
    static FailureLine::Sink sink;
    return sink;
}

} // namespace

void FailureLine::write(const QString &text, Kind kind)
{
    const QString line = escaped(text);
    std::fprintf(stderr, "%s%s\n", kind == Kind::Warning ? "warning: " : "", line.toLocal8Bit().constData());
    std::fflush(stderr);
    // Calling an empty std::function would throw.
    if (installed())
        installed()(kind, line);
}

void FailureLine::installSink(Sink sink)
{
    installed() = std::move(sink);
}

QString FailureLine::escaped(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n': line += QLatin1String("\\n"); break;
        case u'\r': line += QLatin1String("\\r"); break;
        case u'\t': line += QLatin1String("\\t"); break;
        default:
            if (c.category() == QChar::Other_Control)
                line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                line += c;
        }
    }
    return line;
}
