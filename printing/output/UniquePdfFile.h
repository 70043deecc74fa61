#pragma once

#include <QString>

// A name for one job's new file in a folder (made when missing): a PDF unless another
// suffix is given, named after the document and the moment with a counter. The file's
// hidden part (PartFile) is created exclusively, so that two jobs never write to one
// file; a CheckedFile of the name writes it and gives it the name when it is complete.
class UniquePdfFile {
public:
    // The path the file is to have; throws Failure when the folder cannot take one.
    static QString create(const QString &folder, const QString &documentName, const QString &suffix = QStringLiteral("pdf"));
};
