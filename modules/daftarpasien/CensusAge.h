#pragma once

#include <QString>

// The census column umur: the database's age of the birth date (years, months and days
// to the current date), written the way the hospital's documents write an age,
// "10 thn 4 bln 26 hari", rather than in the database's English interval text.
inline QString CensusAgeColumn()
{
    return QStringLiteral("EXTRACT(YEAR FROM age(ps.tgllahir))::int || ' thn '"
                          " || EXTRACT(MONTH FROM age(ps.tgllahir))::int || ' bln '"
                          " || EXTRACT(DAY FROM age(ps.tgllahir))::int || ' hari' AS umur");
}
