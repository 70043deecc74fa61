/*
 * Encrypts a password into marked text and turns such text back. Both directions use one random
 * key file in the user's configuration folder: protecting creates it when it is missing, while
 * unprotecting only reads it. Text without the marker is returned unchanged and needs neither the
 * library nor the key.
 */
#include "data/ProtectedPassword.h"

#include "text/Failure.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sodium.h>

namespace {

const QString Marker = QStringLiteral("{sb1}");
const QString KeyFileName = QStringLiteral("password.key");

QString keyPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(KeyFileName);
}

void initSodium()
{
    // A repeated call returns 1, not an error, so each operation can initialise without tracking
    // whether it was done before.
    if (sodium_init() < 0)
        throw Failure(QStringLiteral("The encryption library could not be initialised"));
}

QByteArray readKey(QFile &file)
{
    const QByteArray key = file.readAll();
    // The cipher functions take a bare pointer and read the full key length from it, so a shorter
    // file must not get through.
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Failure(QStringLiteral("The password key %1 is damaged").arg(file.fileName()));
    return key;
}

QByteArray existingKey()
{
    QFile file(keyPath());
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("The password key %1 cannot be read").arg(file.fileName()));
    return readKey(file);
}

QByteArray keyCreatedWhenMissing()
{
    // An existing key is reused, because replacing it would make every password sealed with it
    // unreadable.
    if (QFile::exists(keyPath()))
        return existingKey();
    QDir().mkpath(QFileInfo(keyPath()).absolutePath());
    QFile file(keyPath());
    // Created with owner-only permissions from the start, so no other user ever
    // sees the key, not even for a moment.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw Failure(QStringLiteral("The password key %1 cannot be created").arg(file.fileName()));
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    if (file.write(key) != key.size() || !file.flush()) {
        // A partial key left behind would count as existing on the next call and then fail the
        // size check.
        file.remove();
        throw Failure(QStringLiteral("The password key %1 cannot be written").arg(file.fileName()));
    }
    return key;
}

const unsigned char *bytes(const QByteArray &array)
{
    return reinterpret_cast<const unsigned char *>(array.constData());
}

} // namespace

namespace ProtectedPassword {

bool isProtected(const QString &stored)
{
    return stored.startsWith(Marker);
}

QString protect(const QString &password)
{
    initSodium();
    const QByteArray key = keyCreatedWhenMissing();
    const QByteArray clear = password.toUtf8();
    // Holds nonce, authentication tag and ciphertext in that order: an 8-byte password takes 24 +
    // 16 + 8 = 48 bytes, which is 64 Base64 characters, or 69 with the marker.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // The nonce must not repeat under one key; it is not secret, so it travels in front of the
    // ciphertext.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(clear), clear.size(), nonce, bytes(key));
    // Base64 holds no "~", so the stored value always ends at its own "~".
    return Marker + QString::fromLatin1(sealed.toBase64());
}

QString unprotect(const QString &stored)
{
    if (!isProtected(stored))
        return stored;
    initSodium();
    const QByteArray key = existingKey();
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(Marker.size()).toLatin1());
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // An empty password seals to exactly this overhead; anything shorter would make the size below
    // negative.
    if (sealed.size() < overhead)
        throw Failure(QStringLiteral("The stored password is damaged"));
    QByteArray clear(sealed.size() - overhead, Qt::Uninitialized);
    const unsigned char *nonce = bytes(sealed);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(clear.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce, bytes(key)) != 0) {
        throw Failure(QStringLiteral("The stored password cannot be decrypted with this user's key"));
    }
    return QString::fromUtf8(clear);
}

} // namespace ProtectedPassword
