#pragma once

#include <QString>

// The folder of the program's own where a print job's document waits until CUPS has
// taken it: in the user's runtime folder (gone at logout), readable by this user alone,
// and emptied at every start, so that no patient's document of a killed run stays
// behind in a folder every user reads.
namespace JobFolder {

// Made when missing, with mode 0700; throws Failure when it cannot be.
QString path();
// Removes what a run before this one left in it, and gives it back its mode.
void empty();

} // namespace JobFolder
