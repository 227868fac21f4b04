#ifndef STORIOLA_TOOLS_QUIBFORMAT_H
#define STORIOLA_TOOLS_QUIBFORMAT_H

// The Quib container: what grevlin writes and striptool and the previewer read.
//
// A Quib file is a zip archive. Its entries, in archive order:
//   "mimetype"            stored, the text MIMETYPE without a line end; it marks the file
//                         as a Quib (a zip whose first entry is not this is no Quib)
//   "META-INF/quib.json"  the book's manifest, JSON (below)
//   "pages/0001.png" ...  every image the pages show, numbered in reading order of first
//                         use, each with its own suffix; "pages/cover.<suffix>" for a cover
//                         image that no page shows
//   "source/<name>.zip"   stored: the book's source archive, a zip of the files of the OPF
//                         package's folder, the OPF first and byte-identical, Quib files
//                         left out; striptool gives this archive back
//
// The manifest object:
//   "format"    1
//   "title", "language"   from the package metadata (may be empty)
//   "locale"    the interface language the book was compiled for
//   "package"   the OPF's name inside the source archive
//   "source"    the source archive's entry
//   "cover"     the cover image's entry; absent when the package names no cover image
//   "pages"     the spine in reading order: one object per page with "document" (its
//               XHTML file inside the source archive) and "images" (the entries of the
//               images the page shows, in document order; empty when it shows none)
namespace QuibFormat {
constexpr int FORMAT_VERSION = 1;
// The most the manifest may hold: whoever reads a Quib reads no larger one.
constexpr long long MANIFEST_BYTES = 4LL << 20;
constexpr char MIMETYPE_ENTRY[] = "mimetype";
constexpr char MIMETYPE[] = "application/x-velbin-quib";
constexpr char MANIFEST_ENTRY[] = "META-INF/quib.json";
constexpr char PAGES_FOLDER[] = "pages/";
constexpr char SOURCE_FOLDER[] = "source/";
} // namespace QuibFormat

#endif
