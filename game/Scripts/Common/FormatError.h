#pragma once
// Thrown when a text does not parse as the type asked for.
#include <stdexcept>

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
