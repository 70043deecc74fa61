#pragma once

#include <QByteArray>
#include <QString>

// Bytes for a printer that speaks its own command language (a label printer), sent as
// they are: one raw job on an installed printer, titled after the document so the
// print log shows what it was, or one file of those bytes in a "file:" folder.
class RawPrintJob {
public:
    // Throws Failure naming the document and the printer when the printer is empty or
    // not installed, not ready, or refuses the job. Returns the file written for a
    // "file:" name, else the empty text.
    static QString print(const QString &printerName, const QString &documentName, const QByteArray &bytes);

private:
    static void submit(const QString &printerName, const QString &documentName, const QByteArray &bytes);
};
