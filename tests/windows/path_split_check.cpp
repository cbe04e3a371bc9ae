// The path splitting of the report's file list, on Windows (run under wine):
// every path of the table gives the expected parts through splitPath, which
// makes the path full with the Windows runtime first; and those paths, with
// relative ones and ones with "." and "..", split as the runtime's own
// _splitpath splits their full path (GetFullPathName).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/windows_path_cases.h"
#include "run/run_files.h"

namespace {

using quarn::run::PathParts;

int failures = 0;

void expectParts(const std::string& path, const PathParts& got, const PathParts& expected,
                 const char* source) {
  if (got.drive == expected.drive && got.directory == expected.directory &&
      got.name == expected.name && got.extension == expected.extension) {
    return;
  }
  ++failures;
  std::printf("DIFFERS (%s) %s\n  got      [%s] [%s] [%s] [%s]\n  expected [%s] [%s] [%s] [%s]\n",
              source, path.c_str(), got.drive.c_str(), got.directory.c_str(), got.name.c_str(),
              got.extension.c_str(), expected.drive.c_str(), expected.directory.c_str(),
              expected.name.c_str(), expected.extension.c_str());
}

// The runtime's split of the full path, cut to the widths of the file list.
PathParts runtimeSplit(const std::string& path) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  if (length == 0 || length >= MAX_PATH) return {};
  char drive[_MAX_DRIVE], directory[_MAX_DIR], name[_MAX_FNAME], extension[_MAX_EXT];
  _splitpath(full, drive, directory, name, extension);
  return {drive, std::string(directory).substr(0, 256), std::string(name).substr(0, 256),
          std::string(extension).substr(0, 5)};
}

}  // namespace

int main() {
  int paths = 0;
  for (const auto& c : quarn::testing::windowsPathCases()) {
    const PathParts parts = quarn::run::splitPath(c.path);
    expectParts(c.path, parts, {c.drive, c.directory, c.name, c.extension}, "table");
    expectParts(c.path, parts, runtimeSplit(c.path), "runtime");
    ++paths;
  }
  for (const char* path : {"pier4.qin", "pier 4\\pier4.qin", "..\\pier4.qin", "./pier4.qin",
                           "C:\\jobs\\.\\pier 4\\..\\pier4.qin", "C:/jobs/../pier 4/x.plt"}) {
    expectParts(path, quarn::run::splitPath(path), runtimeSplit(path), "runtime");
    ++paths;
  }
  std::printf("path splitting under Windows: %d paths, %d differ\n", paths, failures);
  return failures == 0 ? 0 : 1;
}
