#include "error_text.h"

#include <regex>
#include <sstream>

namespace quarn::cli {

namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isTitle(const std::string& line) {
  return line.rfind("***", 0) == 0;
}

// The text after a "Problem:" or "PROBLEM:" label; empty for other lines.
std::string afterProblemLabel(const std::string& line) {
  for (const char* label : {"Problem:", "PROBLEM:"}) {
    if (line.rfind(label, 0) == 0) return trimmed(line.substr(std::string(label).size()));
  }
  return {};
}

}  // namespace

std::vector<std::string> errorLines(const std::string& block) {
  std::vector<std::string> lines;
  std::istringstream in(block);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos || isTitle(line)) continue;
    lines.push_back(line.substr(0, last + 1));
  }
  return lines;
}

std::string problemLine(const std::string& block) {
  const std::vector<std::string> lines = errorLines(block);
  std::string problem;
  for (const std::string& line : lines) {
    problem = afterProblemLabel(line);
    if (!problem.empty()) break;
  }
  if (problem.empty() && !lines.empty()) {
    problem = lines.front();
    const std::string prefix = "INPUT ERROR - ";
    if (problem.rfind(prefix, 0) == 0) problem = problem.substr(prefix.size());
    // The unrecognised-line block shows the line on the next line.
    if (problem.size() >= 12 && problem.ends_with("out-of-order") && lines.size() > 1) {
      problem += ": " + trimmed(lines[1]);
    }
  }
  if (!problem.empty() && problem.back() == ':') problem.pop_back();
  static const std::regex where(
      "^(?:Input line |This is line |Problem:  Line )([0-9]+)[ :].*|.*line ([0-9]+) of the input "
      "data file.*");
  for (const std::string& line : lines) {
    std::smatch match;
    if (std::regex_match(line, match, where)) {
      problem += " (input line " + (match[1].matched ? match[1].str() : match[2].str()) + ")";
      break;
    }
  }
  return problem;
}

}  // namespace quarn::cli
