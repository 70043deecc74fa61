#pragma once

#include <QString>

// A new, empty PDF file in a folder (made when missing), named after the document and
// the moment with a counter, and created exclusively, so that two jobs never write to
// one file.
class UniquePdfFile {
public:
    // The path of the file made; throws Failure when the folder cannot take one.
    static QString create(const QString &folder, const QString &documentName);
};
