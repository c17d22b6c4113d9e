#pragma once
// The entries of a core-photo container (.cpd): free functions that test for, read and add
// single named entries of an open archive, write and read the "version" and "file_list.json"
// entries, decode a stored JPEG into a bitmap wrapper, cut a rectangle out of a stored JPEG and
// copy an entry's bytes into a file. Coreshelf writes containers through them; Stratview and
// Siteboard read containers through them. They keep no state between calls.
//
// Entry names are compared exactly (letter case included) by our own loop over the archive's
// names in archive order. A memory stream is a QByteArray; reading leaves the entry's bytes in
// it. No function shows a message: each reports failure by its result.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "Coreimage.h"

class TZipFile;
class TVarenGdiBitmap;

// True when an entry name of the archive equals the name exactly.
bool ZipHasEntry(const TZipFile& zip, const QString& entryName);
// The largest inflated entries read: a document ("version", "file_list.json", the data
// document) and one photograph (the entries under "org/" and "cutoff/").
inline constexpr qint64 kZipDocumentLimit = qint64{16} * 1024 * 1024;
inline constexpr qint64 kZipPhotoLimit = qint64{256} * 1024 * 1024;
// The limit of the entry of that name: a photograph's or a document's.
qint64 ZipEntryLimit(const QString& entryName);

// The entry's whole inflated content replaces the stream's; false when the entry is absent
// (the stream is left as it was), cannot be read or inflates beyond its limit (the archive's
// ErrorText then names the entry).
bool ReadZipEntry(TZipFile& zip, const QString& entryName, QByteArray& stream);
// Adds the stream's whole content under the name, deflated; the name is not checked for
// duplicates. False when the archive refuses the entry.
bool WriteZipEntry(TZipFile& zip, const QString& entryName, const QByteArray& stream);

// The container version of the "version" entry: its 3 or 8 bytes, trimmed of blanks and
// control characters, as a decimal integer. -1 when the entry is absent or unreadable, has
// another length or holds no decimal integer.
std::int32_t ReadZipVersion(TZipFile& zip);
// Adds "version" holding the eight characters "10100000".
bool WriteZipVersion(TZipFile& zip);

// Reads "file_list.json": the arrays "core_boxs" and "cutoffs" into the two lists (emptied
// first), in array order; a missing array leaves its list empty, further members are ignored.
// False, both lists untouched, when the entry is absent or unreadable or is no JSON object;
// false too for an item that is an object or an array (the lists then hold the items before it).
bool ReadZipFileList(TZipFile& zip, QStringList& coreBoxes, QStringList& cutoffs);
// Adds "file_list.json": an object with the arrays "core_boxs" and "cutoffs", in that order.
bool WriteZipFileList(TZipFile& zip, const QStringList& coreBoxes, const QStringList& cutoffs);

// True when an item of the list equals the text exactly.
bool StringListHasText(const QStringList& list, const QString& text);

// Reads the entry into the work stream and decodes it as a JPEG into a new bitmap that the
// wrapper then holds; false (the wrapper unchanged) for a missing entry or data that is no JPEG.
bool ReadZipImage(TZipFile& zip, const QString& entryName, QByteArray& stream, TVarenGdiBitmap& bitmap);

// Cuts the rectangle left..right x top..bottom of a JPEG entry into the held bitmap: a new
// 24-bit bitmap of right-left by bottom-top pixels, all bytes zero, with pixel (left, top) of
// the photograph at (0, 0); what lies outside the photograph stays zero. The bitmap is at most
// as wide and as high as the photograph: a larger rectangle is cut short at its right and
// bottom. The stream receives the entry's bytes. False (the held bitmap unchanged) for a
// missing entry, data that is no JPEG, an empty holder or a rectangle without area.
// With a shown size, the photograph is decoded at the smallest of 1/8, 1/4 and 1/2 at which the
// rectangle still has at least that many pixels, and the bitmap holds the rectangle at that
// scale (its corner and size divided, rounding down).
bool ReadZipJpegRect(TZipFile& zip, const QString& entryName, QByteArray& stream, const TSharedBitmap& holder,
                     std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, int shownWidth = 0,
                     int shownHeight = 0);

// Writes the entry's bytes, as stored (not decoded), to the file at destinationPath, replacing
// it; the entry name never takes part in the path. False for a missing or unreadable entry or a
// file that cannot be written (the file then stays as it was; `reason`, when given, says why it
// could not be written, as ZrWriteWholeFile gives it, and stays empty for an entry not read).
bool ExtractZipEntryToFile(TZipFile& zip, const QString& destinationPath, const QString& entryName,
                           QString* reason = nullptr);
