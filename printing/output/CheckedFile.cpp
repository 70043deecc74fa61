#include "printing/output/CheckedFile.h"

#include "printing/output/PartFile.h"

#include <cerrno>
#include <cstring>

CheckedFile::CheckedFile(const QString &path) : QFile(PartFile::of(path)), path_(path) {}

CheckedFile::~CheckedFile()
{
    if (finished_)
        return;
    QFile::close();
    remove();
}

void CheckedFile::openFor(const PrintTarget &target)
{
    if (!open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw writeFailure(target);
}

qint64 CheckedFile::writeData(const char *data, qint64 length)
{
    errno = 0;
    const qint64 written = QFile::writeData(data, length);
    if (written != length)
        noteFailure();
    return written;
}

void CheckedFile::close()
{
    if (!isOpen())
        return;
    // QPdfWriter closes the file itself when it ends: what is still buffered goes out here.
    errno = 0;
    if (!flush())
        noteFailure();
    errno = 0;
    QFile::close();
    if (error() != QFileDevice::NoError)
        noteFailure();
}

void CheckedFile::noteFailure()
{
    // The first cause is the one to tell; what fails after it follows from it. The
    // system's reason is in errno (the file's own error text says only "Unknown error").
    const int cause = errno;
    if (failed_)
        return;
    failed_ = true;
    failure_ = cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : errorString();
}

void CheckedFile::finish(const PrintTarget &target)
{
    close();
    if (failed_)
        throw writeFailure(target);
    errno = 0;
    if (!PartFile::complete(path_)) {
        noteFailure();
        throw writeFailure(target);
    }
    setFileName(path_);
    finished_ = true;
}

Failure CheckedFile::writeFailure(const PrintTarget &target) const
{
    return target.failure(QStringLiteral("cannot write \"%1\": %2").arg(path_, failed_ ? failure_ : errorString()));
}
