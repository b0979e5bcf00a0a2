#pragma once
// A shared library opened when first needed, so that a start-up maps none of the sound's
// libraries. Opened once and kept for the rest of the run: libraries with threads and
// caches of their own are not safe to close.

#include <string>

class TDynamicLibrary
{
public:
    // Tries each name in turn; Loaded tells whether one opened.
    explicit TDynamicLibrary(std::initializer_list<const char*> names);
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    bool Loaded() const { return handle_ != nullptr; }

    // Points `function` at the named symbol; false (and nullptr) when it is missing.
    template <class F> bool Bind(F*& function, const char* name) const
    {
        function = reinterpret_cast<F*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;
    void* handle_ = nullptr;
};

// Binds a member of an API table to the function of the same name, through its macro
// expansion where a header renames it.
#define KARUNIA_NAME_OF(f) #f
#define KARUNIA_BIND(library, table, member, function)                                             \
    (library).Bind((table).member, KARUNIA_NAME_OF(function))
