/*
 * Draws the patient service register as an A4 landscape PDF at fixed positions in millimetres,
 * going straight from the query to a painter. The rows are first read whole, with their texts,
 * heights and running totals, then split into pages, and only then drawn, because the footer of
 * the first page already names the number of pages. Splitting and drawing share the same height
 * constants, so the two agree only while each drawing step moves down by the height the splitting
 * counted.
 */
#include "bench/DirectRegister.h"

#include "data/HospitalSetting.h"
#include "data/Koneksi.h"
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportFonts.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>

namespace {

constexpr int Resolution = 1200;
// Positions are kept in millimetres and multiplied by this just before drawing: 1200 / 25.4 is
// about 47.24 dots.
constexpr double DotsPerMm = Resolution / 25.4;
constexpr double PageWidth = 297, PageHeight = 210, Margin = 10;
constexpr double ReportHeaderHeight = 30, PageHeaderHeight = 7, RowHeight = 5, TotalHeight = 9, FooterHeight = 6;
constexpr double FieldTop = 0.5, FieldHeight = 4;
// The lowest point a row or the total may reach: 210 - 10 - 6 = 194 mm from the top of the page.
constexpr double BodyBottom = PageHeight - Margin - FooterHeight;

// How read() turns a value into text: as it comes, as a date with hours and minutes, or as a
// rounded whole number with grouped digits.
enum class Shown { Text, Moment, Number };

// One column of the register: its caption, the query column it prints and how.
struct Column {
    const char *caption;
    const char *field;
    // In millimetres, x counted from the left margin and not from the edge of the paper.
    double x, width;
    Qt::Alignment align;
    bool wraps;
    Shown shown;
    const char *nullText;
};

// Each column starts 1 mm after the one before it ends, and the last ends at 260 + 17 = 277, the
// paper's width less both margins. A row's texts and the index array in read() follow this order
// and length, and Summed points into it, so an inserted column means changes there too.
const std::array<Column, 13> Columns = {{
    {"Tgl Registrasi", "tglregistrasi", 0, 24, Qt::AlignLeft, false, Shown::Moment, ""},
    {"No. Reg.", "noregistrasi", 25, 18, Qt::AlignLeft, false, Shown::Text, ""},
    {"No. RM", "nocm", 44, 15, Qt::AlignLeft, false, Shown::Text, ""},
    {"Nama Pasien", "namapasienjk", 60, 39, Qt::AlignLeft, true, Shown::Text, ""},
    {"Ruang Tindakan", "ruanganTindakan", 100, 27, Qt::AlignLeft, true, Shown::Text, " - "},
    {"Tipe Pasien", "kelompokpasien", 128, 21, Qt::AlignLeft, true, Shown::Text, " - "},
    {"Kelas", "namakelas", 150, 14, Qt::AlignLeft, true, Shown::Text, " - "},
    {"Jenis Layanan", "jenisproduk", 165, 19, Qt::AlignLeft, true, Shown::Text, ""},
    {"Layanan", "namaproduk", 185, 30, Qt::AlignLeft, true, Shown::Text, ""},
    {"Jml", "jumlah", 216, 9, Qt::AlignRight, true, Shown::Number, ""},
    {"Harga", "hargajual", 226, 17, Qt::AlignRight, true, Shown::Number, ""},
    {"Diskon", "diskontotal", 244, 15, Qt::AlignRight, true, Shown::Number, ""},
    {"Total", "total", 260, 17, Qt::AlignRight, true, Shown::Number, ""},
}};
// The columns the grand total adds up.
constexpr int Summed[] = {9, 11, 12};

QString grouped(qint64 number)
{
    QString digits = QString::number(number < 0 ? -number : number);
    const QChar separator = QLocale::system().groupSeparator().front();
    // Works from the right so that an insertion does not shift the places still to come: 1234567
    // gets a separator at 4, then at 1, and becomes 1, 234, 567. Three digits or fewer get none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return number < 0 ? u'-' + digits : digits;
}

struct Row {
    std::array<QString, 13> texts;
    double height = RowHeight;
};

// Call read(), paginate() and draw() once each, in this order: each uses what the one before it
// stored.
class DirectDrawing {
public:
    DirectDrawing(const QString &pdfPath, QString period, QString printedBy)
        : pdf_(pdfPath), period_(std::move(period)), printedBy_(std::move(printedBy)),
          moment_(QDateTime::currentDateTime())
    {
        pdf_.setResolution(Resolution);
        // The page layout has no margins, so the painter starts at the corner of the paper and the
        // code adds Margin itself.
        pdf_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(),
                                       QPageLayout::Millimeter));
    }

    void read(QSqlQuery &query)
    {
        const QSqlRecord record = query.record();
        std::array<int, 13> index{};
        // Looked up once, not again for each row. A field the query lacks gets -1, whose value is
        // then null and prints as the column's nullText.
        for (size_t c = 0; c < Columns.size(); ++c)
            index[c] = record.indexOf(QString::fromLatin1(Columns[c].field));
        while (query.next()) {
            Row row;
            for (size_t c = 0; c < Columns.size(); ++c) {
                const Column &column = Columns[c];
                const QVariant value = query.value(index[c]);
                if (value.isNull())
                    row.texts[c] = QString::fromLatin1(column.nullText);
                else if (column.shown == Shown::Moment)
                    row.texts[c] = value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
                else if (column.shown == Shown::Number)
                    row.texts[c] = grouped(qRound64(value.toDouble()));
                else
                    row.texts[c] = value.toString();
                // Adds the rounded amounts, the same ones the rows print, so the total matches
                // what a reader adds up by hand: 10.4 and 10.4 give 20, not 21. Null adds nothing.
                if (column.shown == Shown::Number && !value.isNull())
                    for (size_t s = 0; s < std::size(Summed); ++s)
                        if (Summed[s] == int(c))
                            totals_[s] += qRound64(value.toDouble());
                if (column.wraps) {
                    const QString measured = row.texts[c].isEmpty() ? QStringLiteral(" ") : row.texts[c];
                    // Measured for the PDF device, so the lines break at the resolution they are
                    // drawn in. The height of 1e9 is there to let the text wrap freely and show
                    // how much it needs.
                    const double needed = QFontMetricsF(rowFont_, &pdf_)
                                              .boundingRect(QRectF(0, 0, column.width * DotsPerMm, 1e9),
                                                            int(column.align) | Qt::TextWordWrap, measured)
                                              .height()
                                        / DotsPerMm;
                    // The tallest column sets the row's height, never below 5 mm. The 1 mm beyond
                    // the field stays: a text of 8 mm gives 5 + 8 - 4 = 9 mm.
                    row.height = qMax(row.height, RowHeight + needed - FieldHeight);
                }
            }
            rows_.push_back(std::move(row));
        }
    }

    // The first row of each page, as the engine breaks them: a row goes to the next page
    // when it does not fit, and the grand total takes the last row with it.
    void paginate()
    {
        // The first page begins its rows at 10 + 30 + 7 = 47 mm, later ones at 17 mm. With rows of
        // 5 mm that is room for 29 rows on the first page and 35 on the next.
        double y = Margin + ReportHeaderHeight + PageHeaderHeight;
        int rowsOnPage = 0;
        bool firstPage = true;
        pageStarts_ = {0};
        for (size_t r = 0; r < rows_.size(); ++r) {
            // The 0.01 mm absorbs rounding in the added heights, so a row that ends exactly at the
            // bottom still fits.
            if (y + rows_[r].height > BodyBottom + 0.01) {
                pageStarts_.push_back(int(r));
                y = Margin + PageHeaderHeight;
                rowsOnPage = 0;
                firstPage = false;
            }
            y += rows_[r].height;
            ++rowsOnPage;
        }
        // The report header counts as a block on the first page, so even a single row may leave it
        // there and move on with the total. On a later page a lone row stays, since moving it
        // would only leave an empty page.
        const int blocksOnPage = rowsOnPage + (firstPage ? 1 : 0);
        // With 28 rows of 5 mm, y is 187 and 187 + 9 passes 194, so row 28 starts page two
        // together with the total; with 27 rows, y is 182 and the total fits.
        if (y + TotalHeight > BodyBottom + 0.01 && blocksOnPage > 1)
            pageStarts_.push_back(int(rows_.size()) - 1);
    }

    int draw()
    {
        painter_.begin(&pdf_);
        const int pages = int(pageStarts_.size());
        for (int page = 0; page < pages; ++page) {
            // begin() has already opened the first page.
            if (page > 0)
                pdf_.newPage();
            double y = Margin;
            if (page == 0)
                y = drawReportHeader(y);
            y = drawPageHeader(y);
            // A page ends where the next one starts, the last at the end of the rows. Without rows
            // there is still one page, with its headers and totals of 0.
            const int end = page + 1 < pages ? pageStarts_[page + 1] : int(rows_.size());
            for (int r = pageStarts_[page]; r < end; ++r)
                y = drawRow(rows_[r], y);
            if (page + 1 == pages)
                drawTotal(y);
            drawPageFooter(page + 1, pages);
        }
        painter_.end();
        return pages;
    }

private:
    // x counts from the left margin, but y from the top of the paper; the callers' y already
    // includes the margin.
    void text(double x, double y, double width, double height, Qt::Alignment align, const QFont &font,
              const QString &words, bool wraps = false)
    {
        if (words.isEmpty())
            return;
        // Neighbouring texts often share a font, so it is set only when it changes.
        if (painter_.font() != font)
            painter_.setFont(font);
        painter_.drawText(QRectF((Margin + x) * DotsPerMm, y * DotsPerMm, width * DotsPerMm, height * DotsPerMm),
                          int(align) | (wraps ? int(Qt::TextWordWrap) : 0), words);
    }

    void line(double y, double width)
    {
        painter_.setPen(QPen(Qt::black, width * DotsPerMm));
        painter_.drawLine(QPointF(Margin * DotsPerMm, y * DotsPerMm), QPointF((PageWidth - Margin) * DotsPerMm, y * DotsPerMm));
        // Text is drawn with the pen as well, so the plain black one is put back after the rule.
        painter_.setPen(Qt::black);
    }

    // The list letterhead: the hospital's name (the definition's own text when the settings
    // name none) and its address line, then the register's title, period and printer.
    double drawReportHeader(double y)
    {
        const QString name = HospitalSettingsLine({QStringLiteral("Nama")});
        text(0, y, 277, 5, Qt::AlignHCenter, font(9, true), name.isEmpty() ? QStringLiteral("RSUD WENHAVEN") : name);
        text(0, y + 5, 277, 4, Qt::AlignHCenter, font(7.5, false),
             HospitalSettingsLine({QStringLiteral("Alamat"), QStringLiteral("Kota"), QStringLiteral("Telepon")}));
        text(0, y + 10, 277, 7, Qt::AlignHCenter, font(12, true), QStringLiteral("BUKU REGISTER PELAYANAN PASIEN"));
        text(0, y + 18, 277, 5, Qt::AlignHCenter, font(9, false), period_);
        text(0, y + 24, 22, 5, Qt::AlignLeft, font(8, false), QStringLiteral("Dicetak oleh :"));
        text(22, y + 24, 120, 5, Qt::AlignLeft, font(8, true), printedBy_);
        text(212, y + 24, 25, 5, Qt::AlignRight, font(8, false), QStringLiteral("Tanggal cetak :"));
        text(238, y + 24, 18, 5, Qt::AlignLeft, font(8, false), moment_.toString(QStringLiteral("dd/MM/yyyy")));
        text(256, y + 24, 21, 5, Qt::AlignLeft, font(8, false), moment_.toString(QStringLiteral("HH:mm")));
        // Moves down by the constant paginate() counted, not by what was drawn; a line added to
        // the letterhead must fit within these 30 mm.
        return y + ReportHeaderHeight;
    }

    double drawPageHeader(double y)
    {
        line(y, 0.3);
        for (const Column &column : Columns)
            text(column.x, y + 1, column.width, 4.5, column.align, captionFont_, QString::fromLatin1(column.caption));
        line(y + 6.5, 0.3);
        return y + PageHeaderHeight;
    }

    double drawRow(const Row &row, double y)
    {
        // Undoes the sum in read(): a row of 9 mm gives its wrapping fields 4 + 9 - 5 = 8 mm.
        // Columns that do not wrap keep one field's height.
        const double grown = FieldHeight + row.height - RowHeight;
        for (size_t c = 0; c < Columns.size(); ++c) {
            const Column &column = Columns[c];
            text(column.x, y + FieldTop, column.width, column.wraps ? grown : FieldHeight, column.align, rowFont_,
                 row.texts[c], column.wraps);
        }
        return y + row.height;
    }

    void drawTotal(double y)
    {
        line(y + 0.5, 0.3);
        text(176, y + 2, 39, 5, Qt::AlignRight, captionFont_, QStringLiteral("TOTAL"));
        for (size_t s = 0; s < std::size(Summed); ++s) {
            const Column &column = Columns[Summed[s]];
            text(column.x, y + 2, column.width, 5, Qt::AlignRight, captionFont_, grouped(totals_[s]));
        }
    }

    void drawPageFooter(int page, int pages)
    {
        // 195 mm from the top, 1 mm below the lowest point the body may reach.
        const double y = PageHeight - Margin - FooterHeight + 1;
        text(237, y, 14, 4.5, Qt::AlignRight, rowFont_, QStringLiteral("Halaman"));
        text(252, y, 8, 4.5, Qt::AlignRight, rowFont_, QString::number(page));
        text(261, y, 7, 4.5, Qt::AlignHCenter, rowFont_, QStringLiteral("dari"));
        text(268, y, 9, 4.5, Qt::AlignLeft, rowFont_, QString::number(pages));
    }

    static QFont font(double size, bool bold) { return ReportFonts::font(QStringLiteral("Tahoma"), size, bold, false, false); }

    QPdfWriter pdf_;
    QPainter painter_;
    QString period_;
    QString printedBy_;
    QDateTime moment_;
    // Used both to measure in read() and to draw in drawRow(); two different fonts would make the
    // row heights wrong.
    const QFont rowFont_ = font(7.5, false);
    const QFont captionFont_ = font(7.5, true);
    std::vector<Row> rows_;
    std::array<qint64, 3> totals_{};
    // Index of the first row of each page. It begins with 0, so there is at least one page.
    std::vector<int> pageStarts_;
};

} // namespace

int drawRegisterDirectly(const QString &pdfPath, const QString &tglAwal, const QString &tglAkhir,
                         const QString &printedById)
{
    // The printer's name is read first: the register's rows come one by one, and no other
    // query may run on the connection until the last has come.
    DirectDrawing drawing(pdfPath, ReportTexts::PeriodText(tglAwal, tglAkhir), ReportTexts::PrintedByName(printedById));
    const QueryBuilder built = frmCRCetakBukuRegisterPelayanan::RegisterQuery(tglAwal, tglAkhir, {}, {}, {}, {});
    QSqlQuery query(Koneksi::cnKoneksi());
    // Set before the query runs, so rows can be fetched one after another without keeping those
    // already passed; read() goes through them once, forwards.
    query.setForwardOnly(true);
    query.prepare(built.text());
    // Bound by position, so the values must come in the order of their placeholders in the text.
    for (const QVariant &value : built.values())
        query.addBindValue(value);
    query.exec();
    drawing.read(query);
    drawing.paginate();
    return drawing.draw();
}
