#pragma once

#include <QFile>
#include <QString>

// A text file that an outside system reads: a checked name in a folder, each line in
// Windows-1252 ended by CR LF. The file is closed when the object goes, on every path.
class LineFile {
public:
    enum class Mode { Append, Replace };

    // Fails when the name is not a plain name of the folder or the file cannot be opened.
    LineFile(const QString &folder, const QString &name, Mode mode);

    // A line break inside the line would split it for the reader: each becomes one blank.
    void writeLine(const QString &line);
    QString path() const { return file_.fileName(); }

private:
    QFile file_;
};
