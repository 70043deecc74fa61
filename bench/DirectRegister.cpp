#include "bench/DirectRegister.h"

#include "data/Koneksi.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>

namespace {

const char *const Query = R"(
SELECT pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien || ' ( ' || jk.reportdisplay || ' )',
       ru2.namaruangan, klp.kelompokpasien, kl.namakelas, jp.jenisproduk, pr.namaproduk,
       pp.jumlah, pp.hargajual, pp.jumlah * (pp.hargajual - COALESCE(pp.hargadiscount, 0))
FROM pasiendaftar_t pd
JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec
JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec
JOIN produk_m pr ON pr.id = pp.produkfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk
LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk
JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk
ORDER BY pd.tglregistrasi, pd.noregistrasi)";

// Column left edges and widths in millimetres, as the register's definition has them.
const double Left[] = {0, 25, 44, 60, 100, 128, 150, 165, 187, 224, 234, 254};
const double Width[] = {24, 18, 15, 39, 27, 21, 14, 21, 36, 9, 19, 22};

} // namespace

int drawRegisterDirectly(const QString &pdfPath)
{
    QSqlQuery rows(Koneksi::cnKoneksi());
    rows.setForwardOnly(true);
    rows.exec(QString::fromLatin1(Query));

    QPdfWriter pdf(pdfPath);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    QPainter painter(&pdf);
    const double dotsPerMm = pdf.resolution() / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(7.5);
    painter.setFont(font);

    const double bottom = 190 - 6;
    int pages = 1;
    double y = 0;
    auto header = [&] {
        painter.drawText(QRectF(0, 0, 277, 6), Qt::AlignCenter, QStringLiteral("BUKU REGISTER PELAYANAN PASIEN"));
        painter.drawLine(QLineF(0, 7, 277, 7));
        y = 8;
    };
    header();
    while (rows.next()) {
        if (y + 5 > bottom) {
            painter.drawText(QRectF(237, bottom + 1, 40, 4.5), Qt::AlignRight, QStringLiteral("Halaman %1").arg(pages));
            pdf.newPage();
            ++pages;
            header();
        }
        for (int column = 0; column < 12; ++column)
            painter.drawText(QRectF(Left[column], y, Width[column], 4.5), Qt::AlignLeft | Qt::TextWordWrap,
                             rows.value(column).toString());
        y += 5;
    }
    painter.drawText(QRectF(237, bottom + 1, 40, 4.5), Qt::AlignRight, QStringLiteral("Halaman %1").arg(pages));
    return pages;
}
