#pragma once

#include <QString>
#include <stdexcept>

// A failure raised to the caller, with the error number the callers compare
// (5: invalid argument, as the settings and JSON routines raise it; 6: a number too large
// for its type; 13: a value of the wrong type).
class Failure : public std::runtime_error {
public:
    static constexpr int InvalidArgument = 5;
    static constexpr int Overflow = 6;
    static constexpr int TypeMismatch = 13;

    explicit Failure(const QString &description, int number = 0)
        : std::runtime_error(description.toStdString()), number_(number) {}

    int number() const { return number_; }
    QString description() const { return QString::fromStdString(what()); }

private:
    int number_;
};
