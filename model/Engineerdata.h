#pragma once
// The engineer list: the firm's engineers, the five site roles each is qualified for and the
// registration numbers of those roles, kept enciphered in "GEV_Engineers.dat" of the personal
// data folder and, for the shared entries, of the shared folder.
//
// The file is a text of records "&&" name "&+" boring-chief number "&+" engineer number "&+"
// spare text "&+" delivery-manager number "&+" flags, every "&" in a text written "&amp;",
// the flags five characters "+" (set) or "-" (clear), then one code unit 0; stored as UTF-16LE
// code units and enciphered whole with RC4 under the engineer-list pass phrase.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

#include "Basicaccessorydata.h"
#include "Masterlistfile.h"

class TZrCrypt;

// The qualification indexes, in the order of the flags.
inline constexpr int kQualificationChiefEngineer = 0;     // 主任技師
inline constexpr int kQualificationSiteAgent = 1;         // 現場代理人
inline constexpr int kQualificationCoreAppraiser = 2;     // コア鑑定者
inline constexpr int kQualificationBoringChief = 3;       // ボーリング責任者
inline constexpr int kQualificationDeliveryManager = 4;   // 電子納品管理者
inline constexpr int kQualificationCount = 5;

class TEngineerData : public TBasicAccessoryData {
 public:
  TEngineerData() = default;
  TEngineerData(const TEngineerData&) = default;
  TEngineerData& operator=(const TEngineerData&) = default;
  ~TEngineerData() override = default;

  // The registration number of a qualification index: the boring-chief number for 3, the
  // delivery-manager number for 4, the engineer number for any other index.
  QString& NumberOf(int index);
  const QString& NumberOf(int index) const;

  QString name;                     // 氏名
  QString boring_chief_number;      // 地質調査技士登録番号 (boring chief)
  QString engineer_number;          // 地質調査技士登録番号 (chief engineer, site agent, core appraiser)
  QString spare_text;               // carried with the record only
  QString delivery_manager_number;  // 地質情報管理士登録番号
  std::array<bool, kQualificationCount> qualifications{};
};

class TEngineers : public TBasicAccessoryDatas {
 public:
  TEngineers() = default;
  TEngineers(const TEngineers&) = default;
  TEngineers& operator=(const TEngineers&) = default;

  // "GEV_Engineers.dat" in GetDataFolder(shared); empty when shared and no shared folder is set.
  QString GetFileName(bool shared) const override;
  ~TEngineers() override = default;

  // Replaces every entry by those of the file and clears the modified flag. A file written
  // from no entries reads as an empty list. False, list and flag untouched, for a missing
  // file; the same with an error record and the file marked refused for a file that cannot
  // be read or deciphered or holds a bad record.
  bool LoadFromFile(bool shared);
  // Appends the entries of the local copy of the shared folder's file, tagged 1; with `merge`
  // only those whose name no entry held before the call. Clears the modified flag. False,
  // nothing added, without a shared folder or when the copy cannot be read.
  bool LoadShared(bool merge);
  // Writes the entries of that owner tag, enciphered, through the safe save (personal file for
  // 0, the shared folder's file otherwise); clears the modified flag on success. False, with
  // nothing written, for a refused file or when the key cannot be made.
  bool SaveToFile(std::int32_t ownerTag);
  // Registers the engineer of one header field: sets the qualification of `index` (0 to 4)
  // and gives back the stored number of that qualification, or stores the typed one where
  // there is none. False, nothing changed, for a name that is empty after trimming.
  bool AddEngineer(int index, const QString& name, QString& number, std::int32_t ownerTag);
  // The index of the first entry whose name equals `name` exactly; -1 for none or an empty name.
  int IndexOfName(const QString& name) const;

  bool IsFileRefused(bool shared) const { return FileGuard.IsRefused(shared); }

  std::vector<TEngineerData> Items;

 private:
  bool ReadFile(const QString& path, bool shared, std::int32_t ownerTag, std::vector<TEngineerData>& entries);
  TMasterFileGuard FileGuard;
};

// The plain text of the file (without its final code unit 0) for the entries of the owner tag.
QString EngineerRecordsText(const std::vector<TEngineerData>& entries, std::int32_t ownerTag);

// Deciphers the whole file into UTF-16 code units (length / 2 of them; an odd last byte is
// dropped). False when the file cannot be read, has 0 bytes or the cipher holds no key.
bool ReadEncipheredText(const QString& path, TZrCrypt& crypt, std::vector<char16_t>& text);
// Deciphers the file with the engineer-list key and splits it into items: per record the
// marker "+" and six fields, each " " + text. The text of an empty list (only the code unit 0)
// gives no items. False when the file is missing or unreadable, for "&a" not followed by
// "mp;", and for a text whose only code unit 0 is not its last one (half copied, or
// deciphered under another key); the items before the fault stay.
bool ReadEngineerTextUnits(const std::vector<char16_t>& text, QStringList& items);
bool ReadEngineerText(const QString& path, QStringList& items);
// Appends one entry per record of the items, tagged with the owner tag. True for no items;
// false for an item where the marker should be, a record of fewer than six fields or flags
// that are not five characters (the entries before it stay).
bool ParseEngineerRecords(std::vector<TEngineerData>& entries, const QStringList& items, std::int32_t ownerTag);
