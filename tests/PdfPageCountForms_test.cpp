#include "printing/output/PdfFile.h"
#include "printing/output/PdfPageCountForms.h"

#include <QBuffer>
#include <QSet>
#include <gtest/gtest.h>

namespace {

PageItem countItem(const char *format, const char *object, double top = 10)
{
    PageItem item;
    item.rect = QRectF(100, top, 50, 8);
    item.placeholder = PageItem::Placeholder::PageCount;
    item.format = QString::fromLatin1(format);
    item.object = QString::fromLatin1(object);
    return item;
}

} // namespace

// Pages that print the same count text at the same place share a form; any other
// difference (the page's own number in the format, the object, the place, the page's
// size) makes a form of its own, however many forms came before.
TEST(PdfPageCountForms, SharesAFormOnlyBetweenItemsDrawnAlike)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    PdfFile file(device);
    PdfPageCountForms forms(file);
    const QSizeF a4(595, 842);
    QList<QByteArray> perPage;
    for (int page = 1; page <= 300; ++page)
        perPage << forms.use(countItem(QStringLiteral("Halaman %1 dari {count}").arg(page).toLatin1(), "Footer/txtHal"), a4);
    EXPECT_EQ(QSet<QByteArray>(perPage.begin(), perPage.end()).size(), 300);

    const struct {
        PageItem item;
        QSizeF page;
        QByteArray name;
    } cases[] = {
        {countItem("Halaman 7 dari {count}", "Footer/txtHal"), a4, perPage.at(6)},
        {countItem("Halaman 300 dari {count}", "Footer/txtHal"), a4, perPage.at(299)},
        {countItem("Halaman 7 dari {count}", "Header/txtHal"), a4, "Count301"},
        {countItem("Halaman 7 dari {count}", "Footer/txtHal", 20), a4, "Count302"},
        {countItem("Halaman 7 dari {count}", "Footer/txtHal"), QSizeF(842, 595), "Count303"},
        {countItem("Halaman 7 dari {count}", "Header/txtHal"), a4, "Count301"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(forms.use(row.item, row.page), row.name);
    }
}
