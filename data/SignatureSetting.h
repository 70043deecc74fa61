#pragma once

#include <QString>

// The signers a hospital names for itself rather than through the staff table: keys of
// section "TandaTangan" in the program-folder Setting.ini (a head of installation's name
// under one key, the civil-servant number under "Nip" + that key). A key that is not set,
// or a settings file that is missing, reads as "".
QString SignatureSetting(const QString &key);
