/*
 * Checks the parallel loops, the search and sort helpers, number formatting, the fatal exits and
 * the near-point index. Most tests compare with values worked out by hand. The index is instead
 * compared with helper::find, whose own rules are pinned here first: a strict distance test, and
 * the earliest match.
 */
#include "support/workspace.h"
#include "utilities/NearPointIndex.h"
#include "utilities/extraUtilities.h"
#include "utilities/fatalError.h"
#include "utilities/helper.h"
#include "utilities/parallel.h"

#include <random>

TEST(Progress, EveryItemIsDoneOnceAndTheLineIsDrawnAboutAHundredTimes) {
    // The counts fit one drawing per items / 100 items, rounded down: 199 gives step 1 and 199
    // drawings, 250 gives step 2 and 125.
    for (const auto& [items, drawings] :
         {std::pair{199, 199}, {200, 100}, {250, 125}, {1000, 100}}) {
        std::vector<int> visits(items);
        const Console console = captureConsole(
            [&] { parallelForWithProgress(visits.size(), [&](std::size_t i) { ++visits[i]; }); });
        EXPECT_THAT(visits, testing::Each(1));
        EXPECT_EQ(countOf(console.out, "\r  Progress: "), drawings);
        EXPECT_THAT(console.out, HasSubstr("\r  Progress:  100.0%"));
    }
}

TEST(ParallelFor, PassesAnExceptionOnToItsCaller) {
    const auto failOften = [](std::size_t item) {
        // A hundred of the thousand items throw, so several may fail at once, yet the caller must
        // catch one ordinary exception.
        if (item % 10 == 9) {
            throw std::bad_alloc();
        }
    };
    EXPECT_THROW(parallelFor(1000, failOften), std::bad_alloc);
}

TEST(SmallUtilities, SortingAnswersTheEarlierPositions) {
    std::vector<double> values = {3, 1, 2};
    EXPECT_THAT(helper::sortAndGetIndices(values), ElementsAre(1, 2, 0));
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
}

TEST(SmallUtilities, FindTakesTheFirstStrictMatch) {
    // Position 1 is 0.25 away and wins over the exact match behind it: first, not nearest.
    EXPECT_EQ(helper::find(std::vector{0.0, 1.25, 1.0}, 1, 0.5), 1);
    EXPECT_EQ(helper::find(std::vector{0.0}, 0.5, 0.5), -1);
    // Lies exactly 5 from the origin, which a tolerance of 5 excludes. The weight of 100 below
    // must not affect the distance.
    const Point_3 p(3, 4, 0);
    EXPECT_EQ(helper::find(std::vector{p}, CGAL::ORIGIN, 5), -1);
    EXPECT_EQ(helper::find(std::vector{Weighted_point_3(p, 100)}, CGAL::ORIGIN, 5.1), 0);
}

TEST(SmallUtilities, NumbersAndTexts) {
    EXPECT_EQ(helper::toString(2.5F, 3), "2.5");
    EXPECT_EQ(helper::toString(2, 3), "2.000");
    EXPECT_EQ(helper::toString(100, 0), "100");
    EXPECT_EQ(orderOfMagnitude(-0.05), -2);
    EXPECT_EQ(orderOfMagnitude(1000), 3);
    // So small a value answers -14, not its true -17.
    EXPECT_EQ(orderOfMagnitude(1e-17), -14);
    EXPECT_TRUE(starts_with("files", "fi"));
    EXPECT_FALSE(starts_with("fi", "files"));
}

TEST(SmallUtilities, FatalErrorsEndTheProcess) {
    // The pattern's end anchor also checks that no newline follows the message, unlike in the next
    // case.
    expectExit([] { exitWithMessage("gone"); }, 255, "gone$");
    expectExit([] { exitWithError(3, "gone"); }, 3, "\n\ngone\n$");
}

TEST(NearPointIndex, AnswersWhatAScanWould) {
    // On a lattice many points coincide, and many lie at exactly the tolerance.
    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<double>(random() % 12); };
    // The squares of 1e-300 and 1e300 underflow to zero and overflow to infinity, so comparing
    // squared distances would go astray here. At 0.0 even coinciding points do not match.
    for (const double tolerance : {0.0, 1e-300, 1.0, 2.0, 1e300, HUGE_VAL}) {
        NearPointIndex index(tolerance);
        std::vector<Point_3> points;
        for (int i = 0; i < 600; ++i) {
            const Point_3 p{coordinate(), coordinate(), coordinate()};
            const auto match = index.firstNear(p);
            // The query comes before the add, so a point cannot match itself; no match is -1 in
            // helper::find.
            ASSERT_EQ(match ? static_cast<int>(*match) : -1, helper::find(points, p, tolerance));
            index.add(p);
            points.push_back(p);
        }
    }
}
