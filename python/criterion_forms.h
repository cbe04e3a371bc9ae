// The JSON key of each p-y criterion and the JSON name of each value of its
// property lines, by criterion code, for the model edits of the Python
// package. A translation unit of its own: the input description's headers and
// the public interface's (module.cpp) name some types alike.
#pragma once

#include <string>
#include <vector>

namespace quarn::python {

struct CriterionForm {
  int code = 0;
  std::string key;                      // "softClay"
  std::vector<std::string> properties;  // the values of a property line, in order
};

std::vector<CriterionForm> criterionForms();

}  // namespace quarn::python
