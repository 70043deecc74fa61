#pragma once

#include "tests/support/DocumentTest.h"

#include <QStringList>

// Answer sheets of one patient's document "d1" (EMR-1), asked over the medical-record
// endpoint and read back from their printers: each case names its key, its printer, what
// the sheet prints (its title first) and what it must leave out.
class AnswerSheetTest : public DocumentTest {
protected:
    struct Case {
        const char *key;
        const char *printer;
        QStringList printed;
        QStringList absent;
        // The request's pairs after the document's.
        const char *pairs = "&view=false";
    };

    // The patient and the document, then the test's forms, elements and answers.
    void givenAnswers(const char *formRows)
    {
        givenRows(QStringLiteral(R"(
            INSERT INTO jeniskelamin_m VALUES (2, 'Perempuan', 'P');
            INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, statusenabled) VALUES
              (1, '00012345', 'Siti Aminah Rahmawati Kusumaningtyas Wulandari', 2, '1990-05-17', true);
            INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (1, 1, 'Jl. Mawar 3');
            INSERT INTO emrpasien_t VALUES ('d1', 'EMR-1', '00012345');
        )") + QString::fromUtf8(formRows));
    }

    // Each sheet in turn: answered as printing, printed once more on its printer, with its
    // title, all it prints and nothing it leaves out.
    void expectSheets(const QList<Case> &cases)
    {
        QMap<QString, int> sheets;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(request(QByteArray("/printvb/e-rekammedis?") + c.key + "&nocm=00012345&norec=d1" + c.pairs)
                          .toStdString(),
                      R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})");
            const QString printer = QString::fromLatin1(c.printer);
            const QStringList printed = printedTexts(printer);
            ASSERT_EQ(printed.size(), ++sheets[printer]) << program.output().toStdString();
            const QStringList titled = printed.filter(c.printed.first());
            ASSERT_EQ(titled.size(), 1);
            const QString text = oneLine(titled.first());
            for (const QString &expected : c.printed)
                EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
            for (const QString &absent : c.absent)
                EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
        }
    }
};
