/*
 * Opens a library with dlopen and looks up its symbols with dlsym, keeping a readable reason for
 * the latest failure.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace cf {

namespace {

std::string LastError(const char* fallback) {
    const char* error = dlerror();
    return error ? error : fallback;
}

}  // namespace

SharedLibrary::SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle) _error = LastError("it can't be opened");
}

void* SharedLibrary::Find(const char* symbol) {
    if (!_handle) return nullptr;
    // Clears any older error, so the text read after a failed dlsym belongs to this lookup.
    dlerror();
    void* found = dlsym(_handle, symbol);
    if (!found) _error = LastError("it has no such function") + " (" + symbol + ")";
    return found;
}

}  // namespace cf
