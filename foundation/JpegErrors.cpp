/*
 * Turns the JPEG library's fatal errors into a log line and a longjmp back to the caller's setjmp,
 * and drops its warnings.
 */
#include "foundation/JpegErrors.h"

#include "foundation/Logger.h"

#include <QString>

WQ_DECLARE_LOGGER("JpegErrors")

namespace Velbin {

namespace {

void leave(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    // The cast holds because base is JpegErrors' first member, so err points at the whole struct.
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    logger().warn(QStringLiteral("The JPEG %1 stopped: %2")
                      .arg(QString::fromLatin1(errors->work), QString::fromLatin1(message)));
    std::longjmp(errors->jump, 1);
}

void quiet(j_common_ptr /*info*/, int /*level*/) { }

} // namespace

jpeg_error_mgr* JpegErrors::attach(const char* workName)
{
    work = workName;
    jpeg_error_mgr* manager = jpeg_std_error(&base);
    base.error_exit = leave;
    base.emit_message = quiet;
    return manager;
}

} // namespace Velbin
