// tolvane-documents: prints every key of every endpoint's key table, one a line, in the order
// the tables hold them: the endpoint, the key, the members its row calls ("Window.Member",
// joined by ", "), the demo's requests of the key (joined by blanks), the printer key they
// print on and what the member gives ("pages", "window", "file" or "label commands"), each
// field after a tab. scripts/documents writes docs/DOCUMENTS.md and scripts/demo-documents
// from it.
#include "app/KeyTables.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const char *outputName(EndpointDispatcher::Output output)
{
    switch (output) {
    case EndpointDispatcher::Output::Pages:
        return "pages";
    case EndpointDispatcher::Output::Window:
        return "window";
    case EndpointDispatcher::Output::File:
        return "file";
    case EndpointDispatcher::Output::LabelCommands:
        return "label commands";
    }
    return "";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    for (const KeyTable &table : KeyTables())
        for (const EndpointDispatcher::Row &row : table.dispatcher->rows()) {
            QStringList members;
            for (const KeyCall &call : row.calls)
                members << call.members();
            std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", qPrintable(table.endpoint), qPrintable(row.key),
                        qPrintable(members.join(QStringLiteral(", "))), qPrintable(row.demoRequests.join(u' ')),
                        qPrintable(row.printerKey), outputName(row.output));
        }
    return 0;
}
