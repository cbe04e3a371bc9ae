// The exported entry point. The one run context behind it is the only
// long-lived state of the library: it is created on the first call and reused,
// fully reinitialised by every run. Only one call may use it at a time: a call
// that starts while another is running is refused before it touches anything.
#include "quarn/lgo.h"

#include <atomic>
#include <memory>

#include "engine/messages.h"
#include "run/run.h"

namespace {

std::atomic<bool> callInProgress{false};

// Holds the context for one call; releases it when the call returns.
class ExclusiveCall {
 public:
  ExclusiveCall() : owned_(!callInProgress.exchange(true, std::memory_order_acquire)) {}
  ~ExclusiveCall() {
    if (owned_) callInProgress.store(false, std::memory_order_release);
  }
  ExclusiveCall(const ExclusiveCall&) = delete;
  ExclusiveCall& operator=(const ExclusiveCall&) = delete;
  bool owned() const { return owned_; }

 private:
  bool owned_;
};

}  // namespace

extern "C" QUARN_EXPORT int32_t QUARN_CALL LGO(int32_t version) {
  using namespace quarn::engine;
  using namespace quarn::run;
  if (version != kInterfaceVersion) return kWrongInterfaceVersion;
  const ExclusiveCall call;
  if (!call.owned()) return kRuntimeErrorBase + kRuntimeCallInProgress;
  static std::unique_ptr<RunContext> instance;
  try {
    if (!instance) instance = makeRunContext();
  } catch (...) {
    return kRuntimeErrorBase + kRuntimeInternalFailure;
  }
  RunContext& ctx = *instance;
  ctx.console.attach(stderr);
  return runFromNamesFile(ctx);
}
