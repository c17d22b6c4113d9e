/*
 * Turns the engineer list into an enciphered file and back. Loading runs from the enciphered bytes
 * to UTF-16 code units, then to a flat list of items and last to entries; a failure at one stage
 * stops the ones after it. Saving builds the text for one owner tag, closes it with a code unit 0,
 * enciphers it and hands it to the safe save. Writer and reader must agree on field order,
 * escaping and byte order, so a change to one needs the same change in the other.
 */
#include "Engineerdata.h"

#include "Rockformdata.h"
#include "ZrPassPhrase.h"
#include "Zrcrypt.h"

#include <QByteArray>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCaption = u"技術者リスト"_s;
const QString kRecordMarker = u"+"_s;

// Both separators begin with '&', so this is the one character that must be escaped: "A&B" is
// written as "A&amp;B" and cannot be taken for a separator.
QString Escaped(const QString& text) {
  QString out = text;
  out.replace(u'&', u"&amp;"_s);
  return out;
}

// The record walk of the file text. `i` is the index of an '&'.
bool StartsAt(const std::vector<char16_t>& text, std::size_t i, const char16_t* what) {
  // The bounds test comes first, so a marker cut off by the end of the text gives false instead of
  // a read past it.
  for (std::size_t k = 0; what[k] != 0; ++k)
    if (i + k >= text.size() || text[i + k] != what[k]) return false;
  return true;
}

}  // namespace

QString& TEngineerData::NumberOf(int index) {
  if (index == kQualificationBoringChief) return boring_chief_number;
  if (index == kQualificationDeliveryManager) return delivery_manager_number;
  return engineer_number;
}

// The cast lets both overloads share one choice of field; the other overload only picks a
// reference and changes nothing.
const QString& TEngineerData::NumberOf(int index) const { return const_cast<TEngineerData*>(this)->NumberOf(index); }

QString EngineerRecordsText(const std::vector<TEngineerData>& entries, std::int32_t ownerTag) {
  QString text;
  for (const TEngineerData& entry : entries) {
    // Entries of other owners are left out, so personal and shared entries do not end up in the
    // same file.
    if (entry.OwnerTag != ownerTag) continue;
    text += u"&&"_s + Escaped(entry.name);
    // ParseEngineerRecords reads these fields by position (items 2 to 5 of a record), so their
    // order here is part of the file format.
    for (const QString* field : {&entry.boring_chief_number, &entry.engineer_number, &entry.spare_text,
                                 &entry.delivery_manager_number})
      text += u"&+"_s + Escaped(*field);
    text += u"&+"_s;
    // One character per qualification in index order: chief engineer and core appraiser alone give
    // "+-+--".
    for (bool set : entry.qualifications) text += set ? u'+' : u'-';
  }
  return text;
}

bool ReadEncipheredText(const QString& path, TZrCrypt& crypt, std::vector<char16_t>& text) {
  QByteArray plain;
  if (!LoadEncipheredFile(path, crypt, plain)) return false;
  const std::size_t units = static_cast<std::size_t>(plain.size()) / 2;
  text.resize(units);
  const auto* bytes = reinterpret_cast<const unsigned char*>(plain.constData());
  // Low byte first, whatever the byte order of the machine: the bytes 0x41 0x00 give 'A'.
  for (std::size_t i = 0; i < units; ++i)
    text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  plain.fill('\0');
  return true;
}

bool ReadEngineerTextUnits(const std::vector<char16_t>& text, QStringList& items) {
  // Every field starts with a blank, which tells a field whose text is "+" (item " +") from the
  // record marker "+". ParseEngineerRecords trims it off again.
  QString field = u" "_s;
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t unit = text[i];
    if (unit == 0) {
      // The writer ends the text with its only code unit 0. One anywhere else is a text
      // deciphered under another key or a damaged file, not a list.
      if (i + 1 != text.size()) return false;
      // A list saved from no entries is this code unit alone: no items, not one blank field.
      if (!items.isEmpty() || field != u" "_s) items << field;
      return true;
    }
    if (unit != u'&') {
      field += QChar(unit);
      ++i;
      continue;
    }
    if (StartsAt(text, i, u"&&")) {
      // A later "&&" closes the last field of the record before it. At the first one no item
      // exists yet, so nothing is added.
      if (!items.isEmpty()) items << field;
      items << kRecordMarker;
      field = u" "_s;
      i += 2;
    } else if (StartsAt(text, i, u"&+")) {
      items << field;
      field = u" "_s;
      i += 2;
    } else if (StartsAt(text, i, u"&amp;")) {
      // Undoes Escaped. This case must be tested before the plain "&a" below, which would
      // otherwise reject every escaped '&'.
      field += u'&';
      i += 5;
    } else if (StartsAt(text, i, u"&a")) {
      return false;
    } else {
      ++i;  // a lone '&' is dropped
    }
  }
  // No code unit 0: a half-copied file (or one under another key). Taking the records read so
  // far would let the next save replace the file with a part of it.
  return false;
}

bool ReadEngineerText(const QString& path, QStringList& items) {
  if (!QFileInfo(path).isFile()) return false;
  TZrCrypt crypt;
  std::vector<char16_t> text;
  // Without a key the file is not read at all, since the second call runs only if the first
  // succeeds.
  bool read = ZrDeriveFileKey(crypt, TZrPassPhraseKind::EngineerList) && ReadEncipheredText(path, crypt, text);
  crypt.Release();
  if (read) read = ReadEngineerTextUnits(text, items);
  // The deciphered text is overwritten whether or not it could be split.
  std::fill(text.begin(), text.end(), char16_t{0});
  return read;
}

bool ParseEngineerRecords(std::vector<TEngineerData>& entries, const QStringList& items, std::int32_t ownerTag) {
  const qsizetype count = items.size();
  // A record takes seven items, the marker and six fields, so the markers must stand at 0, 7, 14
  // and so on.
  for (qsizetype position = 0; position < count; position += 7) {
    if (items.at(position) != kRecordMarker) return false;
    // The last field must exist before the items are read by index: with six items in all,
    // position 0 needs item 5 + 1 and fails.
    if (position + 6 >= count) return false;
    TEngineerData entry;
    entry.name = TrimListText(items.at(position + 1));
    entry.boring_chief_number = TrimListText(items.at(position + 2));
    entry.engineer_number = TrimListText(items.at(position + 3));
    entry.spare_text = TrimListText(items.at(position + 4));
    entry.delivery_manager_number = TrimListText(items.at(position + 5));
    const QString flags = TrimListText(items.at(position + 6));
    // The length is checked first because the loop below reads the flags by index. A character
    // other than '+' counts as clear.
    if (flags.size() != kQualificationCount) return false;
    for (int k = 0; k < kQualificationCount; ++k) entry.qualifications[static_cast<std::size_t>(k)] = flags.at(k) == u'+';
    entry.OwnerTag = ownerTag;
    entries.push_back(entry);
  }
  return true;
}

QString TEngineers::GetFileName(bool shared) const { return MasterListPath(shared, u"GEV_Engineers.dat"_s); }

// Runs the read and the parse inside the file guard and reports which of the two failed. After a
// bad record `entries` may already hold the records before it, so it is of use only when the
// result is true.
bool TEngineers::ReadFile(const QString& path, bool shared, std::int32_t ownerTag,
                          std::vector<TEngineerData>& entries) {
  return FileGuard.ReadFile(kCaption, shared, path, [&] {
    QStringList items;
    if (!ReadEngineerText(path, items)) {
      ReportMasterFile(kCaption, TMasterFileFault::Unreadable, path);
      return false;
    }
    if (!ParseEngineerRecords(entries, items, ownerTag)) {
      // Also what a file enciphered under another pass phrase gives.
      ReportMasterFile(kCaption, TMasterFileFault::BadRecord, path);
      return false;
    }
    return true;
  });
}

bool TEngineers::LoadFromFile(bool shared) { return LoadMasterItems(*this, Items, shared, &TEngineers::ReadFile); }

bool TEngineers::LoadShared(bool merge) { return LoadSharedMasterItems(*this, Items, merge, &TEngineers::ReadFile); }

bool TEngineers::SaveToFile(std::int32_t ownerTag) {
  const QString path = FileGuard.SavePath(kCaption, *this, ownerTag);
  if (path.isEmpty()) return false;
  const QString text = EngineerRecordsText(Items, ownerTag);
  // One code unit more than the text, filled with zeros, supplies the final 0 that
  // ReadEngineerTextUnits requires. A list without entries becomes two zero bytes before
  // enciphering.
  QByteArray bytes(2 * (text.size() + 1), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    bytes[2 * i] = static_cast<char>(unit & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(unit >> 8);
  }
  TZrCrypt crypt;
  std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
  // The cipher reads from and writes to this same buffer, so `bytes` holds the enciphered text
  // afterwards.
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  // Never a file that is not enciphered under the list's key.
  const bool enciphered = ZrDeriveFileKey(crypt, TZrPassPhraseKind::EngineerList) &&
                          crypt.Encrypt(data, data, length, length);
  crypt.Release();
  if (!enciphered) {
    ReportMasterFile(kCaption, TMasterFileFault::Unreadable, path);
    return false;
  }
  const bool saved = SaveMasterStreamFile(bytes, path);
  // After a failed save the flag stays as it was, so changes still count as unsaved.
  if (saved) Modified = false;
  return saved;
}

// The editor calls this for each of the five engineer fields of a header.
int TEngineers::IndexOfName(const QString& name) const {
  if (name.isEmpty()) return -1;
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].name == name) return static_cast<int>(i);
  return -1;
}

bool TEngineers::AddEngineer(int index, const QString& name, QString& number, std::int32_t ownerTag) {
  const QString trimmedName = TrimListText(name);
  if (trimmedName.isEmpty()) return false;
  number = TrimListText(number);
  // An index outside 0 to 4 still registers the name, but sets no qualification; NumberOf then
  // picks the engineer number.
  const bool qualified = index >= 0 && index < kQualificationCount;
  const int found = MasterIndexOf(Items, trimmedName);
  if (found < 0) {
    TEngineerData entry;
    entry.name = trimmedName;
    if (qualified) entry.qualifications[static_cast<std::size_t>(index)] = true;
    entry.NumberOf(index) = number;
    entry.OwnerTag = ownerTag;
    Items.push_back(entry);
    Modified = true;
    return true;
  }
  TEngineerData& entry = Items[static_cast<std::size_t>(found)];
  if (qualified && !entry.qualifications[static_cast<std::size_t>(index)]) {
    // A new qualification alone leaves the owner tag of the entry as it is.
    entry.qualifications[static_cast<std::size_t>(index)] = true;
    Modified = true;
  }
  QString& stored = entry.NumberOf(index);
  // A stored number wins over the typed one and is handed back through `number`. Indexes 0 to 2
  // share one field, so a number stored for the chief engineer also comes back for the site agent.
  if (!stored.isEmpty()) {
    number = stored;
  } else if (!number.isEmpty()) {
    stored = number;
    // Storing a number moves the entry to the caller's owner tag, and with it to the file that
    // SaveToFile writes for that tag.
    entry.OwnerTag = ownerTag;
    Modified = true;
  }
  return true;
}
