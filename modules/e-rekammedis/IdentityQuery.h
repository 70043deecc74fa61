#pragma once

#include <QString>
#include <QVariantList>

// The patient query of an identity-only form, in one of its shapes: A (all enabled
// patients of the record number, birth date "dd-MM-yyyy", the name with its sex letter),
// B (the same, birth date "dd - MM - yyyy", no name with sex), C (B's first row, by
// patient id), and the answer sheets' patient header (with the address).
struct IdentityQuery {
    enum class Shape { A, B, C, Header };

    QString text;
    QVariantList values;

    static IdentityQuery of(Shape shape, const QString &noCm);
};
