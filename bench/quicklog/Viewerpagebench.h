#pragma once
// The viewer's page of its own defaults composed on the metafile, for the simplified log's
// bench to compare with (the two programs' setting headers cannot share a source file).

#include <memory>

class TBoringLogData;

class TBenchViewerPage {
 public:
  TBenchViewerPage();
  ~TBenchViewerPage();
  void Draw(const TBoringLogData& doc);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> F;
};
