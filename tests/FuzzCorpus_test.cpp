// Replays the inputs the fuzzers kept, so what they found stays fixed in ordinary builds.
#include "tests/fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <exception>

TEST(FuzzCorpus, EveryKeptInputKeepsItsTargetsPromises)
{
    for (const FuzzTarget &target : fuzzTargets()) {
        const QDir corpus(QStringLiteral(TOLVANE_FUZZ_CORPUS "/") + QLatin1String(target.name));
        // Sorted by name, so the inputs replay in the same order on each run.
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        // Without this an empty or missing folder would pass with nothing replayed.
        EXPECT_FALSE(files.isEmpty()) << "no corpus for " << target.name;
        for (const QString &name : files) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(target.name), name).toStdString());
            QFile file(corpus.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // A target reports a broken promise by throwing. Catching it here, input by input,
            // records the failure and lets the remaining inputs run.
            try {
                target.run(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
            } catch (const std::exception &broken) {
                ADD_FAILURE() << broken.what();
            }
        }
    }
}
