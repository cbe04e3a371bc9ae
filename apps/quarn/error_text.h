// What the runner prints of the error that stopped a run: the lines of its
// message block (problem, solution, the input line and the words allowed
// there) without the title and the empty lines, and the one line that
// states the problem, for the table of `quarn batch`.
#pragma once

#include <string>
#include <vector>

namespace quarn::cli {

// The lines of an error block worth printing: every line that is not empty
// and not a title of asterisks, trailing blanks removed.
std::vector<std::string> errorLines(const std::string& block);

// The problem in one line: the text of the "Problem:" line (or of the first
// line that is not a title), followed by the input line the block names, as
// in "The number of pile increments is less than 40. (input line 21)".
std::string problemLine(const std::string& block);

}  // namespace quarn::cli
