// The JSON Schema and the field metadata, both walked from the description.
#include "inputmodel/input_schema.h"

namespace quarn::inputmodel {

namespace {

std::string str(std::string_view s) {
  return std::string(s);
}

// Builds the schema of every field and, beside it, one metadata row per field.
class SchemaBuilder {
 public:
  Json schema();
  Json metadata() const { return rows_; }

 private:
  Json field(const Field& f, const std::string& path, bool optional = false);
  Json object(Json properties, std::vector<std::string> required) const {
    return {{"type", "object"},
            {"properties", std::move(properties)},
            {"required", std::move(required)},
            {"additionalProperties", false}};
  }
  Json listOf(Json items, std::size_t min, std::size_t max, std::string_view description) const {
    Json out = {{"type", "array"}, {"items", std::move(items)}, {"minItems", min}};
    if (max > 0) out["maxItems"] = max;
    out["description"] = str(description);
    return out;
  }
  Json pointTable(const std::string& path, std::initializer_list<const Field*> fields,
                  std::size_t min, std::size_t max, std::string_view description);
  Json options();
  Json section(const SectionTypeRow& row, const ShapeRow* shape);
  Json concrete(const std::string& path);
  Json reinforcement(const std::string& path);
  Json strands(const std::string& path);
  Json layer(const CriterionRow& row);
  Json loadCase(const HeadConditionRow& row);

  Json rows_ = Json::array();
};

Json numberSchema(const Field& f) {
  Json out = {
      {"type", f.kind == Kind::kInteger || f.kind == Kind::kIntPair ? "integer" : "number"}};
  if (f.min.set) out[f.min.exclusive ? "exclusiveMinimum" : "minimum"] = f.min.value;
  if (f.max.set) out["maximum"] = f.max.value;
  return out;
}

std::string unitsText(Quantity q) {
  const QuantityInfo& info = quantityInfo(q);
  if (info.uscs.empty()) return "";
  if (info.uscs == info.si && info.si == info.general) return " (" + str(info.uscs) + ")";
  return " (" + str(info.uscs) + " | " + str(info.si) + " | " + str(info.general) + ")";
}

Json SchemaBuilder::field(const Field& f, const std::string& path, bool optional) {
  Json out;
  switch (f.kind) {
    case Kind::kReal:
    case Kind::kInteger:
      out = numberSchema(f);
      break;
    case Kind::kFlag:
      out = {{"type", "boolean"}};
      break;
    case Kind::kText:
      out = {{"type", "string"}, {"maxLength", kTextLineLength}};
      break;
    case Kind::kPair:
    case Kind::kIntPair:
      out = {{"type", "array"}, {"items", numberSchema(f)}, {"minItems", 2}, {"maxItems", 2}};
      break;
  }
  out["description"] = str(f.label) + unitsText(f.quantity);
  Json row = {{"path", path}, {"key", str(f.key)}, {"label", str(f.label)}};
  static constexpr std::array<std::string_view, 6> kKinds = {"number", "integer", "boolean",
                                                             "text",   "pair",    "integerPair"};
  row["kind"] = str(kKinds[static_cast<std::size_t>(f.kind)]);
  const QuantityInfo& q = quantityInfo(f.quantity);
  row["quantity"] = str(q.key);
  row["units"] = {{"USCS", str(q.uscs)}, {"SI", str(q.si)}, {"general", str(q.general)}};
  if (f.min.set) row[f.min.exclusive ? "above" : "minimum"] = f.min.value;
  if (f.max.set) row["maximum"] = f.max.value;
  row["required"] = !optional;
  rows_.push_back(std::move(row));
  return out;
}

Json SchemaBuilder::pointTable(const std::string& path, std::initializer_list<const Field*> fields,
                               std::size_t min, std::size_t max, std::string_view description) {
  Json props = Json::object();
  std::vector<std::string> required;
  for (const Field* f : fields) {
    props[str(f->key)] = field(*f, path + "/*/" + str(f->key));
    required.push_back(str(f->key));
  }
  return listOf(object(std::move(props), std::move(required)), min, max, description);
}

Json SchemaBuilder::options() {
  Json props = Json::object();
  std::vector<std::string> required;
  for (const OptionRow& row : kOptions) {
    const bool optional = row.field.key == "interactionCode";
    Json f = field(row.field, "/options/" + str(row.field.key), optional);
    if (row.field.key == "loading") f["enum"] = {"static", "cyclic"};
    if (optional)
      f["enum"] =
          Json(std::vector<std::string>(kInteractionCodes.begin(), kInteractionCodes.end()));
    props[str(row.field.key)] = std::move(f);
    if (!optional) required.push_back(str(row.field.key));
  }
  Json out = object(std::move(props), std::move(required));
  // The design code is given exactly when interaction diagrams are computed.
  out["if"] = {{"properties", {{"computeInteraction", {{"const", true}}}}}};
  out["then"] = {{"required", {"interactionCode"}}};
  out["else"] = {{"not", {{"required", {"interactionCode"}}}}};
  return out;
}

Json SchemaBuilder::concrete(const std::string& path) {
  Json props = {{str(kConcrete.compressiveStrength.key),
                 field(kConcrete.compressiveStrength, path + "/compressiveStrength")},
                {str(kConcrete.maxAggregateSize.key),
                 field(kConcrete.maxAggregateSize, path + "/maxAggregateSize")},
                {str(kConcrete.tensileStrength.key),
                 field(kConcrete.tensileStrength, path + "/tensileStrength", true)},
                {str(kConcrete.stressStrainCurve.key),
                 pointTable(path + "/stressStrainCurve", {&kConcrete.strain, &kConcrete.stress}, 2,
                            kMaxConcreteCurvePoints, kConcrete.stressStrainCurve.label)}};
  return object(std::move(props),
                {str(kConcrete.compressiveStrength.key), str(kConcrete.maxAggregateSize.key)});
}

Json SchemaBuilder::reinforcement(const std::string& path) {
  const BarFields& b = kBars;
  Json variants = Json::array();
  variants.push_back(object({{"arrangement", {{"const", "none"}}}}, {"arrangement"}));
  variants.push_back(object(
      {{"arrangement", {{"const", "unspecified"}}},
       {str(b.sameAsSectionAbove.key), field(b.sameAsSectionAbove, path + "/sameAsSectionAbove")}},
      {"arrangement", "sameAsSectionAbove"}));
  Json circle = {{"arrangement", {{"const", "circle"}}}};
  std::vector<std::string> circleRequired = {"arrangement"};
  for (const Field* f : {&b.sameAsSectionAbove, &b.yieldStress, &b.elasticModulus, &b.groups,
                         &b.bundleSize, &b.barDiameter, &b.barArea, &b.cover, &b.offset}) {
    circle[str(f->key)] = field(*f, path + "[arrangement=circle]/" + str(f->key));
    circleRequired.push_back(str(f->key));
  }
  variants.push_back(object(std::move(circle), std::move(circleRequired)));
  Json placed = {{"arrangement", {{"const", "placed"}}}};
  std::vector<std::string> placedRequired = {"arrangement"};
  for (const Field* f : {&b.sameAsSectionAbove, &b.yieldStress, &b.elasticModulus}) {
    placed[str(f->key)] = field(*f, path + "[arrangement=placed]/" + str(f->key));
    placedRequired.push_back(str(f->key));
  }
  placed[str(b.bars.key)] =
      pointTable(path + "[arrangement=placed]/bars", {&b.code, &b.diameter, &b.area, &b.x, &b.y}, 1,
                 kMaxBars, b.bars.label);
  placedRequired.push_back(str(b.bars.key));
  variants.push_back(object(std::move(placed), std::move(placedRequired)));
  return {{"oneOf", std::move(variants)}, {"description", str(b.arrangement.label)}};
}

Json SchemaBuilder::strands(const std::string& path) {
  const StrandFields& s = kStrands;
  Json variants = Json::array();
  Json autoProps = {{"placement", {{"const", "auto"}}}};
  std::vector<std::string> autoRequired = {"placement"};
  for (const Field* f : {&s.strandType, &s.sizeCode, &s.count, &s.jackingForce, &s.lossFraction,
                         &s.cover, &s.pattern}) {
    autoProps[str(f->key)] = field(*f, path + "[placement=auto]/" + str(f->key));
    autoRequired.push_back(str(f->key));
  }
  variants.push_back(object(std::move(autoProps), std::move(autoRequired)));
  Json manual = {{"placement", {{"const", "manual"}}}};
  std::vector<std::string> manualRequired = {"placement"};
  for (const Field* f : {&s.strandType, &s.jackingForce, &s.lossFraction}) {
    manual[str(f->key)] = field(*f, path + "[placement=manual]/" + str(f->key));
    manualRequired.push_back(str(f->key));
  }
  manual[str(s.strands.key)] = pointTable(path + "[placement=manual]/strands",
                                          {&s.size, &s.x, &s.y}, 1, kMaxBars, s.strands.label);
  manualRequired.push_back(str(s.strands.key));
  variants.push_back(object(std::move(manual), std::move(manualRequired)));
  return {{"oneOf", std::move(variants)}, {"description", str(s.placement.label)}};
}

Json SchemaBuilder::section(const SectionTypeRow& row, const ShapeRow* shape) {
  std::string path = "/sections/*[type=" + str(row.key) + "]";
  if (shape != nullptr) path += "[shape=" + str(shape->key) + "]";
  Json props = {{"type", {{"const", str(row.key)}}}};
  std::vector<std::string> required = {"type"};
  auto add = [&](const Field& f) {
    props[str(f.key)] = field(f, path + "/" + str(f.key));
    required.push_back(str(f.key));
  };
  add(kSectionLength);
  if (row.code == 3) add(kCoreFilled);
  for (const SectionField& f : row.dimensions) add(f.field);
  if (shape != nullptr) {
    props["shape"] = {{"const", str(shape->key)}};
    required.push_back("shape");
    add(kElasticModulus);
    if (row.code == 12) {
      Field moment = kPlasticMoment;
      if (!shape->pairedPlasticMoment) moment.kind = Kind::kReal;
      add(moment);
    }
    for (const ShapeValue& v : shape->values) add(v.field);
  }
  if (row.userEi) {
    add(kUserEi.diameter);
    Json point = Json::object();
    point[str(kUserEi.moment.key)] = field(kUserEi.moment, path + "/curves/*/points/*/moment");
    point[str(kUserEi.bendingStiffness.key)] =
        field(kUserEi.bendingStiffness, path + "/curves/*/points/*/bendingStiffness");
    Json curve = {
        {str(kUserEi.axialThrust.key), field(kUserEi.axialThrust, path + "/curves/*/axialThrust")},
        {str(kUserEi.points.key), listOf(object(std::move(point), {"moment", "bendingStiffness"}),
                                         2, kMaxUserEiPoints, kUserEi.points.label)}};
    props[str(kUserEi.curves.key)] = listOf(object(std::move(curve), {"axialThrust", "points"}), 1,
                                            kMaxUserEiThrusts, kUserEi.curves.label);
    required.push_back(str(kUserEi.curves.key));
  }
  if (row.concrete) {
    props["concrete"] = concrete(path + "/concrete");
    required.push_back("concrete");
  }
  if (row.bars) {
    props["reinforcement"] = reinforcement(path + "/reinforcement");
    required.push_back("reinforcement");
  }
  if (row.strands) {
    props["strands"] = strands(path + "/strands");
    required.push_back("strands");
  }
  Json out = object(std::move(props), std::move(required));
  out["description"] = str(row.label) + (shape ? ", " + str(shape->label) : "");
  return out;
}

Json SchemaBuilder::layer(const CriterionRow& row) {
  const std::string path = "/soilLayers/*[criterion=" + str(row.key) + "]";
  Json props = {{"criterion", {{"const", str(row.key)}}}};
  std::vector<std::string> required = {"criterion"};
  for (const Field* f : {&kLayerTop, &kLayerBottom}) {
    props[str(f->key)] = field(*f, path + "/" + str(f->key));
    required.push_back(str(f->key));
  }
  for (const SoilProperty& p : row.properties) {
    props[str(p.field.key)] = field(p.field, path + "/" + str(p.field.key));
    required.push_back(str(p.field.key));
  }
  if (row.userCurves) {
    for (const Field* side : {&kUserCurve.topCurve, &kUserCurve.bottomCurve}) {
      const std::string at = path + "/" + str(side->key);
      Json curve = {
          {str(kUserCurve.unitWeight.key), field(kUserCurve.unitWeight, at + "/unitWeight")},
          {str(kUserCurve.points.key), pointTable(at + "/points", {&kUserCurve.y, &kUserCurve.p}, 2,
                                                  kMaxUserPyPoints, kUserCurve.points.label)}};
      Json c = object(std::move(curve), {"unitWeight", "points"});
      c["description"] = str(side->label);
      props[str(side->key)] = std::move(c);
      required.push_back(str(side->key));
    }
  }
  Json out = object(std::move(props), std::move(required));
  out["description"] = str(row.label) + " (text key \"" + str(row.textKey) + "\", code " +
                       std::to_string(row.code) + ")";
  return out;
}

Json SchemaBuilder::loadCase(const HeadConditionRow& row) {
  const std::string path = "/loadCases/*[headCondition=" + str(row.key) + "]";
  Json props = {{"headCondition", {{"const", str(row.key)}}}};
  std::vector<std::string> required = {"headCondition"};
  for (const Field* f : {&row.condition1, &row.condition2, &kAxialThrust}) {
    props[str(f->key)] = field(*f, path + "/" + str(f->key));
    required.push_back(str(f->key));
  }
  props[str(kLengthStudy.key)] = field(kLengthStudy, path + "/lengthStudy", true);
  Json out = object(std::move(props), std::move(required));
  out["description"] = str(row.label);
  return out;
}

Json SchemaBuilder::schema() {
  Json props = Json::object();
  props["$schema"] = {{"type", "string"}};
  props["format"] = {{"const", str(kFormatName)}};
  props["formatVersion"] = {{"const", kFormatVersion}};
  props["title"] = {{"type", "string"},
                    {"maxLength", kTextLineLength},
                    {"description", "Title of the run (first line of the title block)"}};
  props["notes"] = {{"type", "array"},
                    {"items", {{"type", "string"}, {"maxLength", kTextLineLength}}},
                    {"maxItems", kTitleNotes},
                    {"description", "Up to four further lines of description"}};
  Json unitKeys = Json::array();
  for (const UnitSystemInfo& u : kUnitSystems) unitKeys.push_back(str(u.key));
  props["units"] = {{"enum", std::move(unitKeys)},
                    {"description", "Unit system of every value of the input"}};
  props["options"] = options();

  Json sectionVariants = Json::array();
  for (const SectionTypeRow& row : sectionTypes()) {
    if (row.elastic) {
      for (const ShapeRow& shape : elasticShapes()) sectionVariants.push_back(section(row, &shape));
    } else {
      sectionVariants.push_back(section(row, nullptr));
    }
  }
  props["sections"] = listOf({{"oneOf", std::move(sectionVariants)}}, 0, kMaxSections,
                             "Pile sections from the head down, discriminated by their type");
  props["axialThrustLoads"] = listOf(field(kTables.axialThrust, "/axialThrustLoads/*"), 0,
                                     kMaxAxialThrusts, kTables.axialThrust.label);
  Json layerVariants = Json::array();
  for (const CriterionRow& row : criteria()) layerVariants.push_back(layer(row));
  props["soilLayers"] = listOf({{"oneOf", std::move(layerVariants)}}, 0, kMaxLayers,
                               "Soil layers from the top down, discriminated by their criterion");
  props["tipShear"] = pointTable("/tipShear", {&kTables.tipDisplacement, &kTables.tipShear}, 0,
                                 kMaxTipShearPoints, "Shear resistance curve at the pile tip");
  props["batterAndSlope"] = object(
      {{str(kTables.slopeAngle.key), field(kTables.slopeAngle, "/batterAndSlope/slopeAngle")},
       {str(kTables.batterAngle.key), field(kTables.batterAngle, "/batterAndSlope/batterAngle")}},
      {"slopeAngle", "batterAngle"});
  props["pyMultipliers"] =
      pointTable("/pyMultipliers", {&kTables.depth, &kTables.pMultiplier, &kTables.yMultiplier}, 0,
                 kMaxMultiplierRows, "p-y multipliers versus depth");
  Json groupProps = Json::object();
  Json typeKeys = Json::array();
  for (const LrfdLoadTypeRow& t : kLrfdLoadTypeRows) typeKeys.push_back(str(t.key));
  Json typeField = field(kLrfd.loadType, "/lrfdLoads/*/loadType");
  typeField["enum"] = std::move(typeKeys);
  groupProps[str(kLrfd.loadType.key)] = std::move(typeField);
  for (const Field* f : {&kLrfd.shear, &kLrfd.moment, &kLrfd.axialForce}) {
    groupProps[str(f->key)] = field(*f, "/lrfdLoads/*/" + str(f->key));
  }
  Json distributed =
      pointTable("/lrfdLoads/*/distributedLoads", {&kDistributedDepth, &kDistributedLoad}, 2,
                 kMaxLrfdDistributedPoints, kLrfd.distributedLoads.label);
  groupProps[str(kLrfd.distributedLoads.key)] = std::move(distributed);
  props["lrfdLoads"] =
      listOf(object(std::move(groupProps), {"loadType", "shear", "moment", "axialForce"}), 1,
             kMaxLrfdLoads, "Unfactored LRFD load groups");
  Json factor = field(kLrfd.loadFactors, "/lrfdCombinations/*/loadFactors/*");
  Json combination = {
      {str(kLrfd.name.key), field(kLrfd.name, "/lrfdCombinations/*/name")},
      {str(kLrfd.loadFactors.key),
       {{"type", "array"},
        {"items", std::move(factor)},
        {"minItems", kLrfdLoadTypes},
        {"maxItems", kLrfdLoadTypes},
        {"description", str(kLrfd.loadFactors.label)}}},
      {str(kLrfd.flexureResistanceFactor.key),
       field(kLrfd.flexureResistanceFactor, "/lrfdCombinations/*/flexureResistanceFactor")},
      {str(kLrfd.shearResistanceFactor.key),
       field(kLrfd.shearResistanceFactor, "/lrfdCombinations/*/shearResistanceFactor")}};
  props["lrfdCombinations"] =
      listOf(object(std::move(combination),
                    {"name", "loadFactors", "flexureResistanceFactor", "shearResistanceFactor"}),
             1, kMaxLrfdCombinations, "LRFD load combinations");
  Json caseVariants = Json::array();
  for (const HeadConditionRow& row : headConditions()) caseVariants.push_back(loadCase(row));
  props["loadCases"] = listOf({{"oneOf", std::move(caseVariants)}}, 0, kMaxLoadCases,
                              "Pile-head load cases, discriminated by their head conditions");
  props["distributedLoads"] =
      pointTable("/distributedLoads", {&kDistributedDepth, &kDistributedLoad}, 0,
                 kMaxDistributedPoints, "Distributed lateral load along the pile");
  props["soilMovements"] = pointTable("/soilMovements", {&kTables.depth, &kTables.movement}, 0,
                                      kMaxSoilMovementPoints, "Lateral soil movement versus depth");
  props["pyOutputDepths"] = listOf(field(kTables.pyDepth, "/pyOutputDepths/*"), 0,
                                   kMaxPyOutputDepths, kTables.pyDepth.label);
  Json keywords = Json::array();
  for (const KeywordRow& row : kKeywords) {
    if (row.keyword != "END") keywords.push_back(str(row.keyword));
  }
  keywords.push_back(str(kGroupEffectShortKeyword));
  props["keywordOrder"] = {
      {"type", "array"},
      {"items", {{"enum", std::move(keywords)}}},
      {"description",
       "Order of the keyword sections of the text written from this input (kept from a converted "
       "text when it differs from the usual order)"}};

  Json out = {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
              {"$id", "https://quarn.example/schema/quarn-input.schema.json"},
              {"title", "Quarn input"},
              {"description",
               "The input of a Quarn analysis as JSON. Values are in the units of the declared "
               "unit system exactly as the text format holds them (section dimensions in mm in "
               "SI). Units in descriptions are listed as (US customary | SI | general)."},
              {"type", "object"},
              {"properties", std::move(props)},
              {"required", {"format", "formatVersion", "units", "options"}},
              {"additionalProperties", false}};
  return out;
}

}  // namespace

Json inputSchema() {
  return SchemaBuilder().schema();
}

Json fieldMetadata() {
  SchemaBuilder builder;
  builder.schema();
  Json out = {{"format", str(kFormatName)}, {"formatVersion", kFormatVersion}};
  Json quantities = Json::array();
  for (const QuantityInfo& q : kQuantities) {
    quantities.push_back(
        {{"quantity", str(q.key)},
         {"units", {{"USCS", str(q.uscs)}, {"SI", str(q.si)}, {"general", str(q.general)}}}});
  }
  out["quantities"] = std::move(quantities);
  out["fields"] = builder.metadata();
  return out;
}

}  // namespace quarn::inputmodel

namespace quarn::inputmodel {

namespace {

std::string unitCell(Quantity q) {
  const QuantityInfo& info = quantityInfo(q);
  if (info.uscs.empty()) return "-";
  return std::string(info.uscs) + " / " + std::string(info.si) + " / " + std::string(info.general);
}

std::string limitsCell(const Field& f) {
  std::string out;
  if (f.min.set) out += (f.min.exclusive ? "> " : ">= ") + shortestNumber(f.min.value);
  if (f.max.set) out += (out.empty() ? "" : ", ") + ("<= " + shortestNumber(f.max.value));
  return out.empty() ? "-" : out;
}

std::string kindCell(const Field& f) {
  static constexpr std::array<std::string_view, 6> kKinds = {
      "number", "integer", "true/false", "text", "[top, bottom]", "[top, bottom] integers"};
  return std::string(kKinds[static_cast<std::size_t>(f.kind)]);
}

void fieldRow(std::string& out, const Field& f, std::string_view textLine) {
  out += "| `" + std::string(f.key) + "` | " + std::string(f.label) + " | " + kindCell(f) + " | " +
         unitCell(f.quantity) + " | " + limitsCell(f) + " | " + std::string(textLine) + " |\n";
}

constexpr std::string_view kFieldHeader =
    "| JSON | Field | Kind | Unit (US customary / SI / general) | Limits | Text line |\n"
    "|---|---|---|---|---|---|\n";

}  // namespace

std::string inputReference(const std::vector<ReferenceExample>& examples) {
  std::string out;
  out +=
      "# Quarn input reference\n\n"
      "Generated from the input description of the engine (`src/inputmodel/`); do not edit by "
      "hand: `build/default/tests/write_input_docs schema/quarn-input.schema.json "
      "docs/input-reference.md` writes it, and a test checks that it is current.\n\n"
      "An input is a text file (first line `QUARNX6`, then keyword sections, last line `END`) or "
      "the same data as JSON (`schema/quarn-input.schema.json`); `quarn convert` turns one into "
      "the other without loss. Values are in the units of the unit system the input declares, "
      "exactly as the text holds them: section dimensions in mm in SI, for example. Text lines "
      "hold free-format lists: numbers separated by blanks or commas, read from the start of a "
      "line; lines with a running number first (layers, points, cases) have it checked or "
      "ignored as noted.\n\n";
  out += "## Keyword sections, in the order a written text lists them\n\n";
  out += "| Keyword line | JSON member | Content | Capacity |\n|---|---|---|---|\n";
  for (const KeywordRow& row : kKeywords) {
    out += "| `" + std::string(row.keyword) + "` | " +
           (row.jsonKey.empty() ? "-" : "`" + std::string(row.jsonKey) + "`") + " | " +
           std::string(row.label) + " | " +
           (row.capacity > 0 ? std::to_string(row.capacity) : "-") + " |\n";
  }
  out +=
      "\n`GROUPEFF` is read as `GROUP EFFECT FACTORS`. `SOIL MOVEMENTS` and `DEPTHS OF "
      "PRINTED P-Y CURVES` are read only when their option is on.\n\n";

  out +=
      "## TITLE\n\nFive text lines: the title (`title`) and four lines of description "
      "(`notes`), each at most 256 characters.\n\n";
  out +=
      "## OPTIONS\n\nSixteen lines in this order (a seventeenth, `InteractionCode CODE`, after "
      "`ComputeInteraction YES`). Flags are written `Name YES` or `Name NO`; the loading line "
      "is `Loading ` followed by `STATIC` or `CYCLIC` in columns 9 to 14 and the number of "
      "cycles in columns 15 to 20. The unit system is the first line: `Units USCS`, `Units "
      "SI` or `Units GENERAL` (JSON `units`: `USCS`, `SI`, `general`).\n\n";
  out += kFieldHeader;
  for (const OptionRow& row : kOptions) {
    fieldRow(out, row.field,
             row.textName.empty() ? "loading line" : "`" + std::string(row.textName) + "`");
  }

  out +=
      "\n## SECTIONS\n\nThe number of sections, then for each section its number (checked: 1, "
      "2, ...), its type code and one value per line: the length, the dimensions of the type "
      "in the order below, then the blocks of the type (concrete, bars or strands). In JSON a "
      "section is an object discriminated by `type`.\n\n";
  out +=
      "| Code | JSON `type` | Section | Dimension lines after the length | Blocks "
      "|\n|---|---|---|---|---|\n";
  for (const SectionTypeRow& row : sectionTypes()) {
    std::string dims;
    for (const SectionField& f : row.dimensions)
      dims += (dims.empty() ? "" : ", ") + ("`" + std::string(f.field.key) + "`");
    if (row.elastic) dims = "shape code, then the shape's values";
    if (row.userEi)
      dims = "`diameter`, number of curves, then per curve its thrust, point count and points";
    std::string blocks;
    if (row.concrete) blocks += "concrete";
    if (row.bars) blocks += ", bars";
    if (row.strands) blocks += ", strands";
    out += "| " + std::to_string(row.code) + (row.code == 3 ? " (-3: void core)" : "") + " | `" +
           std::string(row.key) + "` | " + std::string(row.label) + " | " +
           (dims.empty() ? "-" : dims) + " | " + (blocks.empty() ? "-" : blocks) + " |\n";
  }
  out += "\n### Section dimensions\n\n" + std::string(kFieldHeader);
  fieldRow(out, kSectionLength, "first line after the type code");
  fieldRow(out, kCoreFilled, "type code 3 or -3");
  for (const SectionTypeRow& row : sectionTypes()) {
    for (const SectionField& f : row.dimensions) {
      fieldRow(out, f.field, "type " + std::to_string(row.code));
    }
  }
  out +=
      "\n### Elastic shapes (types 11 and 12)\n\nThe shape code, the elastic modulus, for type "
      "12 the plastic moment (top and bottom lines, or one line for the H-piles), then the "
      "values below, a [top, bottom] pair as two lines.\n\n";
  out += "| Code | JSON `shape` | Shape | Values after the modulus |\n|---|---|---|---|\n";
  for (const ShapeRow& s : elasticShapes()) {
    std::string values;
    for (const ShapeValue& v : s.values)
      values += (values.empty() ? "" : ", ") + ("`" + std::string(v.field.key) + "`");
    out += "| " + std::to_string(s.code) + " | `" + std::string(s.key) + "` | " +
           std::string(s.label) + " | " + values + " |\n";
  }
  out += "\n" + std::string(kFieldHeader);
  fieldRow(out, kElasticModulus, "after the shape code");
  fieldRow(out, kPlasticMoment, "type 12, after the modulus");
  for (const ShapeRow& s : elasticShapes()) {
    for (const ShapeValue& v : s.values) fieldRow(out, v.field, "shape " + std::to_string(s.code));
  }
  out +=
      "\n### Concrete block (`concrete`)\n\nThe compressive strength and the aggregate size, "
      "then `Use default concrete tensile strength` or `Override concrete tensile strength` "
      "and the strength, then `Use internal stress-strain curve for concrete` or `Input "
      "stress-strain curve for concrete`, the point count and lines `number strain "
      "stress`.\n\n" +
      std::string(kFieldHeader);
  for (const Field* f : {&kConcrete.compressiveStrength, &kConcrete.maxAggregateSize,
                         &kConcrete.tensileStrength, &kConcrete.strain, &kConcrete.stress}) {
    fieldRow(out, *f, "concrete block");
  }
  out +=
      "\n### Reinforcing bars (`reinforcement`)\n\n`No rebar`, or `Rebar Arrangement Same As "
      "Section Above` / `Rebar Arrangement Not Same As Section Above` followed by `Rebar in "
      "circle` (eight values, one a line) or `Rebar in noncircular pattern` (yield stress, "
      "modulus, count, then one line per bar: number, code, diameter, area, x, y). JSON "
      "`arrangement`: `none`, `circle`, `placed` or `unspecified`.\n\n" +
      std::string(kFieldHeader);
  for (const Field* f :
       {&kBars.sameAsSectionAbove, &kBars.yieldStress, &kBars.elasticModulus, &kBars.groups,
        &kBars.bundleSize, &kBars.barDiameter, &kBars.barArea, &kBars.cover, &kBars.offset,
        &kBars.code, &kBars.diameter, &kBars.area, &kBars.x, &kBars.y}) {
    fieldRow(out, *f, "bar block");
  }
  out +=
      "\n### Prestressing strands (`strands`)\n\n`Autoposition strands` and seven values one "
      "a line, or `Manually-positioned strands`, the type, count, jacking force and loss, "
      "then one line per strand: number, type, size code, x, y. JSON `placement`: `auto` or "
      "`manual`.\n\n" +
      std::string(kFieldHeader);
  for (const Field* f :
       {&kStrands.strandType, &kStrands.sizeCode, &kStrands.count, &kStrands.jackingForce,
        &kStrands.lossFraction, &kStrands.cover, &kStrands.pattern, &kStrands.x, &kStrands.y}) {
    fieldRow(out, *f, "strand block");
  }

  out +=
      "\n## SOIL LAYERS\n\nThe number of layers, then per layer one line `code top bottom` "
      "and the property lines of its criterion: one line with the values at the top of the "
      "layer, one with the values at the bottom, in the order below. In JSON a layer is "
      "discriminated by `criterion` and each property is a `[top, bottom]` pair.\n\n";
  out +=
      "| Code | Text key | JSON `criterion` | Criterion | Properties, in line order "
      "|\n|---|---|---|---|---|\n";
  for (const CriterionRow& c : criteria()) {
    std::string props;
    for (const SoilProperty& p : c.properties)
      props += (props.empty() ? "" : ", ") + ("`" + std::string(p.field.key) + "`");
    if (c.userCurves)
      props = "top and bottom curves: `unitWeight` and point count, then `y p` lines";
    out += "| " + std::to_string(c.code) + " | `" + std::string(c.textKey) + "` | `" +
           std::string(c.key) + "` | " + std::string(c.label) + " | " +
           (props.empty() ? "none" : props) + " |\n";
  }
  out += "\n" + std::string(kFieldHeader);
  fieldRow(out, kLayerTop, "layer line");
  fieldRow(out, kLayerBottom, "layer line");
  for (const CriterionRow& c : criteria()) {
    for (const SoilProperty& p : c.properties) fieldRow(out, p.field, std::string(c.textKey));
  }
  fieldRow(out, kUserCurve.unitWeight, "User p-y");
  fieldRow(out, kUserCurve.y, "User p-y");
  fieldRow(out, kUserCurve.p, "User p-y");

  out +=
      "\n## LOADING\n\nThe number of load cases, one line per case `number code value1 "
      "value2 thrust study` (study 1: no length study, 0: with it), then the number of "
      "distributed-load points and lines `number depth load`. In JSON `loadCases` are "
      "discriminated by `headCondition`; `distributedLoads` is a list of points.\n\n";
  out +=
      "| Code | JSON `headCondition` | Conditions | First value | Second value "
      "|\n|---|---|---|---|---|\n";
  for (const HeadConditionRow& h : headConditions()) {
    out += "| " + std::to_string(headLoadTypeCode(h.type)) + " | `" + std::string(h.key) + "` | " +
           std::string(h.label) + " | `" + std::string(h.condition1.key) + "` (" +
           unitCell(h.condition1.quantity) + ") | `" + std::string(h.condition2.key) + "` (" +
           unitCell(h.condition2.quantity) + ") |\n";
  }
  out += "\n" + std::string(kFieldHeader);
  fieldRow(out, kAxialThrust, "case line");
  fieldRow(out, kLengthStudy, "case line");
  fieldRow(out, kDistributedDepth, "point line");
  fieldRow(out, kDistributedLoad, "point line");

  out +=
      "\n## LRFD LOADS and LRFD FACTORS AND CASES\n\nLoad groups: count, then per group "
      "`number type shear moment axial points` (type index 1 to 13) and its distributed-load "
      "lines. Combinations: count, then per combination a line `number` and the 13 load "
      "factors and the two resistance factors, and a text line with its name.\n\n";
  out += "| Index | JSON `loadType` | Load type |\n|---|---|---|\n";
  for (const LrfdLoadTypeRow& t : kLrfdLoadTypeRows) {
    out += "| " + std::to_string(t.index) + " | `" + std::string(t.key) + "` | " +
           std::string(t.label) + " |\n";
  }
  out += "\n" + std::string(kFieldHeader);
  for (const Field* f :
       {&kLrfd.shear, &kLrfd.moment, &kLrfd.axialForce, &kLrfd.loadFactors,
        &kLrfd.flexureResistanceFactor, &kLrfd.shearResistanceFactor, &kLrfd.name}) {
    fieldRow(out, *f, "LRFD");
  }

  out += "\n## The tables\n\n" + std::string(kFieldHeader);
  fieldRow(out, kTables.axialThrust, "AXIAL THRUST LOADS: count, then `number force`");
  fieldRow(out, kTables.tipDisplacement, "TIP SHEAR: count, then `number displacement shear`");
  fieldRow(out, kTables.tipShear, "TIP SHEAR");
  fieldRow(out, kTables.slopeAngle, "PILE BATTER AND SLOPE: first line");
  fieldRow(out, kTables.batterAngle, "PILE BATTER AND SLOPE: second line");
  fieldRow(out, kTables.depth, "GROUP EFFECT FACTORS and SOIL MOVEMENTS: `number depth ...`");
  fieldRow(out, kTables.pMultiplier, "GROUP EFFECT FACTORS");
  fieldRow(out, kTables.yMultiplier, "GROUP EFFECT FACTORS");
  fieldRow(out, kTables.movement, "SOIL MOVEMENTS (2 to 100 points)");
  fieldRow(out, kTables.pyDepth, "DEPTHS OF PRINTED P-Y CURVES: count, then `number depth`");

  out +=
      "\n## Errors of a JSON input\n\nInput error 40: not JSON (line and column). Input error "
      "41: a wrong type, a missing or unknown field, an unknown discriminator. Input error 42: "
      "a value outside its limits or a list longer than its capacity. The problem line names "
      "the JSON path, the rule and the value, e.g. `/soilLayers/1/undrainedShearStrength/0: 0 "
      "is not above 0`. Every check of the text reader and of the echo applies to a JSON "
      "input too.\n";
  if (!examples.empty()) {
    out +=
        "\n## Examples\n\nSmall complete inputs, one for each family of sections and of p-y "
        "criteria; each runs to a normal end without warnings (a test checks it), and each is "
        "shown in both forms.\n";
  }
  for (const ReferenceExample& e : examples) {
    out += "\n### " + e.heading + "\n\n`" + e.file + "`\n\n```text\n" + e.text +
           "```\n\nThe same as JSON:\n\n```json\n" + e.json + "\n```\n";
  }
  return out;
}

}  // namespace quarn::inputmodel
