/*
 * Turns a flag into its column name by using the enum value as the index into a fixed table.
 */
#include "modules/rawat-jalan/ToothMarks.h"

QString ToothMarks::name(ToothFlag flag)
{
    // Has to follow the enum entry for entry, as nothing checks the order: calculus is 3 in both.
    // A name too many fails to compile, while one too few leaves a null pointer at the end.
    static const char *const names[ToothFlagCount] = {
        "belumerupsi",           "erupsisebagian",        "anomalibentuk",         "calculus",
        "kariesdepan",           "karieskiri",            "karieskanan",           "kariesatas",
        "kariesbawah",           "nonvital",              "tambalanlogamdepan",    "tambalanlogamkiri",
        "tambalanlogamkanan",    "tambalanlogamatas",     "tambalanlogambawah",    "tambalannonlogamdepan",
        "tambalannonlogamkiri",  "tambalannonlogamkanan", "tambalannonlogamatas",  "tambalannonlogambawah",
        "mahkotalogamdepan",     "mahkotalogamkiri",      "mahkotalogamkanan",     "mahkotalogamatas",
        "mahkotalogambawah",     "mahkotanonlogamdepan",  "mahkotanonlogamkiri",   "mahkotanonlogamkanan",
        "mahkotanonlogamatas",   "mahkotanonlogambawah",  "sisaakar",              "gigihilang",
        "jembatan",              "gigitiruanlepas",
    };
    return QString::fromLatin1(names[int(flag)]);
}
