#pragma once

#include "data/QueryBuilder.h"
#include "printing/shell/TrappedReportWindow.h"

#include <functional>
#include <optional>

// What the volume and revenue reports of registered patients' services share: the
// printer list comes up on "LaporanPenerimaan", they print on "LaporanPedapatan" (so
// spelled in deployed settings), the period "Periode : dd-MM-yyyy  s/d  dd-MM-yyyy",
// the printed-by text as sent and a title chosen by the department value. Any failure
// ends the member with the failure box; nothing prints and no preview opens.
class InpatientRevenueWindow : public TrappedReportWindow {
    Q_OBJECT
protected:
    // The title by the department value: "" all, 16 inpatient care, 18 outpatient care;
    // another number otherDepartment, or the definition's own title when there is none.
    struct Titles {
        QString all;
        QString inpatient;
        QString outpatient;
        std::optional<QString> otherDepartment;
    };
    struct Document {
        QString definition;
        Titles titles;
        // The field objects, each named after the column it shows.
        QStringList fields;
    };

    InpatientRevenueWindow();

    void print(const Document &document, const std::function<QueryBuilder()> &query, const QString &tglAwal,
               const QString &tglAkhir, const QString &idDepartemen, const QString &namaPrinted, const QString &view);

private:
    // None: the definition keeps its own title. A department that is no number fails.
    static std::optional<QString> titleOf(const Titles &titles, const QString &idDepartemen);
};
