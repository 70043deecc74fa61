#pragma once

#include <exception>

// The box a print member with its own error trap ends with: "<number> <description>" of
// the failure (0 for a failure that carries no number), an OK button only and the
// application's name as its title, through the Operator.
class FailureBox {
public:
    static void show(const std::exception &failure);
};
