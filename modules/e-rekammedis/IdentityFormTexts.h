#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The texts the identity-only forms compose from the patient's first row and the clock.
namespace IdentityFormTexts {

// "05 Maret 2021" + separator + "09:07": separator " Jam " or " Jam : ".
QString printedAt(const QDateTime &clock, const QString &separator);
// "05 Maret 2021", and " Jam : 09:07": the belongings letter's two objects.
QString printedDate(const QDateTime &clock);
QString printedTime(const QDateTime &clock);
// A birth date as the patient query writes it ("05-03-1980" or "05 - 03 - 1980") as
// "1980/03/05", the form the age is counted from; "" when it does not read (no birth date).
QString birthDateForAge(const QString &tgllahir);
// age + " / " + birth date.
QString ageFirst(const QString &age, const QString &tgllahir);
// birth date + "   /  " + age.
QString birthDateFirst(const QString &tgllahir, const QString &age);
// name + " No. RM " + record number.
QString nameAndRecordNumber(const QVariant &namapasien, const QVariant &nocm);
// address + "  ,Kec. " + district + "  , " + city; a NULL adds nothing between the separators.
QString address(const QVariant &alamatlengkap, const QVariant &kecamatan, const QVariant &kotakabupaten);

} // namespace IdentityFormTexts
