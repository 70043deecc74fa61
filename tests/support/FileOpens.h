#pragma once

#include <QString>

// Counts the opens of one file from the moment it is made, by the system's notices of the
// file's accesses (inotify): what a test counts is what the code did, however long it took.
class FileOpens {
public:
    explicit FileOpens(const QString &path);
    ~FileOpens();
    FileOpens(const FileOpens &) = delete;
    FileOpens &operator=(const FileOpens &) = delete;

    // Empty when the file is watched; otherwise why not.
    const QString &failure() const { return failure_; }
    // The opens since the last call (or since the watch began). The system queues its
    // notices as each open happens, so every open that has returned is counted; more than
    // its queue holds (16,384 by default) count as that many.
    int count();

private:
    int watcher_ = -1;
    QString failure_;
};
