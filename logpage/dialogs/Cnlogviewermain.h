#pragma once
// How the viewer's windows reach the one main form: the main form registers itself here when
// it is built (and leaves when it goes), and the free functions pass each call on. Without a
// main form every call does nothing and reports its "nothing" value.

#include <memory>
#include <vector>

class TBoringLogData;
class TLogViewerSettingData;

using TBoringLogList = std::vector<std::shared_ptr<TBoringLogData>>;

// What the main form offers the other windows.
class TLogViewerMainFormLink {
 public:
  virtual ~TLogViewerMainFormLink() = default;
  virtual void UpdateView(TLogViewerSettingData* layout) = 0;
  virtual void ApplyLayout(const TLogViewerSettingData& layout) = 0;
  virtual bool CheckLogTypeMenu(int code) = 0;
  virtual bool CheckPageWidthMenu(int flag) = 0;
  virtual void RefreshWaterLevels() = 0;
  virtual int GetCurrentBoringIndex() const = 0;
  virtual TBoringLogList& OpenBorings() = 0;
};

// The main form's registration; null unregisters (only the registered form can leave).
void RegisterLogViewerMainForm(TLogViewerMainFormLink* form);
void UnregisterLogViewerMainForm(TLogViewerMainFormLink* form);

void ShowLayoutOnMainForm(TLogViewerSettingData* layout);
void ApplyLayoutToMainForm(const TLogViewerSettingData& layout);
bool CheckLogTypeOnMainForm(int code);
bool CheckPageWidthOnMainForm(int flag);
void RefreshWaterLevelsOnMainForm();
// -1 without a main form or without an open log.
int GetCurrentBoringIndex();
// The open documents in tab order; null without a main form.
TBoringLogList* GetOpenBorings();
