#pragma once

#include "text/JValue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The JSON value of every endpoint answer: empty when new, then an object (keys kept
// in the order they were first written, compared case-sensitively) or an array,
// according to the first write, and never the other form afterwards. Every failure is
// a Failure with number Failure::InvalidArgument; a failing write leaves the members
// the node already had.
class JNode {
public:
    // The object's keys in insertion order.
    QStringList keys() const;
    bool IsArray() const { return form_ == Form::Array; }
    bool IsObject() const { return form_ == Form::Object; }

    // The node as JSON text: compact when whitespace is empty, otherwise one member per
    // line (CR LF), indented by whitespace repeated once per nesting level; level is the
    // depth of this node in the whole text.
    QString JSON(const QString &whitespace = QString(), int level = 0) const;

    // Adds the member key, or gives an existing one the new value in its old place.
    void setValue(const QString &key, const JValue &value);
    // Sets element index, growing the array with empty elements up to it.
    void setValue(int index, const JValue &value);

private:
    enum class Form { Empty, Object, Array };

    static void checkStorable(const JValue &value);
    void writeValue(QString &out, const JValue &value, const QString &whitespace, int level) const;

    Form form_ = Form::Empty;
    QStringList keyOrder_;
    QHash<QString, JValue> members_;
    QList<JValue> elements_;
    mutable bool writing_ = false;
};
