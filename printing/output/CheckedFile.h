#pragma once

#include "printing/output/PrintTarget.h"

#include <QFile>

// A job's file that notices every write that did not reach the disk. QPdfWriter looks
// neither at what its device's writes return nor at how the device closes, so on a full
// drive it leaves a cut or empty PDF behind as if all went well. The file is written
// under its hidden part name (PartFile) and gets its own name only when the whole job
// reached it: one not finished (a job that failed on the way) is removed when it goes,
// and one of a run that was killed keeps the part name.
class CheckedFile : public QFile {
public:
    explicit CheckedFile(const QString &path);
    ~CheckedFile() override;

    // Opens the file for writing, from its start; throws Failure naming the target when
    // it cannot be.
    void openFor(const PrintTarget &target);
    void close() override;
    // Closes the file and gives it its own name; when anything written failed to reach
    // it, or the name cannot be given, removes it and throws Failure naming the target
    // and the cause. The file then stands for the named one.
    void finish(const PrintTarget &target);

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    void noteFailure();
    Failure writeFailure(const PrintTarget &target) const;

    QString path_;
    bool failed_ = false;
    bool finished_ = false;
    QString failure_;
};
