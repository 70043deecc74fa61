#include "data/PrivateProfile.h"

#include "data/SharedFile.h"

#include <QByteArrayList>
#include <QFile>
#include <QDebug>
#include <QFileInfo>
#include <QSet>
#include <optional>

namespace {

// Lines are kept as the bytes they were, so that a write leaves every other line exactly
// as another program wrote it, whatever its code page.
struct ProfileText {
    QByteArray content;  // as read, to put back when a rewrite fails
    QByteArrayList lines;
    QByteArray lineEnd;
    bool endsWithLineEnd = true;
};

QByteArray nativeLineEnd()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

QByteArrayList splitLines(const QByteArray &content, const QByteArray &lineEnd)
{
    QByteArrayList lines;
    qsizetype start = 0;
    for (qsizetype end; (end = content.indexOf(lineEnd, start)) >= 0; start = end + lineEnd.size())
        lines << content.mid(start, end - start);
    lines << content.mid(start);
    return lines;
}

std::optional<ProfileText> load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    ProfileText text;
    text.content = content;
    text.lineEnd = content.contains("\r\n") ? QByteArrayLiteral("\r\n") : nativeLineEnd();
    // Lines end at every LF; a CR before it stays with its line, so a file whose lines
    // end differently (edited by hand, appended to by another program) reads whole.
    text.lines = splitLines(content, QByteArrayLiteral("\n"));
    text.endsWithLineEnd = text.lines.last().isEmpty();
    if (text.endsWithLineEnd)
        text.lines.removeLast();
    return text;
}

// The name of the section a "[name]" line opens.
std::optional<QString> sectionName(const QByteArray &line)
{
    const QString trimmed = QString::fromUtf8(line).trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QByteArray &line, const QString &key)
{
    const qsizetype equals = line.indexOf('=');
    return equals >= 0 && QString::fromUtf8(line.left(equals)).trimmed().compare(key, Qt::CaseInsensitive) == 0;
}

QString storedText(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
    const bool quoted = text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\''))
        && text.back() == text.front();
    return quoted ? text.mid(1, text.size() - 2) : text;
}

// Quotes keep blanks at the ends of a text, which a reader would otherwise take off.
QByteArray lineText(const QString &text)
{
    const bool needsQuotes = !text.isEmpty()
        && (text.front().isSpace() || text.back().isSpace()
            || ((text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) && text.back() == text.front()));
    return (needsQuotes ? QLatin1Char('"') + text + QLatin1Char('"') : text).toUtf8();
}

QByteArray keyLine(const QString &key, const QString &text)
{
    return key.toUtf8() + '=' + lineText(text);
}

// A line the write adds, ended as the file's lines are.
QByteArray newLine(const ProfileText &profile, const QByteArray &line)
{
    return profile.lineEnd == "\r\n" ? line + '\r' : line;
}

struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;   // one past its last line
};

SectionRange findSection(const QByteArrayList &lines, const QString &section)
{
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines[i]);
        if (!name)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0)
            range.header = i;
    }
    if (range.header >= 0)
        range.end = lines.size();
    return range;
}

qsizetype findKey(const QByteArrayList &lines, const SectionRange &range, const QString &key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (isKeyLine(lines[i], key))
            return i;
    }
    return -1;
}

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// A new file gets the mode the process makes new files with, or the group's write too
// where it is a settings file every user's program saves; one that cannot be written whole
// is not left behind.
bool createWhole(const QString &path, const QByteArray &content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failed(error, file.errorString());
    SharedFile::shareIfMade(file, true);
    if (file.write(content) == content.size() && file.flush())
        return true;
    const QString why = file.errorString();
    file.remove();
    return failed(error, why);
}

// An existing file is rewritten in place: it keeps its owner, group and mode whoever
// saves it, and it can be saved by a user who may write the file but not its folder (the
// program folder of an installed workstation). Content that cannot be written whole is
// replaced by the old content again.
bool rewriteInPlace(const QString &path, const QByteArray &old, const QByteArray &content, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed(error, file.errorString());
    if (file.write(content) == content.size() && file.resize(content.size()))
        return true;
    const QString why = file.errorString();
    file.seek(0);
    if (file.write(old) != old.size() || !file.resize(old.size()))
        qWarning().noquote() << path << "could not be put back as it was:" << file.errorString();
    return failed(error, why);
}

} // namespace

PrivateProfile::PrivateProfile(QString path)
    : path_(std::move(path))
{
}

QString PrivateProfile::readString(const QString &section, const QString &key, const QString &defaultText) const
{
    const std::optional<ProfileText> text = load(path_);
    if (!text)
        return defaultText;
    const SectionRange range = findSection(text->lines, section);
    if (range.header < 0)
        return defaultText;
    const qsizetype line = findKey(text->lines, range, key);
    return line < 0 ? defaultText : storedText(text->lines[line]);
}

QStringList PrivateProfile::keys(const QString &section) const
{
    QStringList names;
    for (const auto &[name, text] : entries(section))
        names.append(name);
    return names;
}

QList<QPair<QString, QString>> PrivateProfile::entries(const QString &section) const
{
    QList<QPair<QString, QString>> found;
    const std::optional<ProfileText> text = load(path_);
    if (!text)
        return found;
    QSet<QString> seen;
    const SectionRange range = findSection(text->lines, section);
    for (qsizetype i = range.header + 1; range.header >= 0 && i < range.end; ++i) {
        const QByteArray &line = text->lines[i];
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QString name = QString::fromUtf8(line.left(equals)).trimmed();
        // The first of keys that differ only in case wins, as a read finds it.
        if (!name.isEmpty() && !seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            found.append({name, storedText(line)});
        }
    }
    return found;
}

bool PrivateProfile::writeString(const QString &section, const QString &key, const QString &text, QString *error) const
{
    const std::optional<ProfileText> existing = load(path_);
    ProfileText profile = existing.value_or(ProfileText{{}, {}, nativeLineEnd(), true});
    QByteArrayList &lines = profile.lines;
    const SectionRange range = findSection(lines, section);
    if (range.header < 0) {
        lines << newLine(profile, '[' + section.toUtf8() + ']') << newLine(profile, keyLine(key, text));
    } else if (const qsizetype line = findKey(lines, range, key); line >= 0) {
        const bool endsWithCr = lines[line].endsWith('\r');
        lines[line] = lines[line].left(lines[line].indexOf('=') + 1) + lineText(text) + (endsWithCr ? "\r" : "");
    } else {
        // A new key joins the end of its section's text, before the blank lines that
        // separate it from the next section.
        qsizetype insertAt = range.end;
        while (insertAt > range.header + 1 && lines[insertAt - 1].trimmed().isEmpty())
            --insertAt;
        lines.insert(insertAt, newLine(profile, keyLine(key, text)));
    }

    QByteArray content = lines.join('\n');
    if (profile.endsWithLineEnd || range.header < 0)
        content += '\n';
    if (existing)
        return rewriteInPlace(path_, existing->content, content, error);
    if (QFileInfo::exists(path_))
        return failed(error, QStringLiteral("cannot be read"));
    return createWhole(path_, content, error);
}
