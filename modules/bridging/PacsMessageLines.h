#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The one-line messages the picture archive reads from its drop folders: fields between
// "|", nothing quoted or trimmed, a null value an empty field.
namespace PacsMessageLines {

// One row of the order query; the dates already in the archive's digits.
struct OrderRow {
    QVariant tglpelayanan;
    QVariant modality;
    QVariant prid;
    QVariant namaproduk;
    QVariant objectpegawaiorderfk;
    QVariant namadokter;
    QVariant namadepartemen;
    QVariant namapasien;
    QVariant nocm;
    QVariant tgllahir;
    QVariant mf;
};

// One row of the result query.
struct ResultRow {
    QVariant tanggal;
    QVariant nocm;
    QVariant produkfk;
    QVariant pegawaifk;
    QVariant namadokter;
    QVariant keterangan;
};

// The last 10 characters of the order number followed by the row's place in the order,
// counted from 1.
QString orderAccession(const QString &noorder, int rowNumber);

// The last 11 characters of the caller's accession, which names a file: none when the
// whole text is not a plain file name (empty is taken, it names "RES.txt").
std::optional<QString> resultAccession(const QString &argument);

// The 59 fields of an order message; the study UID is the root followed by the accession.
QString orderLine(const QString &accession, const QString &studyUidRoot, const OrderRow &row);

// The 24 fields of a result message.
QString resultLine(const QString &accession, const ResultRow &row);

} // namespace PacsMessageLines
