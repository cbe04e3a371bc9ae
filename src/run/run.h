// The run sequence: one analysis from the run files to the return value.
#pragma once

#include <string>

#include "engine/run_context.h"

namespace quarn::run {

inline constexpr char kVersionText[] = "2012-06.031";
inline constexpr int kInterfaceVersion = 6031;
inline constexpr int kWrongInterfaceVersion = 99;

// The front-end path: the four file names come from NAMES.DAT in the current
// working directory. Returns the value LGO hands back. Never throws.
int runFromNamesFile(engine::RunContext& ctx, const std::string& namesPath = "NAMES.DAT") noexcept;

// The command-line path: the four file names are given directly.
int runWithFiles(engine::RunContext& ctx, const RunFiles& files) noexcept;

// The same run on the input text held in memory; the report, plot and message
// channels keep what the run writes in memory (Channel::text()). The paths in
// `files` only name the files in the report. For the fuzzer and the tests.
int runInMemory(engine::RunContext& ctx, std::string inputText, const RunFiles& files) noexcept;

// `quarn check`: reads the input held in memory and writes the report's
// header and echo (which check the input across its sections), and the
// checks before an analysis, without analysing anything. What reads without
// error but is probably not what the user meant goes into `log`. Returns the
// value a run would return up to that point (0 when the input is sound).
int checkInMemory(engine::RunContext& ctx, std::string inputText, const RunFiles& files,
                  engine::InputCheckLog& log) noexcept;

}  // namespace quarn::run
