/*
 * Turns one pile section of the input into a SectionState and then slices it. loadSectionState
 * clears the state and picks the section kind. It sets the dimensions by section type, converts
 * stresses to working units, and fills the material models. It then places bars (reinforced types)
 * or strands (prestressed types) and totals their area, and ends the run if a layout fails.
 * sliceSection must follow it on the same state: it builds the grid, then the slice areas, the
 * slice depths and the concrete properties from the materials already loaded.
 */
#include "section/section_setup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/messages.h"
#include "engine/model_options.h"
#include "section/bar_layouts.h"

namespace quarn::section {

namespace {

using engine::RunContext;

// Text for the second argument of the layout message. kPlaced maps to an empty string because
// placeOrStop never reports it.
std::string_view layoutProblem(LayoutResult result) {
  switch (result) {
    case LayoutResult::kDiameterNotPositive:
      return "the diameter or width of the bar pattern is zero or negative.";
    case LayoutResult::kDiameterBelowBar:
      return "the diameter of the bar pattern is smaller than the bar diameter.";
    case LayoutResult::kCoverNotPositive:
      return "the concrete cover is zero or negative.";
    case LayoutResult::kCountOutOfRange:
      return "the number of bars is outside 1 to 300.";
    case LayoutResult::kBundleOutOfRange:
      return "the bundle size is outside 1 to 3.";
    case LayoutResult::kRadiusNotPositive:
      return "the cover and the bar diameter leave no room for the bars.";
    case LayoutResult::kPlaced:
      break;
  }
  return "";
}

[[noreturn]] void stopOnLayout(RunContext& ctx, int index, LayoutResult result) {
  engine::stopWithMessage(ctx, sectionMessageBlock(kRuntimeBarLayout),
                          {std::to_string(index), layoutProblem(result)});
}

// Called after every layout routine. Any result other than kPlaced ends the run with the section
// index and the matching problem text.
void placeOrStop(RunContext& ctx, int index, LayoutResult result) {
  if (result != LayoutResult::kPlaced) stopOnLayout(ctx, index, result);
}

// Both checks rely on enumerator order: each type group is one contiguous run of SectionType
// values. An enumerator added inside a run joins that group.
bool isPrestressed(SectionType type) {
  return type >= SectionType::CircularPrestressed &&
         type <= SectionType::HollowOctagonalPrestressed;
}
bool isReinforced(SectionType type) {
  return type >= SectionType::RectangularConcrete && type <= SectionType::CasedShaftWithCore;
}

// The bar arrangement a section uses: its own, or for "same as section
// above" that of the nearest section above with an arrangement of its own.
const ReinforcementData& barsOf(const Pile& pile, int index) {
  // Walks upward and stops at section 1 even if it is flagged. For example, with sections 2 and 3
  // flagged, index 3 goes 3 → 2 → 1 and returns section 1's bars; with only 3 flagged it returns
  // section 2's.
  int j = index;
  while (j > 1 && pile.sections[static_cast<std::size_t>(j)].rebar.sameAsSectionAbove) --j;
  return pile.sections[static_cast<std::size_t>(j)].rebar;
}

void addVoidCore(SliceModel& m, double diameter) {
  // The negated test also skips a NaN diameter. A core with no wall and no fill stands for the
  // void, and it always takes slot 1.
  if (!(diameter > 0.0)) return;
  m.coreCount = 1;
  m.cores[1] = Core{diameter, 0.0, 0.0, 0.0, false, 0, 0};
}

// Bars of a reinforced section (types 0 to 3). `layoutDiameter`: the circle
// on which uniform bars are laid (shaft diameter, casing inside diameter).
void loadBars(RunContext& ctx, SectionState& s, const ReinforcementData& r, double layoutDiameter) {
  SliceModel& m = s.slices;
  // Other arrangement codes give a section with no bars. The clamp keeps the count inside
  // BarArray, so a negative count becomes 0 and an oversized one becomes kMaxBars.
  const bool placed = r.arrangement == kBarsCircular || r.arrangement == kBarsNoncircular;
  m.NumBars = placed ? std::clamp(r.numberOfBars, 0, kMaxBars) : 0;
  for (int k = 1; k <= m.NumBars; ++k) {
    const BarPosition& bar = r.bars[static_cast<std::size_t>(k)];
    const auto u = static_cast<std::size_t>(k);
    m.barDiameter[u] = bar.diameter;
    m.barArea[u] = bar.area;
    m.barX[u] = bar.x;
    m.barY[u] = bar.y;
  }
  // Noncircular arrangements keep the entered x, y, diameter and area of each bar; only the
  // circular arrangement recomputes positions.
  if (r.arrangement != kBarsCircular || m.NumBars == 0) return;

  s.uniformBars = true;
  s.bundleSize = r.bundleSize;
  s.barCover = r.cover;
  s.barOffset = r.offset;
  // barDiameter is a local copy: the layout receives it, and it is then written to every bar
  // instead of the per-bar diameters.
  double barDiameter = r.barDiameter;
  placeOrStop(ctx, s.sectionIndex,
              Calculate_Circular_Bar_Positions(m.barX, m.barY, layoutDiameter, r.cover, barDiameter,
                                               r.groups, r.bundleSize));
  for (int k = 1; k <= m.NumBars; ++k) {
    const auto u = static_cast<std::size_t>(k);
    m.barDiameter[u] = barDiameter;  // a diameter above 100 was taken as 0
    // The offset moves the whole ring vertically after the layout has placed it about the section
    // centre.
    m.barY[u] += r.offset;
  }
  s.edgeToEdgeBarSpacing =
      edgeToEdgeBarSpacing(m.barX, m.barY, m.NumBars, r.bundleSize, barDiameter);
}

// Strands of a prestressed section (types 5 to 10).
void loadStrands(RunContext& ctx, SectionState& s, const PileSection& section) {
  SliceModel& m = s.slices;
  const StrandData& p = section.prestress;
  // Same clamp as for bars, so the strand arrays stay inside BarArray.
  m.NumBars = std::clamp(p.numberOfStrands, 0, kMaxBars);
  for (int k = 1; k <= m.NumBars; ++k) {
    const BarPosition& strand = p.strands[static_cast<std::size_t>(k)];
    const auto u = static_cast<std::size_t>(k);
    m.barDiameter[u] = strand.diameter;
    m.barArea[u] = strand.area;
    m.barX[u] = strand.x;
    m.barY[u] = strand.y;
  }
  // Entered strand positions are kept unless the input asks for automatic positioning.
  if (!p.autoPositioned || m.NumBars == 0) return;

  s.uniformBars = true;
  s.barCover = p.cover;
  const bool square = section.type == SectionType::SquarePrestressed ||
                      section.type == SectionType::HollowSquarePrestressed;
  double strandDiameter = p.strandDiameter;
  // The square perimeter patterns belong to square piles; strands of round
  // and octagonal piles always lie on a circle, which keeps them inside the
  // concrete whatever pattern code the input carries.
  if (square && (p.arrangementCode == kStrandsSquarePattern1 ||
                 p.arrangementCode == kStrandsSquarePattern2)) {
    // In this branch the entered per-strand diameters stay, and edgeToEdgeBarSpacing keeps its
    // reset value.
    placeOrStop(ctx, s.sectionIndex,
                Calculate_Square_Bar_Positions(p.arrangementCode, m.barX, m.barY, section.diameter,
                                               p.cover, strandDiameter, m.NumBars));
  } else {
    // The strand count is passed where bars pass their group count, with a bundle of 1, so each
    // strand is placed unbundled.
    placeOrStop(ctx, s.sectionIndex,
                Calculate_Circular_Bar_Positions(m.barX, m.barY, section.diameter, p.cover,
                                                 strandDiameter, m.NumBars, 1));
    for (int k = 1; k <= m.NumBars; ++k)
      m.barDiameter[static_cast<std::size_t>(k)] = strandDiameter;
    s.edgeToEdgeBarSpacing = edgeToEdgeBarSpacing(m.barX, m.barY, m.NumBars, 1, strandDiameter);
  }
}

// The input's concrete curve and tensile strength, in working units.
void loadConcreteLaw(const ConcreteData& concrete, double stressScale, MaterialState& mat) {
  // Sections without a standard concrete model (the steel pipe) load no curve; the tensile fields
  // keep their reset values.
  if (mat.ConcreteModel != kConcreteModelStandard) return;
  if (concrete.userStressStrainCurve) {
    ConcreteCurve& curve = mat.userCurve;
    // Strains are taken unscaled and only stresses are scaled. For example, with US customary
    // input a curve point of 4000 psi becomes 4.0 ksi.
    curve.count = std::clamp(concrete.curvePoints, 0, kMaxConcreteCurvePoints);
    for (int j = 1; j <= curve.count; ++j) {
      const auto u = static_cast<std::size_t>(j);
      curve.strain[u] = concrete.curveStrain[u];
      curve.stress[u] = concrete.curveStress[u] * stressScale;
    }
  }
  mat.tensileStrengthEntered = concrete.tensileStrengthEntered;
  // A negative entry counts by its magnitude, so −500 psi becomes 0.5 ksi.
  mat.enteredTensileStrength = std::abs(concrete.tensileStrength) * stressScale;
}

}  // namespace

void loadSectionState(RunContext& ctx, int index, SectionState& s) {
  const AnalysisModel& model = ctx.model;
  const PileSection& section = model.pile.sections[static_cast<std::size_t>(index)];
  // The full reset matters because loadBars and loadStrands set uniformBars, cover and spacing
  // only when they lay out bars. Without it, a later section would inherit an earlier section's
  // values.
  s = SectionState{};
  s.sectionIndex = index;
  s.sectionType = section.type;

  SliceModel& m = s.slices;
  MaterialState& mat = s.materials;
  m.kind = sectionKindFor(section.type, section.chamfer);
  // A NotSliced state carries only the index and type; materials, bars and capacities.barArea stay
  // at their reset values.
  if (m.kind == SectionKind::NotSliced) return;

  // US customary stresses are entered in psi and worked in ksi. General
  // units are taken as entered, like the ksi of the laws.
  const bool us = model.options.IUNITS == kUnitsUsCustomary;
  // For example, a yield stress of 60000 psi becomes 60 ksi, and a modulus of 29000000 psi becomes
  // 29000 ksi.
  const double stressScale = us ? 1.0 / 1000.0 : 1.0;
  mat.si = model.options.IUNITS == kUnitsSi;

  const double D = section.diameter;  // diameter or width; casing or pipe outside diameter
  const double t = section.wallThickness;
  switch (section.type) {
    case SectionType::RectangularConcrete:
      m.B = D;
      m.H = section.sectionDepth;
      break;
    case SectionType::SquarePrestressed:
    case SectionType::HollowSquarePrestressed:
      // sectionKindFor decides from the chamfer whether the square is sliced as a plain B×H or as
      // a chamfered polygon.
      if (m.kind == SectionKind::SquarePile || m.kind == SectionKind::SquarePileWithCore) {
        m.B = D;
        m.H = D;
      } else {
        buildChamferedSquare(m.SectionPolygon, D, section.chamfer);
      }
      if (section.type == SectionType::HollowSquarePrestressed)
        addVoidCore(m, section.voidDiameter);
      break;
    case SectionType::OctagonalPrestressed:
    case SectionType::HollowOctagonalPrestressed:
      buildOctagon(m.SectionPolygon, D);
      if (section.type == SectionType::HollowOctagonalPrestressed)
        addVoidCore(m, section.voidDiameter);
      break;
    case SectionType::HollowCircularPrestressed:
      m.diameter = D;
      addVoidCore(m, section.voidDiameter);
      break;
    case SectionType::CasedShaftWithCore:
      // Falls through so the cased shaft with a core also gets the casing geometry; the core is
      // centred on the section.
      m.coreCount = 1;
      m.cores[1] =
          Core{section.coreDiameter, 0.0, 0.0, section.coreWallThickness, section.coreFilled, 0, 0};
      [[fallthrough]];
    case SectionType::CasedShaft:
    case SectionType::SteelPipe:
      m.diameter = D;
      m.casingDiameter = D;
      m.casingThickness = t;
      break;
    default:  // drilled shaft, circular prestressed pile
      m.diameter = D;
      break;
  }

  // Materials.
  mat.compressiveStrength = section.concrete.compressiveStrength * stressScale;
  mat.casingModulus = section.steelModulus * stressScale;
  mat.casingYieldStress = section.steelYieldStress * stressScale;
  // The core tube has its own steel when the input gives it; otherwise the
  // casing's.
  mat.coreModulus =
      (section.coreModulus > 0.0 ? section.coreModulus : section.steelModulus) * stressScale;
  mat.coreYieldStress =
      (section.coreYieldStress > 0.0 ? section.coreYieldStress : section.steelYieldStress) *
      stressScale;
  // Only the steel pipe kind carries no concrete law; loadConcreteLaw depends on this being set
  // first.
  mat.ConcreteModel =
      m.kind == SectionKind::SteelPipePile ? kConcreteModelNone : kConcreteModelStandard;
  loadConcreteLaw(section.concrete, stressScale, mat);
  // Core concrete is modelled only for a filled core of the cased shaft with core. sliceSection
  // passes this test on to the area routines.
  mat.CoreConcreteModel = section.type == SectionType::CasedShaftWithCore && section.coreFilled
                              ? kConcreteModelStandard
                              : kConcreteModelNone;

  if (isReinforced(section.type)) {
    const ReinforcementData& r = barsOf(model.pile, index);
    mat.SteelModel = kSteelModelRebar;
    mat.barYieldStress = r.yieldStress * stressScale;
    mat.barModulus = r.elasticModulus * stressScale;
    // The ring diameter depends on the type. A 24×36 rectangle lays bars on a 24 circle. A casing
    // with D = 36 and t = 0.5 uses 36 − 2·0.5 = 35. A drilled shaft uses D itself.
    double layoutDiameter = D;
    if (section.type == SectionType::RectangularConcrete) {
      layoutDiameter = std::min(m.B, m.H);  // a circle of bars inside the rectangle
    } else if (section.type != SectionType::DrilledShaft) {
      layoutDiameter = D - 2.0 * t;  // inside the casing
    }
    loadBars(ctx, s, r, layoutDiameter);
  } else if (isPrestressed(section.type)) {
    const StrandData& p = section.prestress;
    mat.SteelModel = steelModelForStrandType(p.strandType);
    mat.strandUltimateStrength = p.ultimateStrength * stressScale;
    mat.strandModulus = p.elasticModulus;  // the strand table gives ksi (or kPa) already
    // The grade codes of the deformed bars count the sizes from 1.
    mat.barGradeCode = p.sizeCode + 1;
    // Jacking force and loss fraction are copied without the stress scale.
    mat.jackingForce = p.jackingForce;
    mat.lossFraction = p.lossFraction;
    loadStrands(ctx, s, section);
  } else {
    mat.SteelModel = kSteelModelNone;  // the steel pipe
  }

  // The total uses the entered bar areas even where a circular layout replaced the diameters,
  // since barArea is never recomputed.
  double barArea = 0.0;
  for (int k = 1; k <= m.NumBars; ++k) barArea += m.barArea[static_cast<std::size_t>(k)];
  s.capacities.barArea = barArea;
}

void sliceSection(SectionState& s, engine::Channel* report) {
  // Order matters: the grid sets H, delta, SliceY and the rectangle polygons that the area step
  // needs. The depths come next, and Compute_Concrete_Properties reads only the materials loaded
  // by loadSectionState.
  if (s.slices.kind == SectionKind::NotSliced) return;
  buildSliceGrid(s.slices);
  Calculate_Concrete_Slice_Areas(s.slices, s.materials.CoreConcreteModel != kConcreteModelNone,
                                 report);
  Calculate_Slice_Depths(s.slices);
  Compute_Concrete_Properties(s.materials);
}

}  // namespace quarn::section
