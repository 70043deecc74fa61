#pragma once

#include <QString>
#include <QVariantList>

// The products a pharmacist ticked for a checklist label (ProdukFk): the label lines
// kept are those of these product ids. "" ticks nothing and filters nothing.
class ProductList {
public:
    // Reads ProdukFk by ListElements; each element must be a whole number. A list with
    // no element, an empty element or one that is not a product id raises a Failure
    // naming the list, so nothing of the prescription prints.
    static ProductList fromProdukFk(const QString &ProdukFk);

    bool filters() const { return !ids_.isEmpty(); }
    // " AND column IN (?, …)" with one marker per id; "" when the list filters nothing.
    QString condition(const QString &column) const;
    // The ids as integers, in the order of the condition's markers.
    const QVariantList &values() const { return ids_; }
    // The values of a select whose one condition before the filter takes recordNumber.
    QVariantList valuesAfter(const QString &recordNumber) const { return QVariantList{recordNumber} + ids_; }

private:
    QVariantList ids_;
};
