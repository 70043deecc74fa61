/*
 * Wraps a JSON object together with a text saying where it stands, and hands out its values by key
 * with a type check on each. Unknown keys are refused on construction; each value is checked when
 * it is asked for, so a wrong type in a key nobody reads goes unnoticed. Optional values return
 * the caller's fallback when the key is absent, and nested objects become nodes with a place and a
 * key list of their own.
 */
#pragma once

#include "text/Failure.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One JSON object of a definition, read strictly: a key it does not know, a value of the
// wrong type or a missing required value is an error that says where it was found.
class DefinitionNode {
public:
    // The parameters are moved from by the time the body runs, so the check and fail use the
    // members. The caller has to list each key it may read later, or a definition using that key
    // is refused here.
    DefinitionNode(QJsonObject object, QString where, const QStringList &allowed) : object_(std::move(object)), where_(std::move(where))
    {
        for (const QString &key : object_.keys())
            if (!allowed.contains(key))
                fail(QStringLiteral("unknown key \"%1\"").arg(key));
    }

    // Marked noreturn because choice ends in this call without returning a value.
    [[noreturn]] void fail(const QString &what) const { throw Failure(where_ + ": " + what, Failure::InvalidArgument); }
    const QString &where() const { return where_; }
    bool has(const QString &key) const { return object_.contains(key); }

    QString text(const QString &key, const QString &fallback = QString()) const
    {
        // Just an absent key takes the fallback. A key given as null is present and no string, so
        // it fails.
        if (!has(key))
            return fallback;
        if (!object_[key].isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(key));
        return object_[key].toString();
    }
    QString requiredText(const QString &key) const
    {
        // An empty text counts as missing, so callers can rely on at least one character.
        if (!has(key) || text(key).isEmpty())
            fail(QStringLiteral("\"%1\" is missing").arg(key));
        return text(key);
    }
    double number(const QString &key, double fallback) const
    {
        if (!has(key))
            return fallback;
        // The limit holds for values from the definition; the fallback is not checked, so a caller
        // may pass a negative one to recognise an absent key.
        if (!object_[key].isDouble() || object_[key].toDouble() < 0)
            fail(QStringLiteral("\"%1\" must be a number of millimetres or points, 0 or more").arg(key));
        return object_[key].toDouble();
    }
    double requiredNumber(const QString &key) const
    {
        if (!has(key))
            fail(QStringLiteral("\"%1\" is missing").arg(key));
        // The key is known to exist here, so the 0.0 is not used as a fallback.
        return number(key, 0.0);
    }
    bool flag(const QString &key, bool fallback = false) const
    {
        if (!has(key))
            return fallback;
        if (!object_[key].isBool())
            fail(QStringLiteral("\"%1\" must be true or false").arg(key));
        return object_[key].toBool();
    }
    DefinitionNode child(const QString &key, const QString &where, const QStringList &allowed) const
    {
        // A missing key reads as undefined and fails here as well; for an optional child, call has
        // first.
        if (!object_[key].isObject())
            fail(QStringLiteral("\"%1\" must be an object").arg(key));
        return DefinitionNode(object_[key].toObject(), where, allowed);
    }
    QJsonArray array(const QString &key) const
    {
        // An absent list and an empty one look the same to the caller. The elements are not
        // checked here, as they may be of any type.
        if (!has(key))
            return {};
        if (!object_[key].isArray())
            fail(QStringLiteral("\"%1\" must be a list").arg(key));
        return object_[key].toArray();
    }
    template <typename Value>
    Value choice(const QString &key, const QList<QPair<QString, Value>> &choices, Value fallback) const
    {
        if (!has(key))
            return fallback;
        const QString given = text(key);
        // The comparison is exact, including case, and a text not in the list is an error; it does
        // not fall back.
        for (const auto &choice : choices)
            if (choice.first == given)
                return choice.second;
        fail(QStringLiteral("\"%1\" cannot be \"%2\"").arg(key, given));
    }

private:
    QJsonObject object_;
    QString where_;
};
