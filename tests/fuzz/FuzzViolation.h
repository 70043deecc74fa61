#pragma once

#include <stdexcept>
#include <string>

// A broken promise found by a fuzz target. Uncaught, it ends the fuzzer with the input
// saved; in the corpus replay test it fails the test with its text.
class FuzzViolation : public std::logic_error {
public:
    using std::logic_error::logic_error;

    static void require(bool holds, const std::string &promise)
    {
        if (!holds)
            throw FuzzViolation(promise);
    }
};
