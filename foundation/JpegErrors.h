#ifndef STORIOLA_FOUNDATION_JPEGERRORS_H
#define STORIOLA_FOUNDATION_JPEGERRORS_H

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs the standard types declared first.
#include <jpeglib.h>

namespace Velbin {

// How the JPEG library's errors reach the program's decoder and encoder. The library reports
// a fatal error by calling error_exit, which must not return: the message is logged and the
// work jumps back to where it set jump (setjmp). Warnings (a file cut short, corrupt data)
// are kept quiet, as the toolkit's reader and writer keep them: the picture is still given,
// as far as it goes. The object must outlive the library's use of it and not move after the
// jump is set.
struct JpegErrors
{
    // The library's own part first: the library hands back its address.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    // "decoder" or "encoder", for the log line.
    const char* work;

    // The library's error manager for this work, ready to be set as the err of its
    // compress or decompress structure.
    jpeg_error_mgr* attach(const char* workName);
};

} // namespace Velbin

#endif
