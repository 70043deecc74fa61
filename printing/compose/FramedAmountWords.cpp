/*
 * Turns an amount into framed words, either directly or through a handler that reads one report
 * object and sets another at each layout of a section.
 */
#include "printing/compose/FramedAmountWords.h"

#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ValueFormat.h"
#include "text/AmountInWords.h"
#include "text/FailureLine.h"

QString FramedAmountWords::of(const DecimalAmount &amount, const QString &document)
{
    if (amount.isNegative()) {
        FailureLine::warn(QStringLiteral("%1: the amount %2 is below 0 and has no words").arg(document, amount.plainText()));
        return ReportTexts::FramedWords(QString());
    }
    return ReportTexts::FramedWords(AmountTextInWords(amount.plainText(), QStringLiteral("rupiah")));
}

void FramedAmountWords::onFormat(ReportDesigner &report, const QString &section, const QString &amountObject,
                                 const QString &wordsObject)
{
    // The report is captured by reference and must outlive the handler; the object names are
    // copied, since the arguments may be gone when it runs.
    report.Sections().Item(section).onFormat([&report, amountObject, wordsObject] {
        const auto objects = report.ReportObjects();
        const DecimalAmount amount = ValueFormat::amount(objects.Item(amountObject).Value());
        objects.Item(wordsObject).SetText(of(amount, report.definitionName()));
    });
}
