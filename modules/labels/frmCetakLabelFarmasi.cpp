/*
 * Four entry points lead to one print step and differ in two choices: which line table is read and
 * whether a product filter applies. The product list is read and the query built before the
 * report, so a bad list or an empty record number throws with nothing printed.
 */
#include "modules/labels/frmCetakLabelFarmasi.h"

#include "modules/labels/ProductList.h"

using Lines = PrescriptionLabelQuery::Lines;

void frmCetakLabelFarmasi::CetakLabelFarmasi(const QString &norec, const QString &)
{
    print(norec, Lines::Medicine, ProductList());
}

void frmCetakLabelFarmasi::CetakLabelFarmasiCeklis(const QString &norec, const QString &ProdukFk, const QString &,
                                                   const QString &)
{
    print(norec, Lines::Medicine, ProductList::fromProdukFk(ProdukFk));
}

void frmCetakLabelFarmasi::CetakLabelFarmasiOk(const QString &norec, const QString &)
{
    print(norec, Lines::Chronic, ProductList());
}

void frmCetakLabelFarmasi::CetakLabelFarmasiCeklisOk(const QString &norec, const QString &ProdukFk, const QString &,
                                                     const QString &)
{
    print(norec, Lines::Chronic, ProductList::fromProdukFk(ProdukFk));
}

void frmCetakLabelFarmasi::print(const QString &norec, Lines lines, const ProductList &products)
{
    const LabelQuery query = PrescriptionLabelQuery::standard(norec, lines, products);
    QStringList fields = prescriptionFields();
    // Binds the noresep field to the noresepok column, which the query selects for chronic lines
    // only. prescriptionFields() must hold the plain entry "noresep": indexOf gives -1 otherwise,
    // and replace needs a valid index.
    if (lines == Lines::Chronic)
        fields.replace(fields.indexOf(QStringLiteral("noresep")), QStringLiteral("noresep=noresepok"));
    labelReport(QStringLiteral("Cr_cetakLabelObatE"), query, fields);
    printLabels();
}
