#include "printing/engine/LaidText.h"
#include "printing/engine/ReportFonts.h"
#include "printing/engine/TextMeasure.h"

#include <gtest/gtest.h>

namespace {

QStringList linesOf(const QString &text, const QFont &font, double widthMm, int flags)
{
    QStringList lines = TextMeasure::layout(text, font, widthMm, flags)->lineTexts();
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

// A wrapping text breaks only at the blanks between its words. Each box holds a beginning of
// its text up to a "/" or a "-", where Unicode's rules would end the line: the word goes to the
// next line whole, and a word wider than its box stands whole past it; only a figure of a text
// that may break inside a word breaks at the last character that fits.
TEST(LineBreaker, BreaksOnlyAtTheBlanksBetweenWords)
{
    const QFont font = ReportFonts::font("Tahoma", 7.5, false, false, false);
    const int words = Qt::AlignLeft | Qt::TextWordWrap;
    const int anywhere = Qt::AlignLeft | LaidText::WordsOrAnywhere;
    const struct {
        QString text;
        QString boxHolds;
        int flags;
        QStringList lines;
    } cases[] = {
        {"No. Faktur INV/KFTD/2412/0987", "No. Faktur INV/KFTD/", words, {"No. Faktur", "INV/KFTD/2412/0987"}},
        {"No. Faktur INV/KFTD/2412/0987", "No. Faktur INV/", words, {"No. Faktur", "INV/KFTD/2412/0987"}},
        {"No. Faktur INV/KFTD/2412/0987", "No. Faktur INV/KFTD/", anywhere, {"No. Faktur", "INV/KFTD/2412/0987"}},
        {"INV/KFTD/2412/0987", "INV/KFTD/", words, {"INV/KFTD/2412/0987"}},
        {"Kode RJ-2412-000123", "Kode RJ-", words, {"Kode", "RJ-2412-000123"}},
        {"Kode RI-ANG-03", "Kode RI-", words, {"Kode", "RI-ANG-03"}},
        {"SITI NUR-AISYAH", "SITI NUR-", words, {"SITI", "NUR-AISYAH"}},
        {"NUR-AISYAH-KUSUMAWARDHANI", "NUR-AISYAH-", words, {"NUR-AISYAH-KUSUMAWARDHANI"}},
        {"Faktur:\nINV/KFTD/2412/0987 tgl 14-12-2024", "INV/KFTD/", words,
         {"Faktur:", "INV/KFTD/2412/0987", "tgl", "14-12-2024"}},
        {"NIK 3278014301920002", "NIK 32780", words, {"NIK", "3278014301920002"}},
        {"Rp 9.876.543.210,00", "9.876.543", anywhere, {"Rp", "9.876.543", ".210,00"}},
    };
    for (const auto &c : cases) {
        const double width = TextMeasure::width(c.boxHolds, font) + 0.3;
        SCOPED_TRACE(c.text.toStdString() + " in a box that holds " + c.boxHolds.toStdString());
        EXPECT_EQ(linesOf(c.text, font, width, c.flags), c.lines);
        EXPECT_NEAR(TextMeasure::height(c.text, font, width, c.flags),
                    TextMeasure::height(QStringLiteral("A"), font, width, c.flags) * c.lines.size(), 0.2);
    }
}
