/*
 * Copies one message file into a drop folder and gives back a refused folder or a failed copy as
 * text.
 */
#include "modules/bridging/PacsDropFolder.h"

#include <QDir>

#include <filesystem>
#include <system_error>

std::optional<QString> PacsDropFolder::copyInto(const QString &folder, const QString &file)
{
    // The test looks at the text alone, so a folder named "a..b" is refused as well.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || folder.contains(QStringLiteral("..")))
        return QStringLiteral("drop folder \"%1\" refused (an absolute path without \"..\" is needed): %2 is not copied")
            .arg(folder, file);
    const std::filesystem::path source(file.toStdString());
    const std::filesystem::path target = std::filesystem::path(folder.toStdString()) / source.filename();
    std::error_code error;
    // The overload with an error code turns a missing folder or a full disk into a returned text
    // rather than an exception.
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        return QStringLiteral("%1 is not copied into %2: %3")
            .arg(file, folder, QString::fromLocal8Bit(error.message().c_str()));
    return std::nullopt;
}
