#pragma once

#include <QString>

// Folders under the drive root, which the desktop users of the workstation share: each is
// sticky (as the drive root is), so that in a folder the whole group may write to nobody
// renames, replaces or removes what another made there (a part of the hospital's
// definitions, a printed PDF, a file of VDir).
namespace SharedFolder {

// Makes the folder and those above it that are missing, each sticky and open to the group
// (rwx); the system gives each the group, and the setgid bit, of the folder above it. False
// when one cannot be made.
bool make(const QString &path);

// Makes sticky every folder under root, root too, that this account owns and its group may
// write to but that is not sticky yet (a folder a user made by hand), and takes the group's
// and others' write off every file there this account owns (one copied in by hand under a
// desktop's umask 002); links are not followed.
void keepOwnToThisAccount(const QString &root);

} // namespace SharedFolder
