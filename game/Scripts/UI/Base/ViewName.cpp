/*
 * Demangles a type's runtime name and keeps what follows the last "::", falling back to the raw
 * name when demangling fails.
 */
#include "Scripts/UI/Base/ViewName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}
