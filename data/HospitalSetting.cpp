/*
 * Reads hospital settings for documents, where a missing value must not stop the work.
 */
#include "data/HospitalSetting.h"

#include "data/Settings.h"
#include "text/Failure.h"

QString HospitalSetting(const QString &key)
{
    try {
        return ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RumahSakit"), key);
    } catch (const Failure &) {
        // Other exception types still reach the caller.
        return {};
    }
}

QString HospitalSettingsLine(const QStringList &keys)
{
    QStringList values;
    for (const QString &key : keys) {
        const QString value = HospitalSetting(key).trimmed();
        // Blank values are dropped, so "A", " ", "B" gives "A, B".
        if (!value.isEmpty())
            values << value;
    }
    return values.join(QStringLiteral(", "));
}
