// Registry reads on a key of 100 and of 4,000 values: from the kept store (the file has not
// changed), and right after another program replaced the file (a fresh parse).
#include "ZrRegistry.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString kKey = QStringLiteral("\\Software\\VarenSoftware\\Drillsuite");

// The text of a store whose key holds `values` strings.
QByteArray StoreText(int values) {
  QByteArray text = "[Software]\n[Software\\VarenSoftware]\n[Software\\VarenSoftware\\Drillsuite]\n";
  for (int i = 0; i < values; ++i) text += "\"value" + QByteArray::number(i) + "\"=sz:\"text of value\"\n";
  return text;
}

// Writes the store beside its place and renames it over, dated a minute back.
void PutStore(const QString& path, const QByteArray& text) {
  const QString fresh = path + QStringLiteral(".new");
  QFile file(fresh);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::abort();
  file.close();
  struct stat info;
  ::stat(QFile::encodeName(fresh).constData(), &info);
  const struct timespec times[2] = {{info.st_mtim.tv_sec - 60, 0}, {info.st_mtim.tv_sec - 60, 0}};
  ::utimensat(AT_FDCWD, QFile::encodeName(fresh).constData(), times, 0);
  std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData());
}

void BM_RegistryReadKept(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("registry.txt"));
  const int values = static_cast<int>(state.range(0));
  PutStore(path, StoreText(values));
  // A store changed within the last two seconds is parsed on every read (file times are too
  // coarse to tell such versions apart): wait until this one counts as settled.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  TZrRegistry reg(path, true);
  reg.OpenKeyReadOnly(kKey);
  const QString name = QStringLiteral("value%1").arg(values - 1);
  for (auto _ : state) benchmark::DoNotOptimize(reg.ReadStringOr(name));
}
BENCHMARK(BM_RegistryReadKept)->Arg(100)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_RegistryReadChanged(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("registry.txt"));
  const int values = static_cast<int>(state.range(0));
  const QByteArray text = StoreText(values);
  PutStore(path, text);
  TZrRegistry reg(path, true);
  reg.OpenKeyReadOnly(kKey);
  const QString name = QStringLiteral("value%1").arg(values - 1);
  for (auto _ : state) {
    state.PauseTiming();
    PutStore(path, text);
    state.ResumeTiming();
    benchmark::DoNotOptimize(reg.ReadStringOr(name));
  }
}
BENCHMARK(BM_RegistryReadChanged)->Arg(100)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
