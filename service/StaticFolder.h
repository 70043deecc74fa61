#pragma once

#include <QByteArray>
#include <QString>

// The folder of static files (VDir), held open for the requests: opened beneath the folder
// that holds it without following a link, and looked at again by its name there before
// the first request of each turn of the server's event loop, so that a VDir swapped for a
// symbolic link (by anyone who may rename in the drive root) serves nothing, and one
// replaced by another folder is opened anew. The files themselves are opened from the
// descriptor held (StaticFileOpen), so whatever is served between two looks comes from
// the folder that was VDir at the first.
class StaticFolder {
public:
    enum class State {
        Open,
        Missing,  // nothing of that name, or not a folder
        Link,     // a symbolic link: nothing is served from it
    };

    StaticFolder() = default;
    StaticFolder(const StaticFolder &) = delete;
    StaticFolder &operator=(const StaticFolder &) = delete;
    ~StaticFolder();

    // The folder's full path, "/"-separated; closes what was held.
    void setPath(const QString &path);
    const QString &path() const { return path_; }
    // Checks that the name still stands for the folder held (one look at the name),
    // opening it when it is not held yet or was replaced; once it does, until lookAgain().
    State check();
    // The next check() looks at the name again: as each turn of the event loop ends, so
    // that the requests of one turn cost one look, and a turn's requests that came after
    // a swap are served after the look that sees it.
    void lookAgain() { lookDue_ = true; }
    // The folder's descriptor once check() said Open; -1 on Windows, where files are
    // opened by their paths.
    int descriptor() const { return folder_; }

private:
    void close();

    QString path_;
    // The folder's name in the folder that holds it, and that folder's path, as the
    // system's calls take them.
    QByteArray name_;
    QByteArray parentPath_;
    int parent_ = -1;
    int folder_ = -1;
    quint64 device_ = 0;
    quint64 inode_ = 0;
    bool lookDue_ = true;
};
