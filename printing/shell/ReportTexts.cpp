#include "printing/shell/ReportTexts.h"

#include "data/Koneksi.h"
#include "text/DateText.h"

namespace ReportTexts {

QString PeriodText(const QString &startDate, const QString &endDate)
{
    const QString dayFormat = QStringLiteral("dd/MM/yyyy");
    return DateOfText(startDate).toString(dayFormat) + QStringLiteral(" 00:00:00  s/d  ")
         + DateOfText(endDate).toString(dayFormat) + QStringLiteral(" 23:59:59");
}

QString PrintedByName(const QString &pegawaiId)
{
    if (pegawaiId.isEmpty())
        return QStringLiteral("-");
    Koneksi::OpenRecordset3(QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = ?"), {pegawaiId});
    if (Koneksi::rsKoneksi3.eof())
        return QStringLiteral("-");
    const QVariant name = Koneksi::rsKoneksi3.field(QStringLiteral("namalengkap"));
    return name.isNull() ? QStringLiteral("-") : name.toString().toUpper();
}

} // namespace ReportTexts
