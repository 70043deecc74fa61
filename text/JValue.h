#pragma once

#include <QString>
#include <memory>
#include <type_traits>

class JNode;

// One value a JNode holds: text, a number (kept as a double whatever its C++ type),
// a boolean, the empty value (written as null) or another node, held by reference.
class JValue {
public:
    enum class Kind { Empty, Text, Number, Boolean, Node };

    JValue() = default;
    JValue(std::nullptr_t) {}
    JValue(const QString &text) : kind_(Kind::Text), text_(text) {}
    JValue(const char *utf8) : kind_(Kind::Text), text_(QString::fromUtf8(utf8)) {}
    JValue(bool value) : kind_(Kind::Boolean), boolean_(value) {}
    template <typename Number>
        requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>)
    JValue(Number value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}
    JValue(std::shared_ptr<JNode> node) : kind_(Kind::Node), node_(std::move(node)) {}

    Kind kind() const { return kind_; }
    const QString &text() const { return text_; }
    double number() const { return number_; }
    bool boolean() const { return boolean_; }
    const std::shared_ptr<JNode> &node() const { return node_; }

private:
    Kind kind_ = Kind::Empty;
    QString text_;
    double number_ = 0;
    bool boolean_ = false;
    std::shared_ptr<JNode> node_;
};
