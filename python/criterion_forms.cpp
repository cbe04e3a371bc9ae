/*
 * Lists each criterion of the input description's catalogue, in catalogue order, with its code,
 * key and the JSON names of its property-line values.
 */
#include "criterion_forms.h"

#include "inputmodel/input_description.h"

namespace quarn::python {

std::vector<CriterionForm> criterionForms() {
  std::vector<CriterionForm> out;
  for (const inputmodel::CriterionRow& row : inputmodel::criteria()) {
    CriterionForm form{row.code, std::string(row.key), {}};
    // Names keep the order of the row's properties.
    for (const inputmodel::SoilProperty& p : row.properties)
      form.properties.emplace_back(p.field.key);
    out.push_back(std::move(form));
  }
  return out;
}

}  // namespace quarn::python
