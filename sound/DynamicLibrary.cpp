/*
 * Opens the first library in a list that the loader accepts and looks up functions in it by name,
 * keeping the loader's reason for a failure.
 */
#include "DynamicLibrary.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>

TDynamicLibrary::TDynamicLibrary(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        handle_ = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) {
            return;
        }
        // Copied at once, since a later dl call may overwrite the text. When several names fail,
        // the last one's reason remains.
        const char* error = ::dlerror();
        problem_ = error != nullptr ? error : name;
    }
}

void SayLibraryMissing(const TDynamicLibrary& library, const char* what, const char* name,
                       const char* consequence)
{
    const std::string why =
        library.Loaded() ? std::string("it lacks a function the player needs") : library.Problem();
    std::fprintf(stderr, "%s: %s %s cannot be loaded (%s): %s\n", program_invocation_short_name,
                 what, name, why.c_str(), consequence);
}

void* TDynamicLibrary::Symbol(const char* name) const
{
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}
