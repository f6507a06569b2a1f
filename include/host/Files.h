// The host's file system: files of the client's packed data, read whole.
#pragma once

#include "kernel.h"

class IFile {
public:
    virtual int GetSize() = 0;
    // The number of bytes read; below `size` only at the end or on a read error.
    virtual int Read(void* buffer, int size) = 0;
    // Ends the file; it must not be used afterwards.
    virtual void Close() = 0;

protected:
    ~IFile() = default;
};

class IFileSystem : public IModule {
public:
    // Null when there is no such file.
    virtual IFile* OpenFile(const char* path, int mode) = 0;

protected:
    ~IFileSystem() = default;
};

// The mode the library opens its data files in.
inline constexpr int kFileReadPacked = 1;
