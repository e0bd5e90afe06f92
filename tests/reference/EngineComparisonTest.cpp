// The three engines against the zero-inertia reference on the same fields: advance times at
// the quarters of the length within 10 %, the inlet's infiltrated depth within 5 %, runoff
// within 10 %, the least infiltrated depth within 10 % (or 5 mm), and a refusal only where the
// reference's front stops short too. A cutoff design (mode 3), irrigated in the reference for
// the engine's cutoff, has to reach the end and give the tail the required depth.

#include "ComparedField.h"
#include "EngineLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// Measured cases of the issue first, then fields around them; soils and roughness are the
// shipped defaults unless a field says otherwise.
const ComparedField kFields[] = {
    {"basin 100 m, 3 l/s/m, cutoff before the end", Kind::Basin, 100, 0, 0.15, 3.0, 50, 0.706, 2.84, 0, 45},
    {"basin 40 m, shipped settings", Kind::Basin, 40, 0, 0.15, 0.8, 50, 0.706, 2.84, 0, 60},
    {"basin 200 m, smooth, front stops short", Kind::Basin, 200, 0, 0.04, 4.0, 20, 0.726, 4.22, 0, 40},
    {"border 250 m, S 0.003, cutoff before the end", Kind::Border, 250, 0.003, 0.15, 1.5, 10, 0.534, 1.24, 0.19, 120},
    {"border 300 m, S 0.005", Kind::Border, 300, 0.005, 0.15, 1.5, 10, 0.534, 1.24, 0.19, 300},
    {"border 250 m, S 0.001", Kind::Border, 250, 0.001, 0.15, 1.5, 10, 0.534, 1.24, 0.19, 270},
    {"border 250 m, S 0.003, front stops short", Kind::Border, 250, 0.003, 0.15, 1.5, 10, 0.534, 1.24, 0.19, 80},
    {"furrow 200 m, shipped settings", Kind::Furrow, 200, 0.005, 0.04, 1.0, 1, 0.534, 1.24, 0.19, 600, 2.0},
    {"furrow 400 m, cutoff before the end", Kind::Furrow, 400, 0.003, 0.04, 1.2, 0.75, 0.5, 2.0, 0.1, 150, 1.5},
    {"furrow 250 m, trapezoidal", Kind::Furrow, 250, 0.004, 0.04, 1.5, 1, 0.534, 1.24, 0.19, 300, 2.0, 0.2},
    {"furrow 300 m, front stops short", Kind::Furrow, 300, 0.002, 0.04, 1.0, 1, 0.534, 1.24, 0.19, 200, 2.0},
    // Early cutoffs: near-level rough borders, basins cut off at half their advance time, a
    // furrow with a short cutoff.
    {"border 209 m, S 0.00051, n 0.244, stops short", Kind::Border, 209, 0.00051, 0.244, 3.95, 22, 0.409, 8.136, 0.079, 55.2},
    {"border 400 m, S 0.001, stops short", Kind::Border, 400, 0.001, 0.15, 2.0, 10, 0.534, 1.24, 0.19, 150},
    {"border 156 m, S 0.00061, n 0.165, stops short", Kind::Border, 155.7, 0.00061, 0.165, 3.08, 17.8, 0.509, 7.332, 0.141, 71},
    {"basin 150 m, smooth, cutoff at half", Kind::Basin, 150, 0, 0.04, 3.0, 50, 0.5, 1.5, 0, 21.0},
    {"basin 80 m, cutoff at half", Kind::Basin, 80, 0, 0.10, 2.0, 50, 0.6, 1.5, 0, 18.7},
    {"basin 200 m, rough, cutoff at 0.55", Kind::Basin, 200, 0, 0.20, 5.0, 50, 0.5, 1.2, 0, 48.6},
    {"furrow 400 m, short cutoff", Kind::Furrow, 400, 0.003, 0.04, 1.2, 0.75, 0.5, 2.0, 0.1, 130, 1.5},
    // A near-level border cut off early, from the seeded sample: the depth gradient drains it
    // through the free end, so some of the water runs off.
    {"border 225 m, S 0.0006, n 0.182, cut off early", Kind::Border, 224.7, 0.0006, 0.182, 4.74, 15, 0.497, 5.199, 0.1222, 67.9},
    // A near-level rough border whose normal depth would need 560 m of field to build up: its
    // front advances as a level basin's, fast at first and slowing, and after an early cutoff
    // the pond behind it spreads on.
    {"border 150 m, S 0.00034, n 0.241, near-level", Kind::Border, 149.8, 0.00034, 0.241, 4.8, 15, 0.461, 2.132, 0.0812, 110},
    {"border 150 m, S 0.00034, n 0.241, cut off early", Kind::Border, 149.8, 0.00034, 0.241, 4.8, 15, 0.461, 2.132, 0.0812, 39.5},
    // Its front gets to the end only as the last water there soaks in: the end gets none, and
    // the reference's front stops 3 m short.
    {"border 221 m, S 0.00049, n 0.114, end dry", Kind::Border, 221.5, 0.00049, 0.114, 2.552, 15, 0.495, 7.763, 0.0755, 155.2},
    // A steeper border cut off at 0.47 of its advance: the water draining down the field feeds
    // a front that slows over the last third, and the ground upstream has dried meanwhile.
    {"border 315 m, S 0.0017, n 0.164, cut off early", Kind::Border, 315.2, 0.00168, 0.164, 4.132, 15, 0.457, 4.999, 0.0851, 68.8},
    // The measured basin 320 m x 60 m (its front takes 106.7 min with the inflow running) cut
    // off at 0.4 of that: its front stops short.
    {"basin 320 m, cut off at 0.4", Kind::Basin, 320, 0, 0.08, 7.0, 60, 0.55, 4.0, 0, 42.7},
};

// Early cutoffs where the end is reached only by the water left on the surface, which the
// engines still approximate: the measured border 120 m x 10 m cut off at 37.3 min and the
// measured basin cut off at 0.5 and 0.6 of its advance.
const ComparedField kSurfaceWaterFields[] = {
    {"border 120 m, S 0.0004, n 0.22, cut off early", Kind::Border, 120, 0.0004, 0.22, 3.0, 10, 0.5, 4.0, 0.1, 37.3},
    {"basin 320 m, cut off at 0.5", Kind::Basin, 320, 0, 0.08, 7.0, 60, 0.55, 4.0, 0, 53.3},
    {"basin 320 m, cut off at 0.6", Kind::Basin, 320, 0, 0.08, 7.0, 60, 0.55, 4.0, 0, 64.0},
    // A furrow whose front creeps past the centre of the engines' last cell as the last water
    // soaks in and stops a metre short of the end (on 200, 400 and 800 cells of the reference).
    {"furrow 292 m, stops a metre short", Kind::Furrow, 291.5, 0.00146, 0.04, 1.781, 0.888, 0.4325, 3.529, 0.0823, 56.92,
     1.5},
};

// Cutoff designs (mode 3) for a depth that asks an early cutoff.
struct Design {
    ComparedField field;
    double requiredDepth;  // mm
};
const Design kDesigns[] = {
    // Steeper borders from the seeded sample.
    {{"border 315 m, S 0.0017, for 40 mm", Kind::Border, 315.2, 0.00168, 0.164, 4.132, 15, 0.457, 4.999, 0.0851, 0}, 40},
    // Basins cut off at half their advance and before.
    {{"basin 80 m, for 25 mm", Kind::Basin, 80, 0, 0.10, 2.0, 50, 0.6, 1.5, 0, 0}, 25},
    {{"basin 150 m, smooth, for 25 mm", Kind::Basin, 150, 0, 0.04, 3.0, 50, 0.5, 1.5, 0, 0}, 25},
};
// Designs whose tail the water left on the surface after cutoff has to reach, which the
// engines still approximate.
const Design kSurfaceWaterDesigns[] = {
    {{"border 397 m, S 0.0029, for 41 mm", Kind::Border, 397.2, 0.00292, 0.197, 4.368, 15, 0.411, 7.351, 0.040, 0}, 41.2},
    {{"border 120 m, S 0.0004, n 0.22, for 30 mm", Kind::Border, 120, 0.0004, 0.22, 3.0, 10, 0.5, 4.0, 0.1, 0}, 30},
    {{"basin 320 m, for 50 mm", Kind::Basin, 320, 0, 0.08, 7.0, 60, 0.55, 4.0, 0, 0}, 50},
    {{"basin 100 m, for 40 mm", Kind::Basin, 100, 0, 0.15, 3.0, 50, 0.706, 2.84, 0, 0}, 40},
    {{"basin 80 m, for 20 mm", Kind::Basin, 80, 0, 0.10, 2.0, 50, 0.6, 1.5, 0, 0}, 20},
};

// Time at x from the engine's advance profile (rows at i L / last), between two rows along
// the local power law t ~ x^p.
double profileTime(const TIrrikaInfoRecord &o, int last, double share)
{
    const double row = share * last;
    const int i = std::min(int(row), last - 1);
    if (row >= last) return o.AdvanceCurve[last];
    if (i == 0) {
        const double p = std::log(o.AdvanceCurve[2] / o.AdvanceCurve[1]) / std::log(2.0);
        return o.AdvanceCurve[1] * std::pow(row, p);
    }
    const double w = std::log(row / i) / std::log((i + 1.0) / i);
    return o.AdvanceCurve[i] * std::pow(o.AdvanceCurve[i + 1] / o.AdvanceCurve[i], w);
}

int refusalCode(Kind kind) { return kind == Kind::Basin ? 2 : kind == Kind::Border ? 11 : 8; }

// The reference's grid: halving its cells moves the results by under 2 % (ZeroInertiaTest).
reference::Grid referenceGrid(Kind kind) { return reference::Grid{kind == Kind::Basin ? 100 : 200}; }

void printHeader()
{
    std::printf("%-46s %-9s %8s %8s %8s %8s %8s %8s %8s %8s\n", "field", "", "t L/4", "t L/2", "t 3L/4", "t L",
                "runoff", "Z inlet", "Z least", "Z end");
}

// The engine's evaluation of the field against the reference's, within the tolerances above.
void compare(const ComparedField &f)
{
    const double shares[] = {0.25, 0.5, 0.75, 1.0};
    EngineLibrary engine(library(f.kind));
    ASSERT_TRUE(engine.loaded());
    const TIrrikaInfoRecord o = engine.call(engineRecord(f));
    const reference::Result ref = reference::simulate(referenceField(f), referenceGrid(f.kind));

    if (!ref.reachedEnd) {
        std::printf("%-46s reference stops short at %.1f m; engine code %d\n", f.name, ref.frontReach(),
                    o.ErrorCode);
        EXPECT_EQ(o.ErrorCode, refusalCode(f.kind));
        return;
    }
    // A refusal is only right where the reference's front stops short.
    ASSERT_EQ(o.ErrorCode, 0) << "refused although the reference's front reaches the end";

    const int last = f.kind == Kind::Basin ? 10 : 25;
    const double toMillimetres = f.kind == Kind::Basin ? 1.0 : 1000.0;
    const double depthWidth = f.kind == Kind::Furrow ? f.width : 1.0;
    const double area = f.length * depthWidth;
    const double refRunoff = ref.runoff / area * 1000, engRunoff = o.SurfaceRunoff * 1000;
    const double refInlet = referenceDepth(f, ref.infiltratedAt(0));
    const double engInlet = o.InfiltrationProfile[0] * toMillimetres;
    double refTimes[4], engTimes[4];
    for (int i = 0; i < 4; ++i) {
        refTimes[i] = ref.advanceAt(shares[i] * f.length);
        engTimes[i] = profileTime(o, last, shares[i]);
    }
    // The least and the far end's infiltrated depth (the reference's at its cell centres).
    const double refLeast = referenceLeastDepth(f, ref);
    const double refEnd = referenceDepth(f, ref.infiltrated.back());
    const double engLeast = o.MinInfDepth * toMillimetres, engEnd = o.InfiltrationProfile[last] * toMillimetres;
    std::printf("%-46s %-9s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", f.name, "reference", refTimes[0],
                refTimes[1], refTimes[2], refTimes[3], refRunoff, refInlet, refLeast, refEnd);
    std::printf("%-46s %-9s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n", "", "engine", engTimes[0],
                engTimes[1], engTimes[2], engTimes[3], engRunoff, engInlet, engLeast, engEnd);

    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(engTimes[i], refTimes[i], 0.10 * refTimes[i]) << "advance to " << shares[i] << " L";
    }
    EXPECT_NEAR(engInlet, refInlet, 0.05 * refInlet) << "infiltrated depth at the inlet";
    // Runoff is what the field does not take in: where it is a small share of the water
    // applied, 10 % of it asks more than the infiltrated volume can be known to, so the
    // bound is then a fortieth of the applied depth.
    const double applied = ref.applied / area * 1000;
    EXPECT_NEAR(engRunoff, refRunoff, std::max(0.10 * refRunoff, 0.025 * applied)) << "runoff";
    // The least watered point decides a design: within 10 %, or 5 mm where it gets little.
    EXPECT_NEAR(engLeast, refLeast, std::max(0.10 * refLeast, 5.0)) << "least infiltrated depth";
    EXPECT_NEAR(engEnd, refEnd, std::max(0.10 * refEnd, 5.0)) << "infiltrated depth at the end";
}

// The engine sizes the cutoff for the least infiltrated depth; irrigated for that long, the
// reference's front has to reach the end and give the tail at least the required depth
// within 5 %, and no more than the least depth's tolerance above it.
void checkDesign(const Design &d)
{
    SCOPED_TRACE(d.field.name);
    EngineLibrary engine(library(d.field.kind));
    ASSERT_TRUE(engine.loaded());
    const TIrrikaInfoRecord o = engine.call(designRecord(d.field, d.requiredDepth));
    ASSERT_EQ(o.ErrorCode, 0);
    ComparedField irrigated = d.field;
    irrigated.cutoff = o.CutoffTime;
    const reference::Result ref = reference::simulate(referenceField(irrigated), referenceGrid(d.field.kind));
    ASSERT_TRUE(ref.reachedEnd) << "cut off at " << o.CutoffTime << " min the reference stops short at "
                                << ref.frontReach() << " m";
    const double least = referenceLeastDepth(irrigated, ref);
    std::printf("%-46s cutoff %6.1f min, least depth %5.1f mm in the reference (%.0f %%)\n", d.field.name,
                o.CutoffTime, least, 100 * least / d.requiredDepth);
    EXPECT_GE(least, 0.95 * d.requiredDepth);
    EXPECT_LE(least, std::max(1.10 * d.requiredDepth, d.requiredDepth + 5.0));
}

// A test name from the field's: its letters and digits, each run of others one underscore.
std::string testName(const ::testing::TestParamInfo<ComparedField> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    if (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace

// Test listings and failures show the field by its name.
void PrintTo(const ComparedField &f, std::ostream *os) { *os << f.name; }

// One test per field, so that a failure names its field and the fields run side by side.
class EngineComparisonField : public ::testing::TestWithParam<ComparedField> {};

TEST_P(EngineComparisonField, FollowsTheZeroInertiaReference)
{
    printHeader();
    compare(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EngineComparison, EngineComparisonField, ::testing::ValuesIn(kFields), testName);
// Fields whose end only the water left on the surface at cutoff reaches.
INSTANTIATE_TEST_SUITE_P(EarlyCutoffRegimes, EngineComparisonField, ::testing::ValuesIn(kSurfaceWaterFields),
                         testName);

TEST(EngineComparison, ACutoffDesignGivesTheTailItsDepthInTheReference)
{
    for (const Design &d : kDesigns) checkDesign(d);
}

// Designs whose cutoff comes before the front reaches the end.
TEST(EngineComparison, CutoffDesignsMeetTheDepth)
{
    for (const Design &d : kSurfaceWaterDesigns) checkDesign(d);
}
