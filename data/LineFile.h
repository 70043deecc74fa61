#pragma once

#include <QFile>
#include <QString>

// A text file that an outside system reads: a checked name in a folder, each line in
// Windows-1252 ended by CR LF. The file is closed when the object goes, on every path.
class LineFile {
public:
    enum class Mode { Append, Replace };
    // Blanked: a reader that takes one record a line would split a line at a break inside it,
    // so each break becomes one blank. Kept: the reader takes the text between the separators
    // as it stands, breaks and all.
    enum class LineBreaks { Blanked, Kept };

    // Fails when the name is not a plain name of the folder or the file cannot be opened.
    LineFile(const QString &folder, const QString &name, Mode mode, LineBreaks breaks = LineBreaks::Blanked);

    void writeLine(const QString &line);
    QString path() const { return file_.fileName(); }

private:
    QFile file_;
    LineBreaks breaks_;
};
