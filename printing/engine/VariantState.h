#pragma once

#include <QVariant>

// A value's type and null state read in place. QVariant's own isValid(), typeId() and
// isNull() are calls into the library, and the rows ask them of every value they keep,
// compare and print. isNull() gives what QVariant::isNull() gives: true for no value, a
// NULL of a type, and a null pointer.
class VariantState {
public:
    static bool isValid(const QVariant &value) { return value.data_ptr().typeInterface() != nullptr; }
    static int typeId(const QVariant &value) { return value.data_ptr().typeId(); }

    static bool isNull(const QVariant &value)
    {
        const QVariant::Private &d = value.data_ptr();
        if (d.is_null || !isValid(value))
            return true;
        return (d.type().flags() & QMetaType::IsPointer) && d.get<void *>() == nullptr;
    }

    template <typename T>
    static const T &held(const QVariant &value)
    {
        return *static_cast<const T *>(value.constData());
    }
};
