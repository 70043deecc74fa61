#pragma once

#include <QString>

class Recordset;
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

    // Reads the first of the proof's rows: "-" when it has none or the patient has no
    // birth date.
    static QString firstRowText(const Recordset &rows, FirstRow read);

    // Each time section is laid out, wordsObject shows the amount of totalObject in
    // words, framed "# ... #" (ReportTexts::FramedWordsOfValue).
    static void wordsOnFormat(ReportDesigner &report, const QString &section, const QString &totalObject,
                              const QString &wordsObject);
};
