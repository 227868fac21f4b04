#ifndef STORIOLA_FOUNDATION_WQQWEBVIEWOPTIONS_H
#define STORIOLA_FOUNDATION_WQQWEBVIEWOPTIONS_H

namespace Velbin {
namespace Utils {
namespace WQQWebViewOptions {

// What a web view's pages may load through the program's network access manager. Pages are
// always local; anything else (web addresses, missing files) is refused under every option.
// The value travels as an int: any value not listed here refuses everything.
enum ResourceLoadOptions {
    // Embedded resources ("qrc") and existing local files.
    LOAD_LOCAL_RESOURCES = 0,
    // Existing local HTML and CSS files only.
    LOAD_HTML_AND_CSS = 1,
    // Existing local HTML files only.
    LOAD_HTML_ONLY = 2,
    // Nothing at all, the page itself included.
    LOAD_NOTHING = 3
};

} // namespace WQQWebViewOptions
} // namespace Utils
} // namespace Velbin

#endif
