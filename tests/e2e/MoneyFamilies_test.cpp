// The documents that show the same money print the same figure, in every variant of the demo
// (ReconciledDemo): a family's members are demo requests, each figure the amounts of the
// last line of a document that begins with a total's words, or the sum of such figures of
// several documents. A disagreement names the two documents, the figure and the row.
#include "tests/support/PrintedAmounts.h"
#include "tests/support/ReconciledDemo.h"

#include <QMap>
#include <QPair>

namespace {

using PrintedAmounts::Cents;
using ReconciledDemo::Document;

// Every amount of the line, not one of them.
constexpr int Whole = -1;

// One part of a figure: of the request'th demo request of that name, the amount at that
// place (Whole for all, in order) of its last line that begins with the words; sign -1 takes
// it off.
struct Part {
    // The name demoRequest() looks up. The request counts from 0 among the demo requests that
    // share the name, and the amount counts from 0 along the line.
    const char *document;
    int request;
    const char *line;
    int amount;
    int sign = 1;
};

// A member of a family: the figure one document prints, or several together.
struct Member {
    // The parts are added place by place: parts of one amount each sum to a single figure, while
    // parts taken whole keep their amounts apart.
    QList<Part> parts;
};

struct Family {
    const char *money;
    QList<Member> members;
};

// googletest finds this overload through the parameter's type and prints the money's name for a
// failing case instead of the bytes of the struct.
void PrintTo(const Family &family, std::ostream *out)
{
    *out << family.money;
}

// Shorthand for a member of one part that is added. The request comes last here, unlike in Part,
// so that it can default to the first.
Member of(const char *document, const char *line, int amount, int request = 0)
{
    return {{{document, request, line, amount}}};
}

// A fee list's fee: its TOTAL's karcis, embos, konsul and tindakan less its discount.
QList<Part> feeOf(const char *document)
{
    QList<Part> parts;
    // Places 0 to 3 are added and place 4 is taken off: 100, 0, 50, 200 and 30 give 320. The five
    // parts name the same document, which figuresIn() prints once.
    for (int amount = 0; amount < 5; ++amount)
        parts.append({document, 0, "TOTAL", amount, amount == 4 ? -1 : 1});
    return parts;
}

const QList<Family> &families()
{
    // The same money can stand at another place in each document: the counter's cash is amount 0
    // of one TOTAL and amount 1 of the per-transaction detail's, so a new column shifts the
    // numbers here. Some members are sums, such as prescriptions and over-the-counter sales making
    // the pharmacy sales. The journal's first two demo requests together must give the detail's
    // first, and the second of each is compared alone as the inpatient revenue.
    static const QList<Family> all = {
        {"the day's prescriptions sold",
         {of("farmasi-cetak-RekapPenjualanHarian", "TOTAL", 0), of("farmasi-cetak-PenjualanObatPerDokter", "TOTAL", 0)}},
        {"the day's sales over the counter",
         {of("farmasi-cetak-RekapPenjualanHarianBebas", "TOTAL", 0),
          of("farmasi-cetak-DetailPengeluaranObatBebas", "TOTAL", 0),
          of("farmasi-cetak-RekapPenjualanKaryawan", "TOTAL", 0)}},
        {"the day's pharmacy sales",
         {of("farmasi-cetak-RekapPenjualanFarmasi", "TOTAL", 0),
          {{{"farmasi-cetak-RekapPenjualanHarian", 0, "TOTAL", 0}, {"farmasi-cetak-RekapPenjualanHarianBebas", 0, "TOTAL", 0}}},
          of("farmasi-cetak-DetailPengeluaranObat", "TOTAL", 0),
          {{{"farmasi-cetak-DetailPenjualanObat", 0, "TOTAL", 1}, {"farmasi-cetak-DetailPenjualanObat-Bhp", 0, "TOTAL", 1}}},
          {{{"farmasi-cetak-RekapPenjualanObat", 0, "TOTAL", 0}, {"farmasi-cetak-RekapPenjualanObat-Bhp", 0, "TOTAL", 0}}}}},
        {"the day's pharmacy discounts",
         {of("farmasi-cetak-RekapPenjualanFarmasi", "TOTAL", 1),
          {{{"farmasi-cetak-RekapPenjualanHarian", 0, "TOTAL", 1}, {"farmasi-cetak-RekapPenjualanHarianBebas", 0, "TOTAL", 1}}},
          of("farmasi-cetak-DetailPengeluaranObat", "TOTAL", 1)}},
        {"the day's pharmacy fees",
         {of("farmasi-cetak-RekapPenjualanFarmasi", "TOTAL", 2),
          {{{"farmasi-cetak-RekapPenjualanHarian", 0, "TOTAL", 2}, {"farmasi-cetak-RekapPenjualanHarianBebas", 0, "TOTAL", 2}}},
          of("farmasi-cetak-DetailPengeluaranObat", "TOTAL", 2),
          {{{"farmasi-cetak-DetailPenjualanObat", 0, "TOTAL", 0}, {"farmasi-cetak-DetailPenjualanObat-Bhp", 0, "TOTAL", 0}}}}},
        {"the period's cash at the counter",
         {of("kasir-cetak-laporan-penerimaan", "Penerimaan Tunai", 0), of("kasir-cetak-rekap-penerimaan", "TOTAL", 0)}},
        {"the period's takings by other methods",
         {of("kasir-cetak-laporan-penerimaan", "Penerimaan Non Tunai", 0), of("kasir-cetak-rekap-penerimaan", "TOTAL", 1)}},
        {"the period's receipts at the counter",
         {of("kasir-cetak-laporan-penerimaan-kasir", "TOTAL", Whole), of("kasir-cetak-laporan-penerimaan-kasir-lama", "TOTAL", Whole),
          of("kasir-cetak-laporan-penerimaan-pertransaksi", "TOTAL", Whole)}},
        {"the period's receipts at the counter in cash",
         {of("kasir-cetak-laporan-penerimaan-kasir", "TOTAL", 0), of("kasir-cetak-lapporan-detailkasir-pertransaksi", "TOTAL", 1)}},
        {"the period's receipts at the counter by other methods",
         {of("kasir-cetak-laporan-penerimaan-kasir", "TOTAL", 1), of("kasir-cetak-lapporan-detailkasir-pertransaksi", "TOTAL", 2)}},
        {"the period's medical fee",
         {of("kasir-cetak-laporan-penerimaan", "Jasa Medis", 0), of("kasir-cetak-rekap-penerimaan", "TOTAL", 3),
          {feeOf("kasir-cetak-laporan-penerimaan-remun") + feeOf("kasir-cetak-laporan-penerimaan-ffs")}}},
        {"the period's paramedic fee",
         {of("kasir-cetak-laporan-penerimaan", "Jasa Paramedis", 0), of("kasir-cetak-rekap-penerimaan", "TOTAL", 4)}},
        {"the period's revenue by polyclinic and by unit",
         {of("laporanpelayanan-cetak-LaporanPendapatanPoli", "TOTAL", Whole),
          of("kasir-cetak-LaporanPendapatanRuangan", "TOTAL", Whole),
          of("kasir-cetak-LaporanPendapatanRuanganDetail", "TOTAL", Whole)}},
        {"the day's outpatient and inpatient revenue journalled",
         {{{{"akuntansi-cetak-jurnal", 0, "Total Pendapatan", 0}, {"akuntansi-cetak-jurnal", 1, "Total Pendapatan", 0}}},
          of("akuntansi-cetak-jurnal-detail", "Total Pendapatan", 0)}},
        {"the day's inpatient revenue journalled",
         {of("akuntansi-cetak-jurnal", "Total Pendapatan", 0, 1), of("akuntansi-cetak-jurnal-detail", "Total Pendapatan", 0, 1)}},
        {"the day's administration fees journalled",
         {of("akuntansi-cetak-jurnal-administrasi", "Total Pendapatan", 0),
          of("akuntansi-cetak-jurnal-administrasi-detail", "Total Pendapatan", 0)}},
        {"the outpatients' fees for service",
         {of("kasir-cetak-laporan-ffs-jalan", "TOTAL", 0), of("kasir-cetak-rekap-ffs-jalan", "TOTAL", 0)}},
        {"the emergency room's fees for service",
         {of("kasir-cetak-laporan-ffs-gawatdarurat", "TOTAL", 0), of("kasir-cetak-rekap-ffs-gawatdarurat", "TOTAL", 0)}},
        {"the radiology fees for service",
         {of("kasir-cetak-laporan-ffs-penunjangRad", "TOTAL", 1), of("kasir-cetak-rekap-ffs-penunjangRad", "TOTAL", 0)}},
    };
    return all;
}

// googletest wants case names of letters, digits and underscores, each used once, so "the day's"
// becomes the_day_s. Two families whose names differ in punctuation alone would collide.
std::string familyCaseName(const ::testing::TestParamInfo<Family> &info)
{
    QString name = QString::fromUtf8(info.param.money);
    for (QChar &c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return name.toStdString();
}

// The request'th demo request of that name.
Document demoRequest(const QString &name, int request)
{
    // Goes up on a matching name alone, since && stops at the first false, so request 1 yields the
    // second document of that name.
    int seen = 0;
    for (const Document &document : ReconciledDemo::demoDocuments())
        if (document.name() == name && seen++ == request)
            return document;
    // The caller gets an empty Document and goes on; this failure says which request the demo
    // lacks.
    ADD_FAILURE() << "no demo request " << request << " of " << name.toStdString();
    return {};
}

QString figureText(const QList<Cents> &amounts)
{
    QStringList printed;
    for (Cents amount : amounts)
        printed << QString::fromStdString(PrintedAmounts::rupiah(amount));
    return printed.join(QStringLiteral(" / "));
}

class MoneyFamilies : public ReconciledDemo::Fixture, public ::testing::WithParamInterface<Family> {
protected:
    // What each member prints in the variant, each document printed once.
    QList<QList<Cents>> figuresIn(const ReconciledDemo::Variant &variant)
    {
        given(variant);
        // Lines already printed in this variant, by name and request, so a document used by
        // several parts or members is printed once. The map starts empty on each call, so no lines
        // of an earlier variant are used again.
        QMap<QPair<QString, int>, QStringList> lines;
        QList<QList<Cents>> figures;
        for (const Member &member : GetParam().members) {
            QList<Cents> figure;
            for (const Part &part : member.parts) {
                const QPair<QString, int> document{QString::fromUtf8(part.document), part.request};
                if (!lines.contains(document))
                    lines.insert(document, printed(demoRequest(document.first, document.second)).lines);
                const QList<Cents> amounts = PrintedAmounts::amountsOf(lastLineBeginning(lines.value(document), part.line));
                // mid() past the end yields an empty list, which the check below reports.
                const QList<Cents> taken = part.amount == Whole ? amounts : amounts.mid(part.amount, 1);
                // Does not stop the gathering: the figure goes on without this part, and the
                // printed lines go into the message so that the expected row can be looked for.
                if (taken.isEmpty() || (part.amount != Whole && part.amount >= amounts.size()))
                    ADD_FAILURE() << nameOf(member).toStdString() << " " << variant.name << ": no amount " << part.amount
                                  << " on a line beginning \"" << part.line << "\"\n"
                                  << lines.value(document).join(u'\n').toStdString();
                // Grows to the longest part and fills new places with zero, so the additions below
                // need no special first case and a shorter part leaves the later places alone.
                figure.resize(std::max(figure.size(), taken.size()));
                for (qsizetype i = 0; i < taken.size(); ++i)
                    figure[i] += part.sign * taken[i];
            }
            figures << figure;
        }
        return figures;
    }

    // Searches from the end, as an earlier line can begin with the same words as the closing one.
    // The space keeps TOTAL from matching a longer word that starts with it. Without a match the
    // string is empty and figuresIn() reports the amount as not found.
    static QString lastLineBeginning(const QStringList &lines, const char *words)
    {
        for (auto line = lines.crbegin(); line != lines.crend(); ++line)
            if (line->startsWith(QString::fromUtf8(words) + u' '))
                return *line;
        return {};
    }

    // "farmasi-cetak-RekapPenjualanHarian TOTAL (1) + …", the member's documents and rows.
    static QString nameOf(const Member &member)
    {
        QStringList parts;
        // Counts from 1 for the reader: request 1 shows as #2 and amount 0 as (1), while the first
        // request of a name shows no number.
        for (const Part &part : member.parts)
            parts << QStringLiteral("%1%2%3 \"%4\" (%5)")
                         .arg(part.sign < 0 ? QStringLiteral("- ") : QString(), QString::fromUtf8(part.document),
                              part.request ? QStringLiteral(" #%1").arg(part.request + 1) : QString(),
                              QString::fromUtf8(part.line),
                              part.amount == Whole ? QStringLiteral("every amount") : QString::number(part.amount + 1));
        return parts.join(QStringLiteral(" + "));
    }
};

} // namespace

// Each member is measured against the first, which is enough for all to agree; figures with a
// different number of amounts differ too. A disagreement is added without stopping, so one run
// lists the mismatches of every variant.
TEST_P(MoneyFamilies, PrintTheSameFigureInEveryVariant)
{
    for (const ReconciledDemo::Variant &variant : ReconciledDemo::Variants) {
        const QList<QList<Cents>> figures = figuresIn(variant);
        for (qsizetype member = 1; member < figures.size(); ++member)
            if (figures[member] != figures[0])
                ADD_FAILURE() << GetParam().money << " " << variant.name << ": "
                              << nameOf(GetParam().members[0]).toStdString() << " prints "
                              << figureText(figures[0]).toStdString() << ", "
                              << nameOf(GetParam().members[member]).toStdString() << " prints "
                              << figureText(figures[member]).toStdString();
    }
}

// Each family becomes a test of its own, named by its money; the variants are gone through inside
// it and are told apart by the name in the message.
INSTANTIATE_TEST_SUITE_P(Demo, MoneyFamilies, ::testing::ValuesIn(families()), familyCaseName);
