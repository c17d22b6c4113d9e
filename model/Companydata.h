#pragma once
// The survey company list (調査会社): each company's name with its telephone number, kept in
// "GEV_Company.dat" of the personal data folder and, for the shared entries, of the shared
// folder.

#include <QString>

#include <cstdint>
#include <vector>

#include "Basicaccessorydata.h"
#include "Masterlistfile.h"

class TZrJsonObject;

class TCompanyData : public TBasicAccessoryData {
 public:
  TCompanyData() = default;
  TCompanyData(const TCompanyData&) = default;
  TCompanyData& operator=(const TCompanyData&) = default;
  ~TCompanyData() override = default;

  QString name;
  QString telephone;
};

class TCompanys : public TBasicAccessoryDatas {
 public:
  TCompanys() = default;
  TCompanys(const TCompanys&) = default;
  TCompanys& operator=(const TCompanys&) = default;

  // "GEV_Company.dat" in GetDataFolder(shared); empty when shared and no shared folder is set.
  QString GetFileName(bool shared) const override;
  ~TCompanys() override = default;

  // The same contract as the agency list's loads (Agencydata.h).
  bool LoadFromFile(bool shared);
  bool LoadShared(bool merge);
  // Writes the entries of that owner tag (personal file for 0, shared folder's file otherwise)
  // and clears the modified flag when the file is in place. A failed save keeps the flag, so
  // the changes are offered for saving again. False, nothing written, for a refused file.
  bool SaveToFile(std::int32_t ownerTag);
  // Registers a company typed in the header; `telephone` may be rewritten with the stored one.
  // False, nothing changed, for a name that is empty after trimming.
  bool AddCompany(const QString& name, QString& telephone, std::int32_t ownerTag);

  bool IsFileRefused(bool shared) const { return FileGuard.IsRefused(shared); }

  std::vector<TCompanyData> Items;

 private:
  bool ReadFile(const QString& path, bool shared, std::int32_t ownerTag, std::vector<TCompanyData>& entries);
  TMasterFileGuard FileGuard;
};

// Appends the companies of a parsed "GEV_Company.dat" with the owner tag; the checks of
// ReadAgencyList with the kind "VB_COMPANY_DATA_SET".
bool ReadCompanyList(std::vector<TCompanyData>& entries, const TZrJsonObject& document, std::int32_t ownerTag);
