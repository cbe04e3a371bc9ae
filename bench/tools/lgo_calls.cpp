// Calls LGO the way a front end does, to measure whole calls: the library
// loaded with dlopen, the input copied into a scratch folder with NAMES.DAT
// naming it and the three output files, LGO(6031) called from that folder.
//
//   lgo_calls LIBRARY INPUT [CALLS]
//
// The first call warms up (the run context is created, the pages of the
// library and of the output files are touched); the next CALLS calls (default
// 1) are measured. Under valgrind's callgrind with --instr-atstart=no only the
// measured calls are counted, so the count is per call with the library
// loaded; outside valgrind the driver prints the wall time of each measured
// call, and its CPU time on the calling thread and in the whole process
// (with helper threads the two differ; on a busy machine the CPU times show
// the work where the wall time shows the contention). The return value of
// every call is printed too, so that a run that stops on an error is not
// taken for a fast one.
#include <dlfcn.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header, the callgrind option --toggle-collect=LGO
// gives the same count.
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

using LgoFunction = int32_t (*)(int32_t);

int usage() {
  std::fprintf(stderr, "usage: lgo_calls LIBRARY INPUT [CALLS]\n");
  return 2;
}

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double processSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
  };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return usage();
  const std::filesystem::path library = std::filesystem::absolute(argv[1]);
  const std::filesystem::path input = std::filesystem::absolute(argv[2]);
  const int calls = argc == 4 ? std::atoi(argv[3]) : 1;
  if (calls < 1) return usage();

  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const auto lgo = reinterpret_cast<LgoFunction>(dlsym(handle, "LGO"));
  if (lgo == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }

  char folderTemplate[] = "/tmp/lgo-calls-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::filesystem::path folder = folderTemplate;
  std::filesystem::copy_file(input, folder / "run.qin");
  std::ofstream(folder / "NAMES.DAT") << "run.qin\nrun.rpt\nrun.plt\nrun.msg\n";
  std::filesystem::current_path(folder);

  std::printf("warm-up call: %d\n", lgo(6031));
  for (int call = 1; call <= calls; ++call) {
    const double thread = threadSeconds();
    const double process = processSeconds();
    const auto start = std::chrono::steady_clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    const int32_t code = lgo(6031);
    CALLGRIND_STOP_INSTRUMENTATION;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("call %d: %d, %.4f s wall, CPU %.4f s on the calling thread, %.4f s in all\n",
                call, code, seconds.count(), threadSeconds() - thread, processSeconds() - process);
  }

  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder);
  dlclose(handle);
  return 0;
}
