/*
 * Turns a type_info's mangled name into a readable one with the Itanium ABI demangler, freeing the
 * buffer it allocates and falling back to the raw name when demangling fails.
 */
#include "host/error.h"

#include <cstdlib>
#include <cxxabi.h>

namespace zeruv::detail {

std::string readableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace zeruv::detail
