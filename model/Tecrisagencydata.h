#pragma once
// The tree of ordering-agency codes (the eight-digit codes of public bodies): branches group
// agencies, agencies are the leaves with their full name and code. The agency code picker
// walks it by index and tells the node kinds apart with AsTecrisAgencyData and
// AsTecrisAgencyBranch.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBasicTecrisAgencyData {
 public:
  TBasicTecrisAgencyData() = default;
  TBasicTecrisAgencyData(const TBasicTecrisAgencyData&) = default;
  TBasicTecrisAgencyData& operator=(const TBasicTecrisAgencyData&) = default;
  virtual ~TBasicTecrisAgencyData() = default;

  virtual bool IsBranch() const { return false; }

  QString name;  // shown on the node's button
};

class TTecrisAgencyData : public TBasicTecrisAgencyData {
 public:
  TTecrisAgencyData() = default;
  TTecrisAgencyData(const TTecrisAgencyData&) = default;
  TTecrisAgencyData& operator=(const TTecrisAgencyData&) = default;
  ~TTecrisAgencyData() override = default;

  // Stores the text, trimmed of the code units up to U+0020 at both ends, as the code: decimal
  // digits with an optional sign within 32 bits ("01234567" gives 1234567). False, code
  // unchanged, for any other text, the empty one included.
  bool SetCode(const QString& text);

  QString full_name;
  std::int32_t code = 0;
};

class TTecrisAgencyBranch : public TBasicTecrisAgencyData {
 public:
  TTecrisAgencyBranch() = default;
  // A copy shares the children with its source: destroying one leaves them to the other.
  TTecrisAgencyBranch(const TTecrisAgencyBranch&) = default;
  TTecrisAgencyBranch& operator=(const TTecrisAgencyBranch&) = default;
  ~TTecrisAgencyBranch() override = default;

  bool IsBranch() const override { return true; }

  // Takes over the node and appends it; a null node is not added.
  void AddChild(std::unique_ptr<TBasicTecrisAgencyData> node);

  std::vector<std::shared_ptr<TBasicTecrisAgencyData>> children;
};

// The node as an agency, or null (a branch, or no node).
TTecrisAgencyData* AsTecrisAgencyData(TBasicTecrisAgencyData* node);
const TTecrisAgencyData* AsTecrisAgencyData(const TBasicTecrisAgencyData* node);
// The node as a branch, or null (an agency, or no node).
TTecrisAgencyBranch* AsTecrisAgencyBranch(TBasicTecrisAgencyData* node);
const TTecrisAgencyBranch* AsTecrisAgencyBranch(const TBasicTecrisAgencyData* node);
