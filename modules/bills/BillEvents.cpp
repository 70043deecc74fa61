/*
 * Attaches handlers to a bill section that fill its text objects whenever the section is
 * formatted. Calling one of these functions reads no amount yet; the handler reads the report's
 * values at layout time, formats them or turns them into words, and sets the texts. The handlers
 * hold the report by reference, so it must still exist whenever they run.
 */
#include "modules/bills/BillEvents.h"

#include "printing/compose/FramedAmountWords.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/engine/ValueFormat.h"

namespace BillEvents {

namespace {

// Whole is applied to the total already rounded, so its two decimals print as zeros; Amount is
// applied to amounts that keep their fraction.
const QString Whole = QStringLiteral("##,##0.00");
const QString Amount = QStringLiteral("##,##0.#0");

DecimalAmount valueOf(const ReportDesigner &report, const QString &object)
{
    return ValueFormat::amount(report.ReportObjects().Item(object).Value());
}

// The total as txtTotal prints it: rounded to whole rupiah, halves to the even neighbour.
DecimalAmount printedTotal(const ReportDesigner &report, const QString &totalObject)
{
    // For example, 10500.50 becomes 10500 and 10501.50 becomes 10502, while 10500.51 is past the
    // half and becomes 10501.
    return valueOf(report, totalObject).wholeHalfToEven();
}

void showWords(ReportDesigner &report, const DecimalAmount &amount)
{
    report.ReportObjects().Item(QStringLiteral("txtTerbilang")).SetText(FramedAmountWords::of(amount, report.definitionName()));
}

} // namespace

void totalsOnFormat(ReportDesigner &report, const QString &section, NegativeToPay negativeToPay)
{
    report.Sections().Item(section).onFormat([&report, negativeToPay] {
        DecimalAmount toPay = valueOf(report, AmountToPay);
        // With AsZero an amount of -250 is shown as 0; with AsItIs it keeps its sign. Only this
        // local amount is replaced, the field itself keeps its value.
        if (negativeToPay == NegativeToPay::AsZero && toPay.isNegative())
            toPay = DecimalAmount();
        const auto objects = report.ReportObjects();
        objects.Item(QStringLiteral("txtTotal"))
            .SetText(NumberFormat::apply(printedTotal(report, DesignTotal), Whole));
        objects.Item(QStringLiteral("txtTotalPrekanan")).SetText(NumberFormat::apply(valueOf(report, Share), Amount));
        objects.Item(QStringLiteral("txtNol1"))
            .SetText(NumberFormat::apply(valueOf(report, QStringLiteral("fldNol1")), Amount));
        objects.Item(QStringLiteral("txtHarusDibayar")).SetText(NumberFormat::apply(toPay, Amount));
        objects.Item(QStringLiteral("txtNol2"))
            .SetText(NumberFormat::apply(valueOf(report, QStringLiteral("fldNol2")), Amount));
    });
}

void wordsOnFormat(ReportDesigner &report, const QString &section, const QString &amountObject)
{
    // The object's name is captured by value, because the handler runs after this call has
    // returned and the caller's string may be gone.
    report.Sections().Item(section).onFormat([&report, amountObject] { showWords(report, valueOf(report, amountObject)); });
}

void wordsOfPrintedTotalOnFormat(ReportDesigner &report, const QString &section, const QString &totalObject)
{
    // Goes through the same printedTotal as txtTotal, so a change to the rounding there moves
    // figure and words together.
    report.Sections().Item(section).onFormat(
        [&report, totalObject] { showWords(report, printedTotal(report, totalObject)); });
}

void wordsOfShareOnFormat(ReportDesigner &report, const QString &section, WithoutShare withoutShare)
{
    report.Sections().Item(section).onFormat([&report, withoutShare] {
        const DecimalAmount share = valueOf(report, Share);
        // Anything but 0 counts as a share, a negative one too. With a share of 500 and a total of
        // 1200 the words say 500; with a share of 0 they say 1200 under PrintedTotal, or else the
        // amount to pay.
        if (!share.isZero())
            showWords(report, share);
        else if (withoutShare == WithoutShare::PrintedTotal)
            showWords(report, printedTotal(report, DesignTotal));
        else
            showWords(report, valueOf(report, AmountToPay));
    });
}

} // namespace BillEvents
