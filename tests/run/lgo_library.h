// The built shared library, loaded the way a front end loads it, and small
// helpers for runs of the test inputs.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace quarn::testing {

using LgoFunction = int32_t (*)(int32_t);

class LgoLibrary {
 public:
  LgoLibrary() {
    handle_ = dlopen(QUARN_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) lgo_ = reinterpret_cast<LgoFunction>(dlsym(handle_, "LGO"));
  }
  ~LgoLibrary() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  LgoLibrary(const LgoLibrary&) = delete;
  LgoLibrary& operator=(const LgoLibrary&) = delete;

  bool loaded() const { return lgo_ != nullptr; }
  int32_t operator()(int32_t version) const { return lgo_(version); }

 private:
  void* handle_ = nullptr;
  LgoFunction lgo_ = nullptr;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string example(const std::string& name) {
  return readFile(std::string(QUARN_SOURCE_DIR) + "/examples/" + name);
}

// The report with its date and time line masked: the one line that differs
// between two runs of the same input.
inline std::string maskDate(const std::string& report) {
  std::string out;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    out += line.rfind("               Date:  ", 0) == 0 ? "<date line>" : line;
    out += '\n';
  }
  return out;
}

}  // namespace quarn::testing
