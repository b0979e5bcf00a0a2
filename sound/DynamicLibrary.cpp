/*
 * Opens the first library in a list of names that loads, and looks up symbols in it, nullptr if
 * none did.
 */
#include "DynamicLibrary.h"

#include <dlfcn.h>

TDynamicLibrary::TDynamicLibrary(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        handle_ = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) {
            return;
        }
    }
}

void* TDynamicLibrary::Symbol(const char* name) const
{
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}
