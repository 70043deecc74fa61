/*
 * Builds the accessions and the "|"-separated lines of the order and result messages from rows
 * already read. A line starts as a fixed number of empty fields, the known ones are set by number,
 * and the rest stay empty, so the count of separators does not depend on the data.
 */
#include "modules/bridging/PacsMessageLines.h"

#include "text/CheckedFileName.h"

#include <QDateTime>
#include <QStringList>

namespace {

constexpr int OrderFields = 59;
constexpr int ResultFields = 24;

// Fields numbered from 1, as the archive's message layout counts them.
class Fields {
public:
    // The list starts with count empty texts, so an order line has 58 separators however few
    // fields are set.
    explicit Fields(int count) : fields_(count) {}

    void set(std::initializer_list<int> numbers, const QString &text)
    {
        // Numbers run from 1 to the count given to the constructor, hence the 1 taken off for the
        // list's index.
        for (int number : numbers)
            fields_[number - 1] = text;
    }
    // A null number would otherwise read as "0".
    void set(std::initializer_list<int> numbers, const QVariant &value)
    {
        set(numbers, value.isNull() ? QString() : value.toString());
    }
    QString line() const { return fields_.join(u'|'); }

private:
    QStringList fields_;
};

QString resultTime(const QVariant &tanggal)
{
    // 5 March 2024, 14:07:09 becomes "20240305140709".
    return tanggal.isNull() ? QString() : tanggal.toDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

} // namespace

QString PacsMessageLines::orderAccession(const QString &noorder, int rowNumber)
{
    // Order number "ORD2024000123" and row 2 give "2024000123" and "2", so "20240001232". An order
    // number shorter than ten characters is used whole.
    return noorder.right(10) + QString::number(rowNumber);
}

std::optional<QString> PacsMessageLines::resultAccession(const QString &argument)
{
    // The whole text is judged before it is cut, so an unsuitable beginning is refused even though
    // the cut would drop it.
    if (!argument.isEmpty() && !CheckedFileName::isPlain(argument))
        return std::nullopt;
    return argument.right(11);
}

QString PacsMessageLines::orderLine(const QString &accession, const QString &studyUidRoot, const OrderRow &row)
{
    Fields fields(OrderFields);
    fields.set({1, 26}, accession);
    fields.set({2, 7}, row.tglpelayanan);
    fields.set({3}, QStringLiteral("ANY"));
    fields.set({6, 8, 9}, row.modality);
    fields.set({11, 17}, row.prid);
    fields.set({12, 18, 19}, row.namaproduk);
    fields.set({14}, QStringLiteral("120"));
    // Nothing is put between root and accession, so a closing dot has to be part of the root:
    // "1.2.3." and "20240001232" give "1.2.3.20240001232".
    fields.set({23}, studyUidRoot + accession);
    fields.set({27}, row.objectpegawaiorderfk);
    fields.set({31}, row.namadokter);
    fields.set({32}, row.namadepartemen);
    fields.set({42}, row.namapasien);
    fields.set({43}, row.nocm);
    fields.set({46}, row.tgllahir);
    fields.set({47}, row.mf);
    return fields.line();
}

QString PacsMessageLines::resultLine(const QString &accession, const ResultRow &row)
{
    Fields fields(ResultFields);
    fields.set({1, 4}, accession);
    // The result query returns the time as stored, so it is formatted here; the order query has
    // already formatted its own dates.
    fields.set({2, 18}, resultTime(row.tanggal));
    fields.set({3}, QStringLiteral("ANY"));
    fields.set({5}, row.nocm);
    fields.set({6}, QStringLiteral("240"));
    fields.set({11}, row.produkfk);
    fields.set({16}, row.pegawaifk);
    fields.set({17}, row.namadokter);
    fields.set({23}, row.keterangan);
    return fields.line();
}
