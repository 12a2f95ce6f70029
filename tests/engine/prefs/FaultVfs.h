#pragma once

#include <atomic>
#include <cstring>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace cf::test {

// What the disk does wrong while a FaultVfs is armed.
enum class Fault {
    None,
    DiskFull,  // writes fail with SQLITE_FULL, the shared-memory index can't grow
    IoError,   // every read and write fails
    ReadOnly,  // files open read-only, as a file without write permission does
    Busy,      // another process holds the write lock: the lock can't be had
};

// A SQLite VFS that passes everything to the platform's own VFS and fails on demand, the way
// SQLite's own tests inject faults. While it lives it is SQLite's default VFS, so the code under
// test opens its files through it unchanged. Its sleep returns at once (and is counted), so a
// busy wait inside SQLite takes no real time.
//
// One at a time; not copyable.
class FaultVfs {
public:
    FaultVfs() {
        _real = sqlite3_vfs_find(nullptr);
        _vfs.iVersion = 3;
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.mxPathname = _real->mxPathname;
        _vfs.zName = "cf-fault";
        _vfs.pAppData = this;
        _vfs.xOpen = Open;
        _vfs.xDelete = [](sqlite3_vfs* vfs, const char* name, int syncDir) {
            return Real(vfs)->xDelete(Real(vfs), name, syncDir);
        };
        _vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
            return Real(vfs)->xAccess(Real(vfs), name, flags, out);
        };
        _vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
            return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
        };
        _vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); };
        _vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); };
        _vfs.xDlSym = [](sqlite3_vfs* vfs, void* handle, const char* symbol) {
            return Real(vfs)->xDlSym(Real(vfs), handle, symbol);
        };
        _vfs.xDlClose = [](sqlite3_vfs* vfs, void* handle) { Real(vfs)->xDlClose(Real(vfs), handle); };
        _vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
            return Real(vfs)->xRandomness(Real(vfs), size, out);
        };
        _vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
            ++Self(vfs)._sleeps;
            return microseconds;
        };
        _vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* out) { return Real(vfs)->xCurrentTime(Real(vfs), out); };
        _vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
            return Real(vfs)->xGetLastError(Real(vfs), size, out);
        };
        _vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* out) {
            return Real(vfs)->xCurrentTimeInt64(Real(vfs), out);
        };
        _vfs.xSetSystemCall = [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
            return Real(vfs)->xSetSystemCall(Real(vfs), name, call);
        };
        _vfs.xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            return Real(vfs)->xGetSystemCall(Real(vfs), name);
        };
        _vfs.xNextSystemCall = [](sqlite3_vfs* vfs, const char* name) {
            return Real(vfs)->xNextSystemCall(Real(vfs), name);
        };
        if (sqlite3_vfs_register(&_vfs, 1) != SQLITE_OK) ADD_FAILURE() << "can't register the fault VFS";
    }
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;
    ~FaultVfs() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }

    // Applies to every file opened through the VFS, also those already open.
    void Arm(Fault fault) { _fault = fault; }
    void Disarm() { _fault = Fault::None; }
    Fault Armed() const { return _fault; }
    // How often SQLite slept (in its busy wait) so far.
    int Sleeps() const { return _sleeps; }

private:
    // Our file, with the real VFS's file right behind it in the same allocation.
    struct File {
        sqlite3_file base;
        FaultVfs* owner;
        sqlite3_file* real;
    };

    static FaultVfs& Self(sqlite3_vfs* vfs) { return *static_cast<FaultVfs*>(vfs->pAppData); }
    static sqlite3_vfs* Real(sqlite3_vfs* vfs) { return Self(vfs)._real; }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).real; }
    static Fault FaultOf(sqlite3_file* file) { return Of(file).owner->_fault; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File& ours = Of(file);
        std::memset(&ours, 0, sizeof ours);
        ours.owner = &Self(vfs);
        ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
        if (ours.owner->_fault == Fault::ReadOnly && (flags & SQLITE_OPEN_READWRITE)) {
            // As the platform's VFS does for a file it may not write: open it for reading.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        int rc = Real(vfs)->xOpen(Real(vfs), name, ours.real, flags, outFlags);
        ours.base.pMethods = ours.real->pMethods ? &METHODS : nullptr;
        return rc;
    }

    static constexpr sqlite3_io_methods METHODS = {
        3,
        [](sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); },
        [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
            if (FaultOf(f) == Fault::IoError) return SQLITE_IOERR_READ;
            return RealOf(f)->pMethods->xRead(RealOf(f), out, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            if (FaultOf(f) == Fault::IoError) return SQLITE_IOERR_WRITE;
            if (FaultOf(f) == Fault::DiskFull) return SQLITE_FULL;
            return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return RealOf(f)->pMethods->xTruncate(RealOf(f), size); },
        [](sqlite3_file* f, int flags) {
            if (FaultOf(f) == Fault::IoError) return SQLITE_IOERR_FSYNC;
            return RealOf(f)->pMethods->xSync(RealOf(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); },
        [](sqlite3_file* f, int level) {
            if (FaultOf(f) == Fault::Busy && level > SQLITE_LOCK_SHARED) return SQLITE_BUSY;
            return RealOf(f)->pMethods->xLock(RealOf(f), level);
        },
        [](sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); },
        [](sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); },
        [](sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); },
        [](sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            if (FaultOf(f) == Fault::IoError || (FaultOf(f) == Fault::DiskFull && extend)) return SQLITE_IOERR_SHMSIZE;
            return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int count, int flags) {
            // Slot 0 of the WAL index is the write lock.
            bool takesWriteLock = offset == 0 && (flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE);
            if (FaultOf(f) == Fault::Busy && takesWriteLock) return SQLITE_BUSY;
            return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, count, flags);
        },
        [](sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); },
        [](sqlite3_file* f, int deleteFlag) { return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag); },
        [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, out);
        },
        [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
        },
    };

    sqlite3_vfs _vfs{};
    sqlite3_vfs* _real = nullptr;
    // Set by the test, read on whichever thread SQLite runs on (a store's writer has its own).
    std::atomic<Fault> _fault = Fault::None;
    std::atomic<int> _sleeps = 0;
};

}  // namespace cf::test
