#include "printing/output/PdfFile.h"
#include "printing/output/PdfObjectMarks.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The property list each opening names, read back from the resources: its object and letters.
QMap<QByteArray, std::pair<QByteArray, int>> namedLists(const QByteArray &resources)
{
    QMap<QByteArray, std::pair<QByteArray, int>> lists;
    static const QRegularExpression entry(QStringLiteral(R"(/(O\d+) << /Name (\(.*?\)) /Letters (\d+) >>)"));
    for (const auto &match : entry.globalMatch(QString::fromLatin1(resources)))
        lists.insert(match.captured(1).toLatin1(), {match.captured(2).toLatin1(), match.captured(3).toInt()});
    return lists;
}

QByteArray listOf(const QByteArray &opening)
{
    static const QRegularExpression name(QStringLiteral(R"(^/ReportObject /(O\d+) BDC\n$)"));
    return name.match(QString::fromLatin1(opening)).captured(1).toLatin1();
}

} // namespace

// Every text opens the property list of its own object and number of letters, whether its
// object's name (and the text itself) is the string it came with before, an equal string made
// anew, or one of more objects than the marks keep at hand (whose strings then come to share
// where they are kept), and whichever text the object marked before it.
TEST(PdfObjectMarks, EachTextNamesItsOwnObjectAndLetters)
{
    PdfObjectMarks marks;
    std::vector<QString> objects;
    for (int i = 0; i < 300; ++i)
        objects.push_back(QStringLiteral("Details/txt%1").arg(i));
    const struct {
        QString text;
        int letters;
    } texts[] = {
        {QStringLiteral("REG000123"), 9},
        {QStringLiteral("AB CD EFG"), 7},
        {QStringLiteral("Budi  Santoso\t"), 11},
        {QStringLiteral("1.500,00\u00a0Rp"), 10},
        {QStringLiteral("Jos\u00e9\u2026"), 5},
        {QString(), 0},
    };
    std::vector<QString> kepts;
    for (const auto &text : texts)
        kepts.push_back(QString(text.text.constData(), text.text.size()));
    QMap<std::pair<size_t, size_t>, QByteArray> opened;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < objects.size(); ++i) {
            const QString anew = QString(objects[i].constData(), objects[i].size());
            const QString &object = (round + i) % 2 ? objects[i] : anew;
            for (size_t t = 0; t < std::size(texts); ++t) {
                // The text kept from an earlier round, one made anew, or the literal itself.
                const QString kept = kepts[t];
                const QString text = round == 0 ? kept : round == 1 ? QString(kept.constData(), kept.size()) : texts[t].text;
                SCOPED_TRACE((object + u' ' + texts[t].text).toStdString());
                // Twice, as a row's text printed again by the object that printed it last.
                for (int again = 0; again < 2; ++again) {
                    const QByteArray opening = marks.opening(object, text);
                    EXPECT_EQ(opened.value({i, t}, opening), opening);
                    opened.insert({i, t}, opening);
                }
            }
        }
    const auto lists = namedLists(marks.resources());
    for (auto at = opened.cbegin(); at != opened.cend(); ++at) {
        const auto [object, text] = at.key();
        SCOPED_TRACE((objects[object] + u' ' + texts[text].text).toStdString());
        const auto named = lists.value(listOf(at.value()));
        EXPECT_EQ(named.first, PdfFile::text(objects[object]));
        EXPECT_EQ(named.second, texts[text].letters);
    }
    EXPECT_EQ(lists.size(), opened.size());
}
