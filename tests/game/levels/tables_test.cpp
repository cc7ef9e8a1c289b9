/*
 * Checks two kinds of level data: the weapon and level tables, looked up by string key, and the
 * polylines that LineTool samples from the children of a path root. The table test pins the parsed
 * values and the identity of the records. The sampler tests build a root and an owner through the
 * fixture, hand both to a Set...Points call, then read positions back with Line or Bezier.
 * Polylines are stored per owner and per PointsType, so setting has to come before reading, and a
 * pair that was never set answers with the owner's position.
 */
#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "game/level.h"
#include "game/line_tool.h"
#include "game/weapon.h"
#include "tests/game/levels/level_world.h"

namespace {

using engine::vec3;
using game::LineTool;
using PT = game::LineTool::PointsType;

TEST(Tables, BuiltOnceWithTheirKeysAndParsedNumbers) {
    EXPECT_EQ(game::Weapon::Get("3")->Name, "Rifle");
    const game::Weapon::Map* weapons = game::Weapon::GetAll();
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->size(), 9u);
    EXPECT_EQ(weapons->at("2").Ammo, 3);
    // A miss returns null for a key past the end and for the empty key alike, so callers have to
    // test the pointer before they read a row.
    EXPECT_EQ(game::Weapon::Get("10"), nullptr);
    EXPECT_EQ(game::Weapon::Get(""), nullptr);
    // A second Load keeps the same map.
    game::Weapon::Load();
    EXPECT_EQ(game::Weapon::GetAll(), weapons);

    const game::Level::LevelData* twenty = game::Level::Get("20");
    ASSERT_NE(twenty, nullptr);
    EXPECT_EQ(twenty->Guards, 4);
    EXPECT_EQ(twenty->Reward, 380);
    EXPECT_EQ(twenty->Template, "levels/Level4");
    const game::Level::Map* built = game::Level::GetAll();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->size(), 20u);
    // A second Load keeps the same records.
    game::Level::Load();
    EXPECT_EQ(game::Level::GetAll(), built);
    // Compares the row's address as well as the map's: refilling the same map could keep the map
    // pointer yet leave pointers to its old rows dangling.
    EXPECT_EQ(game::Level::Get("20"), twenty);
    EXPECT_EQ(game::Level::Get("21"), nullptr);
    // The weapon keys are the first nine level keys.
    for (const auto& [key, row] : *weapons) EXPECT_NE(game::Level::Get(key), nullptr) << key;
}

class PathSampler : public leveltest::LevelWorld {
  protected:
    // Children are created in the order of the points, and the samples the tests expect run along
    // them in that order.
    engine::Transform* Root(std::vector<vec3> points) {
        engine::GameObject* root = scene().CreateObject("Path");
        for (size_t i = 0; i < points.size(); ++i)
            scene()
                .CreateObject("P" + std::to_string(i), &root->transform())
                ->transform()
                .SetPosition(points[i]);
        return &root->transform();
    }
    // The position matters only where no path is stored, since Line and Bezier then return it.
    // That test passes {1, 2, 3} so the result can't be mistaken for a zero vector.
    engine::Transform* Owner(const vec3& at = {0, 0, 0}) {
        engine::GameObject* o = scene().CreateObject("Owner");
        o->transform().SetPosition(at);
        return &o->transform();
    }
    LineTool& tool = LineTool::Instance();
};

TEST_F(PathSampler, TwoChildrenGiveFiveSamplesShortOfTheEnd) {
    engine::Transform* from = Owner();
    tool.SetMovePoints(from, Root({{0, 0, 0}, {10, 0, 0}}));
    const auto& samples = tool.mPoints.at(from).at(PT::Move);
    ASSERT_EQ(samples.size(), 5u);
    // Each segment gives five samples a fifth of its length apart, here 0, 2, 4, 6 and 8. The end
    // point 10 is not stored, yet the length below still counts the full 10.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(samples[i].x, 2.0f * i);
    EXPECT_FLOAT_EQ(tool.mLengths.at(from).at(PT::Move), 10.0f);

    struct Case {
        float t;
        float x;
    };
    // 0.85 lies past the last sample (8 of 10): the walk runs out and the last sample is returned.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{0.5f, 5}, Case{0.8f, 8}, Case{0.85f, 8},
                   Case{1, 8}, Case{2, 8}})
        EXPECT_NEAR(tool.Line(from, PT::Move, c.t).x, c.x, 1e-5f) << c.t;
    // Bezier blends the stored samples and clamps t to 0..1. With samples evenly spaced from 0 to
    // 8, one half gives 4, where Line gives 5 because it measures along the full length of 10.
    EXPECT_NEAR(tool.Bezier(from, PT::Move, 0.5f).x, 4.0f, 1e-5f);
    EXPECT_NEAR(tool.Bezier(from, PT::Move, 7.0f).x, 8.0f, 1e-5f);
    EXPECT_NEAR(tool.Bezier(from, PT::Move, -1.0f).x, 0.0f, 1e-5f);
}

TEST_F(PathSampler, KindsAreApartAndResamplingReplaces) {
    engine::Transform* from = Owner();
    tool.SetMovePoints(from, Root({{0, 0, 0}, {10, 0, 0}}));
    tool.SetReversePoints(from, Root({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}));
    // Three children make two segments, hence 2 * 5 = 10 samples.
    EXPECT_EQ(tool.mPoints.at(from).at(PT::Reverse).size(), 10u);
    EXPECT_NEAR(tool.Line(from, PT::Reverse, 0.5f).z, 5.0f, 1e-5f);
    EXPECT_NEAR(tool.Line(from, PT::Move, 0.5f).x, 5.0f, 1e-5f);
    tool.SetMovePoints(from, Root({{0, 0, 0}, {0, 4, 0}}));
    EXPECT_NEAR(tool.Line(from, PT::Move, 0.5f).y, 2.0f, 1e-5f);
    // A length of 4 shows that the old polyline was replaced; adding to it would have kept the
    // earlier 10 units in the sum.
    EXPECT_FLOAT_EQ(tool.mLengths.at(from).at(PT::Move), 4.0f);
}

// When every sample coincides, the walk finds nothing: first sample below one half, last above, and
// the zero point at exactly one half.
TEST_F(PathSampler, ExhaustedWalkKeepsItsHalfwayRule) {
    engine::Transform* from = Owner();
    // Three equal points make a total length of 0, so a division by that length would give NaN.
    // The point lies away from the origin to tell a returned sample from the zero vector.
    tool.SetMovePoints(from, Root({{3, 0, 3}, {3, 0, 3}, {3, 0, 3}}));
    EXPECT_EQ(tool.Line(from, PT::Move, 0.3f), vec3(3, 0, 3));
    EXPECT_EQ(tool.Line(from, PT::Move, 0.7f), vec3(3, 0, 3));
    EXPECT_EQ(tool.Line(from, PT::Move, 0.5f), vec3(0));
    for (float v : {tool.Line(from, PT::Move, 0.3f).x, tool.Line(from, PT::Move, 0.5f).x})
        EXPECT_FALSE(std::isnan(v));
}

TEST_F(PathSampler, ShortRootsAreRejectedAndUnknownPathsGiveTheOwnersPosition) {
    engine::LogCapture log;
    engine::Transform* from = Owner({1, 2, 3});
    for (std::vector<vec3> pts : {std::vector<vec3>{}, std::vector<vec3>{{5, 0, 0}}}) {
        tool.SetMovePoints(from, Root(pts));
        EXPECT_FALSE(tool.mPoints.count(from)) << pts.size();
    }
    // One error for the root with no child and one for the root with a single child.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "at least two"), 2);
    EXPECT_EQ(tool.Line(from, PT::Move, 0.5f), vec3(1, 2, 3));
    EXPECT_EQ(tool.Bezier(from, PT::Reverse, 0.5f), vec3(1, 2, 3));

    // A rejected root leaves the earlier polyline in place.
    tool.SetMovePoints(from, Root({{0, 0, 0}, {10, 0, 0}}));
    tool.SetMovePoints(from, Root({{5, 0, 0}}));
    EXPECT_NEAR(tool.Line(from, PT::Move, 0.5f).x, 5.0f, 1e-5f);
}

}  // namespace
