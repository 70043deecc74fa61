// tolvane-answer-sheets FOLDER: writes the report definition of every answer sheet,
// made from its window's profile, as FOLDER/<definition>.json (scripts/answer-sheets
// lays them out and keeps them in reports/).
#include "app/AnswerSheetCatalog.h"
#include "modules/answer_sheets/AnswerSheetDefinition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>

#include <cstdio>

// Exit code 2 means a wrong call, 1 a folder, profile or file that failed, 0 that the definitions
// were written. A failure stops the run at once, and files written before it stay in the folder.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: tolvane-answer-sheets FOLDER\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    // Makes the folder itself with any missing parents, and also succeeds when it is already
    // there.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "tolvane-answer-sheets: cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    // Windows that fill one definition make it together, in the catalogue's order.
    QMap<QString, QList<const AnswerSheetProfile *>> byDefinition;
    for (const AnswerSheetProfile *profile : AnswerSheetCatalog())
        byDefinition[profile->definition] << profile;
    // The map is sorted by key, so definitions are handled in the order of their names, whatever
    // the catalogue's order.
    for (const auto &[definition, profiles] : byDefinition.asKeyValueRange()) {
        for (const AnswerSheetProfile *profile : profiles) {
            // Profiles that share a definition must agree in title, header fields, layout and
            // fixed objects, since one file serves them all. The first is also compared with
            // itself, which passes.
            const AnswerSheetProfile &first = *profiles.front();
            if (profile->title != first.title || profile->headerFields != first.headerFields
                || profile->layout != first.layout || profile->fixedObjects != first.fixedObjects) {
                std::fprintf(stderr, "tolvane-answer-sheets: %s and %s fill %s but lay it out differently\n",
                             qPrintable(first.window), qPrintable(profile->window), qPrintable(definition));
                return 1;
            }
        }
        QFile file(folder.filePath(definition + QStringLiteral(".json")));
        // Truncate drops the old content, so a shorter definition leaves no tail of a longer one.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(AnswerSheetDefinition::json(profiles).toUtf8()) < 0) {
            std::fprintf(stderr, "tolvane-answer-sheets: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
