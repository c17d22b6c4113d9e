#pragma once
// The JSON tree of the suite's setting, master and reference files, its text form and the
// file header members.
//
// The tree keeps members in the order they were added; duplicate keys stay and the first one
// wins in every keyed read. There are no fractions and no null: the reader drops them.
// The text form is UTF-8 without byte-order mark, two-space indent, CR LF line ends.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

enum TZrJsonKind : std::int32_t {
  jkArray = 1,
  jkObject = 2,
  jkString = 8,
  jkInteger = 9,
  jkBoolean = 11,
};

// Bit 3 is set exactly in the scalar kinds.
inline constexpr bool ZrJsonIsScalarKind(TZrJsonKind kind) { return (kind & 8) != 0; }

// A text that was read as a 32-bit integer but is none.
class EZrJsonConvertError : public std::runtime_error {
 public:
  explicit EZrJsonConvertError(const QString& text);
  const QString& Text() const { return FText; }

 private:
  QString FText;
};

// The largest JSON file read: the bound of every text the suite reads whole.
inline constexpr qint64 kJsonMaxFileBytes = qint64{64} * 1024 * 1024;
// The refusal of a text over the bound: "JSONファイルが大きすぎます(上限64MB)".
QString JsonTooLargeText(qint64 maxBytes);

class TZrBasicJsonArray;
class TZrJsonObject;
class TZrJsonArray;

class TZrBasicJsonObject {
 public:
  bool IsLeaf;
  QString Key;
  TZrBasicJsonArray* Parent = nullptr;  // not owning: the container it was added to
  TZrJsonKind Kind;

  virtual ~TZrBasicJsonObject() = default;
  // A container has no scalar value: these throw the bool value false.
  virtual QString GetString() const;
  virtual std::int32_t GetInteger() const;
  virtual bool GetBoolean() const;

 protected:
  TZrBasicJsonObject(bool isLeaf, TZrJsonKind kind, const QString& key);
  TZrBasicJsonObject(const TZrBasicJsonObject&) = default;
  TZrBasicJsonObject& operator=(const TZrBasicJsonObject&) = default;
};

using TZrJsonNodePtr = std::shared_ptr<TZrBasicJsonObject>;

class TZrBasicJsonArray : public TZrBasicJsonObject {
 public:
  // Shared with every copy of this container: copying is shallow.
  std::vector<TZrJsonNodePtr> Members;

  TZrBasicJsonArray(TZrJsonKind kind, const QString& key);
  TZrBasicJsonArray(const TZrBasicJsonArray&) = default;
  TZrBasicJsonArray& operator=(const TZrBasicJsonArray&) = default;

  int Count() const { return static_cast<int>(Members.size()); }
  // The member at index; null when the index lies outside 0 .. Count()-1.
  TZrBasicJsonObject* Item(int index) const;
  // The member at index as an object; null for an array, a scalar or an index outside the list.
  TZrJsonObject* ObjectAt(int index) const;
  // Takes over a freshly made node (no parent yet) and appends it.
  virtual bool Add(TZrJsonNodePtr member) = 0;
  // A new empty object with the key, added through Add; the container owns it.
  TZrJsonObject* AddObject(const QString& key);
};

class TZrJsonObject : public TZrBasicJsonArray {
 public:
  explicit TZrJsonObject(const QString& key = QString());
  TZrJsonObject(const TZrJsonObject&) = default;
  TZrJsonObject& operator=(const TZrJsonObject&) = default;

  bool Add(TZrJsonNodePtr member) override;

  // Keyed reads: the first member with exactly this key (case-sensitive) counts.
  // The scalar reads convert that member (see the getters) or give the default when no member
  // has the key; on a container they throw false, on a string that is no integer
  // ReadInteger throws EZrJsonConvertError.
  TZrBasicJsonObject* FindMember(const QString& key) const;
  // The same first member, under the name the viewer's code uses; null when none.
  TZrBasicJsonObject* Find(const QString& key) const { return FindMember(key); }
  QString ReadString(const QString& key, const QString& def) const;
  std::int32_t ReadInteger(const QString& key, std::int32_t def) const;
  // ReadInteger held within low..high: a value outside them (and a missing key) gives `def`.
  std::int32_t ReadIntegerIn(const QString& key, std::int32_t def, std::int32_t low, std::int32_t high) const;
  bool ReadBoolean(const QString& key, bool def) const;
  TZrJsonArray* ReadArray(const QString& key) const;
  TZrJsonObject* ReadObject(const QString& key) const;

  // Parses JSON text (UTF-8, or UTF-8/UTF-16 with a byte-order mark) whose outermost value is an
  // object and appends its members after the ones this object has. On any failure (empty text,
  // outermost value not an object, malformed or truncated text, an integer beyond 32 bits)
  // nothing is added, one record goes to the error list and the result is false.
  bool LoadFromStream(const QByteArray& stream);
  // False, without an error record, when no file exists at the path; otherwise the whole file
  // through LoadFromStream (an unreadable file, or one over maxBytes, is a failure with an error
  // record that names the bound). A document kind with a bound of its own passes it.
  bool LoadFromFile(const QString& path, qint64 maxBytes = kJsonMaxFileBytes);
  // Replaces the stream's content by this object as JSON text. False (stream empty, error
  // record) when the tree cannot be written: a root with a key, a member of an object without
  // a key or a member of an array with one.
  bool SaveToStream(QByteArray& stream) const;
  // Writes through the safe save (temporary file, one ".bak"); true when the new file is in place.
  // A failed save leaves one error record: the message, the path and the system's reason.
  bool SaveToFile(const QString& path) const;

  // Appends "file_type" (string) and "file_version" (integer).
  void WriteFileHeader(const QString& fileType, std::int32_t version);
  bool IsFileType(const QString& fileType) const;
  // "file_version" when it is an integer, else "version" when it is one, else -1.
  std::int32_t GetFileVersion() const;

 private:
  bool LoadText(const QByteArray& stream, const QString& place);
  // Moves the members of a fully read tree over, after the ones this object has.
  void AdoptMembers(TZrJsonObject& staged);
};

class TZrJsonArray : public TZrBasicJsonArray {
 public:
  explicit TZrJsonArray(const QString& key = QString());
  TZrJsonArray(const TZrJsonArray&) = default;
  TZrJsonArray& operator=(const TZrJsonArray&) = default;

  // An element keeps no key: a keyed member is reported in a message box and loses its key.
  bool Add(TZrJsonNodePtr member) override;
};

class TZrBasicJsonData : public TZrBasicJsonObject {
 public:
  TZrBasicJsonData(TZrJsonKind kind, const QString& key);
};

class TZrJsonString : public TZrBasicJsonData {
 public:
  QString Value;
  TZrJsonString(const QString& key, const QString& value);
  QString GetString() const override;
  // Decimal digits with an optional sign; anything else throws EZrJsonConvertError.
  std::int32_t GetInteger() const override;
  // True when the text, lower-cased, is "true".
  bool GetBoolean() const override;
};

class TZrJsonInteger : public TZrBasicJsonData {
 public:
  std::int32_t Value;
  TZrJsonInteger(const QString& key, std::int32_t value);
  QString GetString() const override;
  std::int32_t GetInteger() const override;
  bool GetBoolean() const override;
};

class TZrJsonBoolean : public TZrBasicJsonData {
 public:
  bool Value;
  TZrJsonBoolean(const QString& key, bool value);
  QString GetString() const override;
  std::int32_t GetInteger() const override;
  bool GetBoolean() const override;
};

std::shared_ptr<TZrJsonString> NewJsonString(const QString& key, const QString& text);
std::shared_ptr<TZrJsonInteger> NewJsonInteger(const QString& key, std::int32_t value);
std::shared_ptr<TZrJsonBoolean> NewJsonBoolean(const QString& key, bool value);

// The decimal text (optional sign, digits, nothing else) as a 32-bit integer; false when it is none.
bool ZrJsonTextToInt32(const QString& text, std::int32_t& value);

// Why a reader refuses a setting file, in the user's words. The head: empty when the file's
// "file_type" is `fileType` and its version lies within low..high; otherwise that the file is
// of another kind (naming the kind it gives) or of a version not read.
QString JsonFileHeadRefusal(const TZrJsonObject& json, const QString& fileType, std::int32_t low, std::int32_t high);
// A text where an integer stands.
QString JsonNotIntegerText(const EZrJsonConvertError& error);
// A container where a value stands.
QString JsonNotValueText();
