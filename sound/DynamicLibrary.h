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
    // Why none opened, in the loader's words.
    const std::string& Problem() const { return problem_; }

    // Points `function` at the named symbol; false (and nullptr) when it is missing.
    template <class F> bool Bind(F*& function, const char* name) const
    {
        function = reinterpret_cast<F*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;
    void* handle_ = nullptr;
    std::string problem_;
};

// Says once, on the standard error, that a library the sound needs is missing and what that
// means; to be called from the one place that loads it.
void SayLibraryMissing(const TDynamicLibrary& library, const char* what, const char* name,
                       const char* consequence);

// Binds a member of an API table to the function of the same name, through its macro
// expansion where a header renames it.
#define KARUNIA_NAME_OF(f) #f
#define KARUNIA_BIND(library, table, member, function)                                             \
    (library).Bind((table).member, KARUNIA_NAME_OF(function))
