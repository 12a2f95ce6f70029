#pragma once

#include <bit>
#include <string>

namespace cf {

// A shared library opened while the program runs rather than when it starts: for one that
// brings many others with it (TLS, Kerberos, image codecs) and is needed late or never, so a
// start-up neither maps nor relocates any of them.
//
// Lifetime: the library stays open until the process ends, whatever happens to this object,
// because functions taken from it may be held anywhere (and some libraries' exit handlers must
// not run before the process's).
class SharedLibrary {
public:
    // Opens `soname` (such as "libcurl.so.4"); when it can't, Loaded() is false and Error() says why.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return _handle != nullptr; }
    // Why the library, or the last function asked for, could not be had.
    const std::string& Error() const { return _error; }

    // Points `function` at the library's `symbol`, declared as in the library's own header
    // (decltype(&some_function)); false, with `function` null, when it is missing (Error() says so).
    template <class F>
    bool Take(F*& function, const char* symbol) {
        function = std::bit_cast<F*>(Find(symbol));
        return function != nullptr;
    }

private:
    void* Find(const char* symbol);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace cf
