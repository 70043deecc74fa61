#include "printing/engine/VariantState.h"

#include <QDateTime>
#include <QObject>

#include <gtest/gtest.h>

// The type and null state read in place are the library's own, for every kind of value the
// rows and the fields hold: no value, a NULL of a type, empty and filled values held in the
// variant or beside it, and pointers.
TEST(VariantStateTest, ReadsWhatTheLibraryAnswers)
{
    QObject object;
    const QVariant values[] = {
        QVariant(),
        QVariant(QMetaType::fromType<QString>()),
        QVariant(QMetaType::fromType<qlonglong>()),
        QVariant(QMetaType::fromType<QDateTime>()),
        QVariant(QString()),
        QVariant(QString("Poli Anak")),
        QVariant(0),
        QVariant(qlonglong(3000000000)),
        QVariant(0.0),
        QVariant(QDateTime()),
        QVariant(QDateTime(QDate(2024, 3, 1), QTime(8, 0))),
        QVariant(QByteArray("x")),
        QVariant(QVariantList{1, 2}),
        QVariant::fromValue<QObject *>(nullptr),
        QVariant::fromValue(&object),
    };
    for (const QVariant &value : values) {
        SCOPED_TRACE(value.metaType().name() ? value.metaType().name() : "(none)");
        EXPECT_EQ(VariantState::isValid(value), value.isValid());
        EXPECT_EQ(VariantState::typeId(value), value.typeId());
        EXPECT_EQ(VariantState::isNull(value), value.isNull());
    }
}
