#pragma once

#include <QString>

// The database password as Setting.ini keeps it: encrypted for the current user
// (libsodium secretbox with a key kept in the user's own configuration folder, readable
// by that user only) and marked, so that a plain password from an older file is still
// recognised and used as it stands.
namespace ProtectedPassword {

// The marked, encrypted form; creates the user's key on first use.
QString protect(const QString &password);

// The password itself: a marked value decrypted, any other value as it stands. A
// marked value that does not decrypt with the user's key fails.
QString unprotect(const QString &stored);

bool isProtected(const QString &stored);

} // namespace ProtectedPassword
