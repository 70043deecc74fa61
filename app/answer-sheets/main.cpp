// tolvane-answer-sheets FOLDER: writes the report definition of every answer sheet,
// made from its window's profile, as FOLDER/<definition>.json (scripts/answer-sheets
// lays them out and keeps them in reports/).
#include "app/AnswerSheetCatalog.h"
#include "modules/answer_sheets/AnswerSheetDefinition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tolvane-answer-sheets FOLDER\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tolvane-answer-sheets: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const AnswerSheetProfile *profile : AnswerSheetCatalog()) {
        QFile file(folder.filePath(profile->definition + QStringLiteral(".json")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(AnswerSheetDefinition::json(*profile).toUtf8()) < 0) {
            std::fprintf(stderr, "tolvane-answer-sheets: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
