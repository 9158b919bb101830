#pragma once
#include <stdexcept>

// A mistake in how the program was called (an option, a script line): reported, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
