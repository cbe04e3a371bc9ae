// The MICROPILE SECTIONS input: the grout, bars and casing of every
// micropile section (type 14) of SECTIONS.
//
//   MICROPILE SECTIONS
//   1                          number of micropile sections described
//   2                          the number of a type 14 section of SECTIONS
//   7.875 5000.0               grout: diameter of the drilled hole (in | mm),
//                              compressive strength (psi | kPa)
//   1 1.693 2.25 0.0           bars: number, diameter (in | mm), area of one bar
//                              (in2 | mm2), radius of the circle of the bar
//                              centres (in | mm; 0 puts every bar at the centre)
//   75000.0 29000000.0         bars: yield stress, elastic modulus (psi | kPa)
//   Permanent casing           or "No casing" (and nothing more)
//   7.0 0.5 80000.0 29000000.0 casing: outside diameter, wall thickness (in | mm),
//                              yield stress, elastic modulus (psi | kPa)
//
// The section is read only after a SECTIONS section that holds a micropile
// section; otherwise none of its lines are read, so that its first data line
// stops the run where a keyword belongs (input error 99). A micropile section
// that no MICROPILE SECTIONS describes stops the run with input error 87 once
// the whole file is read (checkMicropilesDescribed).
#pragma once

#include "engine/run_context.h"

namespace quarn::input {

void readMicropiles(engine::RunContext& ctx);

// After END: every micropile section has its grout, bars and casing, or the
// run stops with input error 87.
void checkMicropilesDescribed(engine::RunContext& ctx);

}  // namespace quarn::input
