#pragma once

// The per-user runtime folder (XDG_RUNTIME_DIR) the print jobs' temporary files go into.
// A start from su, a container or a service manager without a login session has none, and
// Qt then warns on standard error at every start before making one of its own in /tmp.
// provideIfMissing() makes that folder first, quietly: <temp>/runtime-<uid>, the user's own
// and mode 0700, or a fresh private one where that name is taken by someone else.
// Does nothing where the variable is set or the system has no such folders.
namespace RuntimeFolder {

void provideIfMissing();

} // namespace RuntimeFolder
