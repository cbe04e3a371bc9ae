// Windows paths and the four parts the report's file list shows of each:
// checked as plain text handling on every build (header_test.cpp) and with
// the Windows runtime under wine (tests/windows/path_split_check.cpp).
#pragma once

#include <string>
#include <vector>

namespace quarn::testing {

struct WindowsPathCase {
  std::string path;
  std::string drive, directory, name, extension;
};

// A path of exactly 256 characters, the longest NAMES.DAT holds, in folders
// whose names have blanks.
inline std::string longWindowsFolder() {
  const std::size_t length = 256 - 2 - 9;  // without "C:" and "pier4.qin"
  std::string folder = "\\";
  for (int i = 1;; ++i) {
    const std::string next = "folder " + std::to_string(i) + "\\";
    if (folder.size() + next.size() > length) break;
    folder += next;
  }
  folder.insert(folder.size() - 1, length - folder.size(), 'x');  // lengthen the last name
  return folder;
}

inline std::vector<WindowsPathCase> windowsPathCases() {
  const std::string longFolder = longWindowsFolder();
  return {
      {"C:\\jobs\\pier 4\\pier4.qin", "C:", "\\jobs\\pier 4\\", "pier4", ".qin"},
      {"C:/jobs/pier 4/pier4.qin", "C:", "\\jobs\\pier 4\\", "pier4", ".qin"},
      {"d:\\jobs/mixed\\pier4.rpt", "d:", "\\jobs\\mixed\\", "pier4", ".rpt"},
      {"C:\\pier4.qin", "C:", "\\", "pier4", ".qin"},
      {"\\\\server\\share\\piles\\pier4.qin", "", "\\\\server\\share\\piles\\", "pier4", ".qin"},
      {"//server/share/pier 4.plt", "", "\\\\server\\share\\", "pier 4", ".plt"},
      {"E:\\v1.2\\piles\\noextension", "E:", "\\v1.2\\piles\\", "noextension", ""},
      {"C:\\jobs\\pier4.final.qin", "C:", "\\jobs\\", "pier4.final", ".qin"},
      {"C:\\jobs\\pier4.report", "C:", "\\jobs\\", "pier4", ".repo"},  // extension field: 5
      {"C:" + longFolder + "pier4.qin", "C:", longFolder, "pier4", ".qin"},
  };
}

}  // namespace quarn::testing
