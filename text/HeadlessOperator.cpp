/*
 * Stands in for a person at the screen: each override writes to standard error what would have
 * been shown and returns at once, so no caller waits for input. Operator::headless() hands out one
 * shared instance, built on the first call.
 */
#include "text/HeadlessOperator.h"

#include <cstdio>

namespace {
void writeLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

Operator::Answer HeadlessOperator::message(const Message &message)
{
    writeLine(QStringLiteral("[%1] %2").arg(message.title, message.text));
    // The answer depends on the buttons the box would have offered.
    return closedAnswer(message.buttons);
}

QString HeadlessOperator::openFileName(const FileRequest &request)
{
    writeLine(QStringLiteral("[%1] file dialog cancelled (headless)").arg(request.title));
    return {};
}

Operator::PrintChoice HeadlessOperator::choosePrinter(const PrintRequest &request)
{
    writeLine(QStringLiteral("[%1] print dialog cancelled (headless)").arg(request.documentName));
    return {};
}

int HeadlessOperator::showModal(QWidget &)
{
    writeLine(QStringLiteral("a modal window was not shown (headless)"));
    // The same value as QDialog::Rejected.
    return 0;
}

void HeadlessOperator::showWindow(QWidget &)
{
    writeLine(QStringLiteral("a window was not shown (headless)"));
}

Operator &Operator::headless()
{
    static HeadlessOperator headless;
    return headless;
}
