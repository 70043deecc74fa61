#include "printing/output/ZipArchive.h"

#include "text/Failure.h"

#include <QFile>

#include <zip.h>

namespace {

QString errorOf(zip *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

} // namespace

ZipArchive::ZipArchive(const QString &path)
    : path_(path)
{
    int error = 0;
    archive_ = zip_open(QFile::encodeName(path).constData(), 0, &error);
    if (!archive_) {
        zip_error_t detail;
        zip_error_init_with_code(&detail, error);
        const QString message = QString::fromLocal8Bit(zip_error_strerror(&detail));
        zip_error_fini(&detail);
        throw Failure(QStringLiteral("%1: the workbook cannot be opened: %2").arg(path, message));
    }
}

ZipArchive::~ZipArchive()
{
    if (archive_)
        zip_discard(archive_);
}

bool ZipArchive::contains(const QString &entry) const
{
    return zip_name_locate(archive_, entry.toUtf8().constData(), 0) >= 0;
}

QByteArray ZipArchive::read(const QString &entry) const
{
    const QByteArray name = entry.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_file_t *file = nullptr;
    if (zip_stat(archive_, name.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || !(file = zip_fopen(archive_, name.constData(), 0)))
        throw Failure(QStringLiteral("%1: the workbook has no part %2").arg(path_, entry));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (got != zip_int64_t(stat.size))
        throw Failure(QStringLiteral("%1: the part %2 cannot be read").arg(path_, entry));
    return bytes;
}

void ZipArchive::write(const QString &entry, const QByteArray &bytes)
{
    written_.append(bytes);
    const QByteArray &kept = written_.last();
    zip_source_t *source = zip_source_buffer(archive_, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source || zip_file_add(archive_, entry.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        if (source)
            zip_source_free(source);
        throw Failure(QStringLiteral("%1: the part %2 cannot be written: %3").arg(path_, entry, errorOf(archive_)));
    }
}

void ZipArchive::remove(const QString &entry)
{
    const zip_int64_t index = zip_name_locate(archive_, entry.toUtf8().constData(), 0);
    if (index >= 0 && zip_delete(archive_, zip_uint64_t(index)) != 0)
        throw Failure(QStringLiteral("%1: the part %2 cannot be removed: %3").arg(path_, entry, errorOf(archive_)));
}

void ZipArchive::commit()
{
    if (zip_close(archive_) != 0)
        throw Failure(QStringLiteral("%1: the workbook cannot be saved: %2").arg(path_, errorOf(archive_)));
    archive_ = nullptr;
    written_.clear();
}
