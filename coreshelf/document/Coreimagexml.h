#pragma once
// The core photo data document ("data.zvcorepic" of a .cpd container): the children of its root
// element "data" read into a box set and written from one, and the entry names that tie each
// photograph record to its picture entries.
//
// The reader looks every element up by name: order does not matter, unknown elements are
// ignored and a missing element leaves the field as it stands (the box set's current value, a
// new box's or photograph's default). Dates that do not convert throw EZrDateConvertError.

#include <QString>

#include <cstdint>

class TZrXmlNode;
class TCoreImageDepthList;

// The container version of the older layout, whose empty boxes take their metres from the set.
inline constexpr std::int32_t kCoreImageOldVersion = 100;

// Fills the list from the root element: the set's values that are present, then its boxes
// (emptied first) with their photographs. False when "コア箱セット" is absent (no boxes then).
// Throws EZrDateConvertError for a date or time that does not convert; the boxes read before it
// stay in the list.
bool ReadCoreImageDataXml(TZrXmlNode* root, TCoreImageDepthList& list, std::int32_t containerVersion);
// Adds every element of the list to the root element; false when an element cannot be added.
bool WriteCoreImageDataXml(TZrXmlNode* root, const TCoreImageDepthList& list);

// "P" and the box's number (index plus one) with at least three digits and "_": "P002_".
QString CoreBoxEntryPrefix(std::int32_t boxIndex);
// The prefix and the photograph's number with at least three digits and ".jpg": "P002_001.jpg".
QString CorePhotoEntryName(const QString& boxPrefix, std::int32_t photoIndex);
