#include "api/result_fields.h"

#include "engine/units.h"

namespace quarn::api_detail {

std::string Unit::labelOf(const api::Units& units, const Part& part) {
  // An angle is in radians whatever the unit system (also before the input
  // has named one).
  if (part.radians) return std::string(unitLabel(Quantity::kSlope, kUnitsUsCustomary));
  return part.quantity != nullptr ? units.*part.quantity : std::string();
}

std::string Unit::label(const api::Units& units) const {
  std::string text = labelOf(units, of_);
  if (per_.quantity != nullptr || per_.radians) text += "/" + labelOf(units, per_);
  return text;
}

std::string_view outcomeKey(api::Outcome outcome) {
  switch (outcome) {
    case api::Outcome::kNormal:
      return "normal";
    case api::Outcome::kWarnings:
      return "warnings";
    case api::Outcome::kInputError:
      return "input error";
    case api::Outcome::kRuntimeError:
      return "runtime error";
    case api::Outcome::kSoilLookupError:
      return "soil lookup error";
  }
  return "";
}

}  // namespace quarn::api_detail
