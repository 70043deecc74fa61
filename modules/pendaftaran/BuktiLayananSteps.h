#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class ReportDesigner;

// What every service proof does besides its query: the patient's age or birth date read
// from the first line and the amount in words of the proof's total.
class BuktiLayananSteps {
public:
    enum class FirstRow {
        // The age counted from the birth date, as a date (AgeTextFromDate).
        AgeFromDate,
        // The same, counted from the birth date and time (AgeTextFromDateTime).
        AgeFromDateTime,
        // The birth date as the query writes it (tglKelahiran).
        BirthDate,
    };

    // Opens the query once on rsKoneksi1 and reads its first row: "-" when it has none
    // or the patient has no birth date.
    static QString firstRowText(const QString &sql, const QVariantList &values, FirstRow read);

    // Each time section is laid out, wordsObject shows the amount of totalObject in
    // words, framed "# ... #" (ReportTexts::FramedWordsOfValue).
    static void wordsOnFormat(ReportDesigner &report, const QString &section, const QString &totalObject,
                              const QString &wordsObject);
};
