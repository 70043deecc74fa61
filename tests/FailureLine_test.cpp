/*
 * Checks how failures are reported as single lines. Control characters are escaped so that a text
 * of several lines stays one line, and protectedStep turns an exception into a line for the
 * installed sink and a false result, so the caller goes on.
 */
#include "text/FailureLine.h"
#include "text/Failure.h"
#include "text/Protected.h"

#include <QList>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

TEST(FailureLine, EveryTextIsOneLineWithItsControlCharactersEscaped)
{
    // The C1 control U+0085 is escaped as well, while letters beyond ASCII stay. A backslash is
    // not doubled, so an escaped line cannot always be turned back into its text.
    const struct {
        QString text;
        QString line;
    } cases[] = {
        {QStringLiteral("FATAL:  password authentication failed\n(QPSQL: Unable to connect)\r\n"),
         QStringLiteral("FATAL:  password authentication failed\\n(QPSQL: Unable to connect)\\r\\n")},
        {QStringLiteral("kolom\tnilai"), QStringLiteral("kolom\\tnilai")},
        {QString::fromUtf8("bel\x07 esc\x1b del\x7f c1\xc2\x85"), QStringLiteral("bel\\x07 esc\\x1b del\\x7f c1\\x85")},
        {QString::fromUtf8("SITI AMINAH ŁUKASIEWICZ… \\printvb\\kasir"),
         QString::fromUtf8("SITI AMINAH ŁUKASIEWICZ… \\printvb\\kasir")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(FailureLine::escaped(c.text), c.line);
    }
}

TEST(FailureLine, AFailedStepGoesToTheSinkAsOneLineOfWhatWasDoneAndWhy)
{
    QList<std::pair<FailureLine::Kind, QString>> lines;
    FailureLine::installSink([&](FailureLine::Kind kind, const QString &line) { lines.append({kind, line}); });
    // The sink refers to the local list, so the guard, destroyed first, removes it before the list
    // goes.
    const auto noSink = qScopeGuard([] { FailureLine::installSink({}); });

    EXPECT_TRUE(protectedStep(QStringLiteral("Kasir: cetak-kwitansi"), [] {}));
    EXPECT_FALSE(protectedStep(QStringLiteral("Kasir: cetak-kwitansi"),
                               [] { throw Failure(QStringLiteral("ERROR:  relation \"x\" does not exist\nLINE 1")); }));
    // A thrown int carries no message, so the line says only "failed". The successful step above
    // writes no line at all.
    EXPECT_FALSE(protectedStep(QStringLiteral("Kasir: cetak-kwitansi"), [] { throw 13; }));
    FailureLine::warn(QStringLiteral("printer key Kwitansi: crKwitansi: the printer \"P\" is stopped"));

    const QList<std::pair<FailureLine::Kind, QString>> expected = {
        {FailureLine::Kind::Failure,
         QStringLiteral("Kasir: cetak-kwitansi: ERROR:  relation \"x\" does not exist\\nLINE 1")},
        {FailureLine::Kind::Failure, QStringLiteral("Kasir: cetak-kwitansi: failed")},
        {FailureLine::Kind::Warning, QStringLiteral("printer key Kwitansi: crKwitansi: the printer \"P\" is stopped")},
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
