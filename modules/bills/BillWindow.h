#pragma once

#include "modules/bills/BillFigures.h"
#include "printing/shell/ReportWindow.h"

#include <QStringList>

// The shell of the bills a registration's cashier prints from the billing rows that the
// web application prepares in temp_billing_t: they print on the "RincianBiayaPelayanan"
// printer and share the line query, the header and line fields, the companion figures,
// the footer amounts, the insurer's letter, the printed-by name and the build tag.
class BillWindow : public ReportWindow {
    Q_OBJECT
public:
    // The condition of every bill's lines on temp_billing_t: the registration's lines with
    // a service date, less the administration fee and the stamp duty.
    static QString datedLinesWithoutFees();
    // The field source of a header value that prints "-" where the row holds nothing.
    static QString orDashSource(const QString &column);

protected:
    BillWindow();

    enum class FeeLines {
        // The administration fee and stamp duty lines are left out.
        LeftOut,
        Printed,
    };
    // What a registration without an insurance use does to the letter and its two
    // companion objects.
    enum class WithoutInsuranceUse { Suppress, LeaveAsDesigned };
    // The letter of the bills that print every line.
    enum class Letter { None, SuppressedWithoutUse, AsDesignedWithoutUse };

    // The bills that print every line, the fee lines included, with the footer amounts
    // as their definition shows them and the words of the lines' total in wordsSection.
    void printEveryLine(const QString &definitionName, const QString &wordsSection, Letter letter,
                        const QString &strNoregistrasi, const QString &strIdPegawai, const QString &view);

    // A fresh report of the definition over the registration's lines (those with a service
    // date, by service date and product), its header and line fields bound (with
    // extraColumns), and the companion figures read.
    BillFigures bindBill(const QString &definitionName, const QString &strNoregistrasi, FeeLines feeLines,
                         const QStringList &extraColumns = {});
    // A fresh report of the definition over the rows of sql (the registration number its
    // one value), and the companion figures read.
    BillFigures bindRows(const QString &definitionName, const QString &sql, const QString &strNoregistrasi);
    // The header fields of the BillHeader part ("hdr_<column>"); orDash ones print "-"
    // where the row holds nothing.
    void bindHeader(const QStringList &columns, const QStringList &orDash);
    // The header fields every bill of the billing rows shows: room, discharge date and
    // guarantor with "-" where the row holds nothing.
    void bindBillHeader();
    // The seven footer amount fields (the three figures as exact constants) and the user
    // field, a field named after its column.
    void setFooterFields(const BillFigures &figures, const DecimalAmount &deposit,
                         const QString &userColumn = QStringLiteral("user"));
    // The letter number for patient groups 2 and 4; otherwise the letter and its
    // companions are suppressed.
    void showLetter(const BillFigures &figures, WithoutInsuranceUse withoutUse);
    // The printed-by name upper-cased, the build tag in the page footer, then printing or
    // the preview.
    void finish(const QString &strIdPegawai, const QString &view,
                const QString &printKey = QStringLiteral("RincianBiayaPelayanan"));

    ReportDesigner &report() { return *shownReport(); }
};
