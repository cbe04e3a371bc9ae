/*
 * Gives the stress-strain laws of the section materials and the concrete properties they rest on,
 * with compression positive and tension negative. Compute_Concrete_Properties must run first,
 * because it stores in MaterialState the concrete properties and the bar fy and Es that the
 * per-slice functions read. The concrete functions add m.precompression to each slice strain and
 * the longitudinal steel functions add m.prestrain. Casing and core steel take the strain as
 * given. Slices run 1..kNumSlices.
 */
#include "section/materials.h"

#include <algorithm>
#include <cmath>

#include "engine/single_precision.h"

namespace quarn::section {

namespace {

// SI stresses are converted to ksi for the formulas and then back: 27579 kPa is 4 ksi.
constexpr double kKpaPerKsi = sp(6894.757f);

// Concrete.
constexpr double kCrushingStrain = 0.0038;           // end of the descending branch
constexpr double kCrushedStress = sp(0.001f);        // what crushed concrete is left to carry
constexpr double kRuptureCoefficient = sp(0.0075f);  // x sqrt(1000 f'c), ksi
constexpr double kPrestressedRuptureCoefficient = sp(0.004f);  // prestressed concrete
constexpr double kPeakStrainFactor = sp(1.7f);                 // eps0 = 1.7 f'c / Ec
constexpr double kDescentFraction = 0.15;  // the stress falls to 0.85 f'c at 0.0038
// The report's direct SI forms (f'c in kPa).
constexpr double kSiRootFactor = 0.14503774;
constexpr double kSiRuptureFactor = 51.71067953109741;
constexpr double kSiModulusFactor = 393001.16443634033;
constexpr double kSiDimensionsRuptureFactor = 51.71067877581686;

// Prestressing steel: elastic modulus of the strand formulas and of the bars.
constexpr double kStrandFormulaModulus = 28500.0;
constexpr double kPrestressingBarModulus = 29000.0;

// The PCI power formula of a stress-relieved or low-relaxation strand: linear
// up to `limit`, then fpu - k / (eps - offset), never beyond fpu. Compression
// mirrors tension. `closedLower`: the linear range includes -limit.
struct PciCurve {
  double fpu;
  double limit;
  double offset;
  double k;
  bool closedLower;
};

constexpr PciCurve kPci250{250.0, sp(0.0076f), sp(0.0064f), sp(0.04f), false};
// The two branches meet at the limit: 28500 x 0.0086 = 245.1 ksi on the line and 270 - 0.04 /
// (0.0086 - 0.007) = 245 ksi on the curve.
constexpr PciCurve kPci270{270.0, sp(0.0086f), sp(0.007f), sp(0.04f), true};
constexpr PciCurve kPci300{300.0, sp(0.0088846f), sp(0.0071f), sp(0.0835f), false};

// Only the 270 curve counts epsT = -limit as linear; the other two put it on the curved branch.
bool onStraightLine(const PciCurve& p, double epsT) {
  return p.closedLower ? std::abs(epsT) <= p.limit : (-p.limit < epsT && epsT <= p.limit);
}

// Compression applies the curve to |epsT| and negates the result, capped at -fpu. With the 270
// curve, epsT = 0.01 gives 270 - 0.04 / 0.003 = 256.7 ksi.
double pciStrand(double epsT, const PciCurve& p) {
  if (onStraightLine(p, epsT)) return kStrandFormulaModulus * epsT;
  if (epsT > p.limit) return std::min(p.fpu, p.fpu - p.k / (epsT - p.offset));
  return std::max(-p.fpu, -(p.fpu - p.k / (std::abs(epsT) - p.offset)));
}

double elasticPlasticBar(double epsT, double fy) {
  if (std::abs(epsT) <= fy / kPrestressingBarModulus) return kPrestressingBarModulus * epsT;
  return epsT > 0.0 ? fy : -fy;
}

double deformedBarYield(int barGradeCode) {
  if (barGradeCode == 1) return 157.0;
  if (barGradeCode == 3 || barGradeCode == 5) return 160.0;
  return 150.0;
}

}  // namespace

const char* strandTypeText(int steelModel) {
  switch (steelModel) {
    case kSteelModelPci250:
      return "PCI 250";
    case kSteelModelPci270:
      return "PCI 270";
    case kSteelModelPci300:
      return "PCI 300";
    case kSteelModelSmooth145:
      return "Smooth 145 ksi bars";
    case kSteelModelSmooth160:
      return "Smooth 160 ksi bars";
    case kSteelModelDeformedBars:
      return "Deformed bars (150-160 ksi)";
    default:
      return "";
  }
}

// Works in ksi and converts only the stresses back for SI; eps0 and epsCr are strains. Example,
// f'c = 4 ksi, not prestressed: sqrt(4000) = 63.25, Ec = 3605 ksi, fr = -0.474 ksi, eps0 =
// 0.00189, epsCr = -(1 - sqrt(1 - 0.1186)) x 0.00189 = -1.15e-4.
ConcreteProperties concreteModelProperties(double fc, int concreteModel, bool prestressed,
                                           bool si) {
  ConcreteProperties p;
  // Without concrete, or without strength to describe, there is nothing to
  // derive (and no division by a zero modulus).
  if (concreteModel != kConcreteModelStandard || !(fc > 0.0)) return p;
  const double fcKsi = si ? fc / kKpaPerKsi : fc;
  const double s = std::sqrt(1000.0 * fcKsi);
  p.Ec = 57.0 * s;
  p.fr = -(prestressed ? kPrestressedRuptureCoefficient : kRuptureCoefficient) * s;
  p.eps0 = kPeakStrainFactor * fcKsi / p.Ec;
  // epsCr is the tension strain where the parabola -f'c (2x - x^2) reaches fr, that is x = 1 -
  // sqrt(1 - |fr| / f'c), times eps0.
  p.epsCr = -(1.0 - std::sqrt(p.fr / fcKsi + 1.0)) * p.eps0;
  p.fc = fcKsi;
  p.descent = kDescentFraction * fcKsi;
  if (si) {
    p.Ec *= kKpaPerKsi;
    p.fc *= kKpaPerKsi;
    p.fr *= kKpaPerKsi;
    p.descent *= kKpaPerKsi;
  }
  return p;
}

void applyTensileStrength(ConcreteProperties& p, double tensileStrength) {
  // Without a positive f'c there is no eps0 to scale. With f'c = 4, an entered 5 or -5 becomes fr
  // = -4 and epsCr = -eps0, the peak of the tension parabola.
  if (!(p.fc > 0.0)) return;
  // The tension parabola peaks at f'c; a larger strength is never reached.
  const double strength = std::min(std::abs(tensileStrength), p.fc);
  p.fr = -strength;
  p.epsCr = -(1.0 - std::sqrt(p.fr / p.fc + 1.0)) * p.eps0;
}

// Any steel model other than rebar counts as prestressed and gets the smaller rupture coefficient.
// The entered tensile strength must be applied after this call, or the derived fr would overwrite
// it.
void Compute_Concrete_Properties(MaterialState& m) {
  m.concrete = concreteModelProperties(m.compressiveStrength, m.ConcreteModel,
                                       m.SteelModel != kSteelModelRebar, m.si);
  if (m.tensileStrengthEntered) applyTensileStrength(m.concrete, m.enteredTensileStrength);
  // SI bar properties pass through ksi like the concrete's.
  m.fy = m.si ? m.barYieldStress / kKpaPerKsi * kKpaPerKsi : m.barYieldStress;
  m.Es = m.si ? m.barModulus / kKpaPerKsi * kKpaPerKsi : m.barModulus;
}

// Ignores the concrete model and always uses the non-prestressed coefficient, and the SI branch
// works on kPa directly. eps0 = 1.7 f'c / Ec is a ratio, so it needs no conversion.
ConcreteProperties concretePropertiesForReport(double fc, bool si) {
  ConcreteProperties p;
  if (!(fc > 0.0)) return p;
  if (si) {
    const double s = std::sqrt(kSiRootFactor * fc);
    p.fr = -kSiRuptureFactor * s;
    p.Ec = kSiModulusFactor * s;
  } else {
    const double s = std::sqrt(1000.0 * fc);
    p.fr = -kRuptureCoefficient * s;
    p.Ec = 57.0 * s;
  }
  p.fc = fc;
  p.eps0 = kPeakStrainFactor * fc / p.Ec;
  p.epsCr = -(1.0 - std::sqrt(p.fr / fc + 1.0)) * p.eps0;
  p.descent = kDescentFraction * fc;
  return p;
}

double modulusOfRuptureForDimensions(double fc, bool si) {
  if (!(fc > 0.0)) return 0.0;
  if (si) return -kSiDimensionsRuptureFactor * std::sqrt(1000.0 * fc / kKpaPerKsi);
  return -kRuptureCoefficient * std::sqrt(1000.0 * fc);
}

double concreteCompressionStress(const ConcreteProperties& c, double eps) {
  if (eps > kCrushingStrain) return kCrushedStress;
  if (!(c.eps0 > 0.0)) return 0.0;
  const double x = eps / c.eps0;
  if (x < 1.0) return c.fc * (2.0 * x - x * x);
  return c.fc - c.descent * (eps - c.eps0) / (kCrushingStrain - c.eps0);
}

double userCurveCompressionStress(const ConcreteCurve& curve, double eps) {
  const int n = std::min(curve.count, kMaxConcreteCurvePoints);
  if (n < 1) return 0.0;
  double strainBefore = 0.0;
  double stressBefore = 0.0;
  for (int j = 1; j <= n; ++j) {
    const auto u = static_cast<std::size_t>(j);
    const double strain = curve.strain[u];
    if (eps <= strain) {
      const double span = strain - strainBefore;
      if (!(span > 0.0)) return curve.stress[u];
      return stressBefore + (curve.stress[u] - stressBefore) * (eps - strainBefore) / span;
    }
    strainBefore = strain;
    stressBefore = curve.stress[u];
  }
  return kCrushedStress;  // beyond the end of the curve the concrete is crushed
}

// There is no separate descending branch; the parabola continues past eps0.
double coreConcreteCompressionStress(const ConcreteProperties& c, double eps) {
  if (eps > kCrushingStrain) return kCrushedStress;
  if (!(c.eps0 > 0.0)) return 0.0;
  const double x = eps / c.eps0;
  return c.fc * (2.0 * x - x * x);
}

double concreteTensionStress(const ConcreteProperties& c, double eps, bool cracked) {
  if (cracked || !(c.eps0 > 0.0)) return 0.0;
  // The parabola falls to -f'c at eps0, passing fr on its way.
  const double x = std::abs(eps / c.eps0);
  if (x >= 1.0) return c.fr;
  return std::max(c.fr, -c.fc * (2.0 * x - x * x));
}

// Tension strains are negative, so -2e-4 lies below an epsCr of -1.15e-4 and cracks. Without a
// positive eps0 nothing cracks.
bool concreteCracks(const ConcreteProperties& c, double extremeTensionStrain) {
  return c.eps0 > 0.0 && extremeTensionStrain < c.epsCr;
}

// `yielded` is only set, never cleared, so a reused flag records whether any call yielded. A
// stress exactly at plus or minus fy does not count as yielding.
double elasticPlasticStress(double E, double fy, double eps, bool& yielded) {
  const double stress = E * eps;
  if (stress > fy) {
    yielded = true;
    return fy;
  }
  if (stress < -fy) {
    yielded = true;
    return -fy;
  }
  return stress;
}

bool elasticPlasticYields(double E, double fy, double eps) {
  return std::abs(E * eps) > fy;
}

// Always returns ksi, and the callers scale to kPa for SI. An unknown model carries no stress.
double strandStressKsi(int steelModel, double epsT, int barGradeCode) {
  switch (steelModel) {
    case kSteelModelPci250:
      return pciStrand(epsT, kPci250);
    case kSteelModelPci270:
      return pciStrand(epsT, kPci270);
    case kSteelModelPci300:
      return pciStrand(epsT, kPci300);
    case kSteelModelSmooth145:
      return elasticPlasticBar(epsT, 145.0);
    case kSteelModelSmooth160:
      return elasticPlasticBar(epsT, 160.0);
    case kSteelModelDeformedBars:
      return elasticPlasticBar(epsT, deformedBarYield(barGradeCode));
    default:
      return 0.0;
  }
}

// epsT is used as given; unlike the stress functions, this adds no prestrain. Strands yield on
// leaving the linear range, bars beyond fy / 29000.
bool longitudinalSteelYields(const MaterialState& m, double epsT) {
  const auto beyond = [epsT](double fy) { return std::abs(epsT) > fy / kPrestressingBarModulus; };
  switch (m.SteelModel) {
    case kSteelModelRebar:
      return elasticPlasticYields(m.Es, m.fy, epsT);
    case kSteelModelPci250:
      return !onStraightLine(kPci250, epsT);
    case kSteelModelPci270:
      return !onStraightLine(kPci270, epsT);
    case kSteelModelPci300:
      return !onStraightLine(kPci300, epsT);
    case kSteelModelSmooth145:
      return beyond(145.0);
    case kSteelModelSmooth160:
      return beyond(160.0);
    case kSteelModelDeformedBars:
      return beyond(deformedBarYield(m.barGradeCode));
    default:
      return false;
  }
}

namespace {

// The built-in curve of a concrete with a strain at the peak (eps0 > 0): the
// laws above with their tests of the curve taken once for all the slices.
// With `area`, returns the sum of every stress times its area, in the order
// of the slices.
double builtInConcrete(const MaterialState& m, bool cracked, const SliceArray& strain,
                       const SliceArray* area, SliceArray& stress) {
  const ConcreteProperties& c = m.concrete;
  const double fc = c.fc;
  const double eps0 = c.eps0;
  double force = 0.0;
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double eps = strain[u] + m.precompression;
    double f = 0.0;
    // These are the branches of concreteCompressionStress and concreteTensionStress written
    // inline. builtInCurve guarantees eps0 > 0, so no guard is needed.
    if (eps > 0.0) {
      if (eps > kCrushingStrain) {
        f = kCrushedStress;
      } else {
        const double x = eps / eps0;
        f = x < 1.0 ? fc * (2.0 * x - x * x)
                    : fc - c.descent * (eps - eps0) / (kCrushingStrain - eps0);
      }
    } else if (!cracked) {
      const double x = std::abs(eps / eps0);
      f = x >= 1.0 ? c.fr : std::max(c.fr, -fc * (2.0 * x - x * x));
    }
    stress[u] = f;
    if (area != nullptr) force += f * (*area)[u];
  }
  return force;
}

bool builtInCurve(const MaterialState& m) {
  return m.ConcreteModel == kConcreteModelStandard && m.userCurve.count <= 0 &&
         m.concrete.eps0 > 0.0;
}

}  // namespace

double concreteStressesAndForce(const MaterialState& m, bool cracked, const SliceArray& strain,
                                const SliceArray& area, SliceArray& stress) {
  // builtInConcrete writes only 1..kNumSlices, so slot 0 is cleared here.
  if (builtInCurve(m)) {
    stress[0] = 0.0;
    return builtInConcrete(m, cracked, strain, &area, stress);
  }
  concreteStresses(m, cracked, strain, stress);
  double force = 0.0;
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    force += stress[u] * area[u];
  }
  return force;
}

void concreteStresses(const MaterialState& m, bool cracked, const SliceArray& strain,
                      SliceArray& stress) {
  stress[0] = 0.0;
  if (builtInCurve(m)) {
    builtInConcrete(m, cracked, strain, nullptr, stress);
    return;
  }
  if (m.ConcreteModel != kConcreteModelStandard) {
    stress.fill(0.0);
    return;
  }
  const ConcreteProperties& c = m.concrete;
  // An input curve replaces only the compression law; tension still uses fr and eps0.
  const bool inputCurve = m.userCurve.count > 0;
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double eps = strain[u] + m.precompression;
    if (eps > 0.0) {
      stress[u] = inputCurve ? userCurveCompressionStress(m.userCurve, eps)
                             : concreteCompressionStress(c, eps);
    } else {
      stress[u] = concreteTensionStress(c, eps, cracked);
    }
  }
}

// Core concrete has its own model switch but uses the cover concrete's properties and tension law.
void coreConcreteStresses(const MaterialState& m, bool cracked, const SliceArray& strain,
                          SliceArray& stress) {
  stress.fill(0.0);
  if (m.CoreConcreteModel != kConcreteModelStandard) return;
  const ConcreteProperties& c = m.concrete;
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double eps = strain[u] + m.precompression;
    stress[u] =
        eps > 0.0 ? coreConcreteCompressionStress(c, eps) : concreteTensionStress(c, eps, cracked);
  }
}

// Only the listed slices are written, and the others keep their stress. Each index must fit in a
// byte, so slices above 255 cannot be listed.
void longitudinalSteelStressesAt(const MaterialState& m, std::span<const std::uint8_t> slices,
                                 const SliceArray& strain, SliceArray& stress) {
  if (m.SteelModel == kSteelModelRebar) {
    for (const std::uint8_t u : slices) {
      bool yielded = false;
      stress[u] = elasticPlasticStress(m.Es, m.fy, strain[u] + m.prestrain, yielded);
    }
  } else if (m.SteelModel >= kSteelModelPci250 && m.SteelModel <= kSteelModelDeformedBars) {
    const double toWorkingUnits = m.si ? kKpaPerKsi : 1.0;
    for (const std::uint8_t u : slices) {
      stress[u] =
          strandStressKsi(m.SteelModel, strain[u] + m.prestrain, m.barGradeCode) * toWorkingUnits;
    }
  } else {
    for (const std::uint8_t u : slices) stress[u] = 0.0;
  }
}

// Every slice is cleared first, so slot 0 and the slices of an unknown steel model stay 0.
void longitudinalSteelStresses(const MaterialState& m, const SliceArray& strain,
                               SliceArray& stress) {
  stress.fill(0.0);
  const double toWorkingUnits = m.si ? kKpaPerKsi : 1.0;
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double epsT = strain[u] + m.prestrain;
    if (m.SteelModel == kSteelModelRebar) {
      bool yielded = false;
      stress[u] = elasticPlasticStress(m.Es, m.fy, epsT, yielded);
    } else if (m.SteelModel >= kSteelModelPci250 && m.SteelModel <= kSteelModelDeformedBars) {
      stress[u] = strandStressKsi(m.SteelModel, epsT, m.barGradeCode) * toWorkingUnits;
    }
  }
}

double casingStressesAndForce(const MaterialState& m, const SliceArray& strain,
                              const SliceArray& area, SliceArray& stress) {
  double force = 0.0;
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    bool yielded = false;
    stress[u] = elasticPlasticStress(m.casingModulus, m.casingYieldStress, strain[u], yielded);
    force += stress[u] * area[u];
  }
  return force;
}

void casingStresses(const MaterialState& m, const SliceArray& strain, SliceArray& stress) {
  for (int i = 1; i <= kNumSlices; ++i) {
    const auto u = static_cast<std::size_t>(i);
    bool yielded = false;
    stress[u] = elasticPlasticStress(m.casingModulus, m.casingYieldStress, strain[u], yielded);
  }
}

// The range is clamped to 1..kNumSlices. If first > last nothing is written, and slices outside
// the range keep their stress.
void coreSteelStresses(const MaterialState& m, int first, int last, const SliceArray& strain,
                       SliceArray& stress) {
  first = std::max(first, 1);
  last = std::min(last, kNumSlices);
  for (int i = first; i <= last; ++i) {
    const auto u = static_cast<std::size_t>(i);
    bool yielded = false;
    stress[u] = elasticPlasticStress(m.coreModulus, m.coreYieldStress, strain[u], yielded);
  }
}

}  // namespace quarn::section
