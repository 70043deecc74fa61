#pragma once

#include <QString>

// The care setting an examination recap is asked for, read from its department value:
// "" every setting, 18 outpatient care, 16 inpatient care; another number asks for no
// setting of its own, so it is read as every setting too.
enum class CareSetting { Every, Outpatient, Inpatient };

// A value that is neither "" nor a number raises a Failure: the recap prints nothing.
CareSetting CareSettingOf(const QString &idDepartemen);
