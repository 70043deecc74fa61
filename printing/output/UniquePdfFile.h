#pragma once

#include <QString>

// A new, empty file for one job in a folder (made when missing): a PDF unless another
// suffix is given, named after the document and the moment with a counter, and created
// exclusively, so that two jobs never write to one file.
class UniquePdfFile {
public:
    // The path of the file made; throws Failure when the folder cannot take one.
    static QString create(const QString &folder, const QString &documentName, const QString &suffix = QStringLiteral("pdf"));
};
