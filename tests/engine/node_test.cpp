/*
 * Checks how nodes place, measure and draw themselves on the fixture's stage. Sprites and layers
 * are added to it, changed through their setters, and then asked for boxes, hits and local points,
 * or drawn. The drawing tests read the director's draw list, which shows what is drawn, in which
 * order, and what is skipped without a visit.
 */
#include "engine/render/draw_list.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using NodeTest = EngineTest;

// The picture is 100 by 50 and y points up. Turned 90 degrees clockwise about its lower left
// corner at (200, 100), its width runs down from y 100 to 0 and its height runs right from x 200
// to 250. A turn out of the plane shrinks one side by its cosine: cos 60 is 0.5, so the height
// becomes 25.
TEST_F(NodeTest, BoxIsTheHullUnderTheNodesOwnPlacement) {
    const struct {
        const char* what;
        std::function<void(Node&)> change;
        Rect box;
    } cases[] = {
        {"as made", [](Node&) {}, {{150, 75}, {250, 125}}},
        {"anchor",
         [](Node& n) {
             n.setAnchor({0, 1});
         },
         {{200, 50}, {300, 100}}},
        {"scale",
         [](Node& n) {
             n.setScale({2, -1});
         },
         {{100, 75}, {300, 125}}},
        {"clockwise",
         [](Node& n) {
             n.setAnchor({0, 0}), n.setRotation(90);
         },
         {{200, 0}, {250, 100}}},
        {"turn about x",
         [](Node& n) {
             n.setTurn({60, 0});
         },
         {{150, 87.5f}, {250, 112.5f}}},
        {"turn about y",
         [](Node& n) {
             n.setTurn({0, -120});
         },
         {{175, 75}, {225, 125}}},
        {"unseen", [](Node& n) { n.setVisible(false), n.setOpacity(0); }, {{150, 75}, {250, 125}}},
        {"parent", [](Node& n) { n.parent()->setScale(0); }, {{150, 75}, {250, 125}}},
        {"child",
         [](Node& n) {
             addSprite(n, "box.png", {900, 900});
         },
         {{150, 75}, {250, 125}}},
    };
    for (const auto& [what, change, box] : cases) {
        Sprite* sprite = addSprite(*addLayer(*stage), "box.png", {200, 100});
        // Asking once before the change makes a box that was remembered and not renewed fail the
        // checks below.
        ASSERT_TRUE(sprite->contains({200, 100}));
        change(*sprite);
        EXPECT_EQ(sprite->box().min, box.min) << what;
        EXPECT_EQ(sprite->box().max, box.max) << what;
    }
}

TEST_F(NodeTest, FlatBoxesContainNothingAndTouchingBoxesIntersect) {
    EXPECT_FALSE(addBox({5, 5}, {.scale = 0})->contains({5, 5}));
    Sprite* edgeOn = addBox({5, 5});
    edgeOn->setTurn({-90, 0});
    EXPECT_FALSE(edgeOn->contains({5, 5}));
    EXPECT_EQ(edgeOn->scale(), 1);

    // The first box ends at (50, 25), where the second begins, and that shared corner is enough.
    EXPECT_TRUE(addBox({0, 0})->overlaps(*addBox({100, 50})));
    EXPECT_FALSE(addBox({0, 0})->overlaps(*addBox({100.01f, 0})));
}

TEST_F(NodeTest, OpacityWrapsAndANewPictureChangesOnlyTheSize) {
    Sprite* sprite = addBox({1, 2}, {.scale = 1.01f, .rotation = 0.1f});
    EXPECT_EQ(sprite->tag(), -1);
    // One step above 255 wraps to 0, as in an unsigned byte.
    sprite->setOpacity(sprite->opacity() + 1);
    EXPECT_EQ(sprite->opacity(), 0);
    sprite->setOpacity(-1);
    EXPECT_EQ(sprite->opacity(), 255);

    writePicture("small.png", {8, 6}, kRedPixel);
    sprite->setPicture("small.png");
    EXPECT_EQ(sprite->size(), Vec2(8, 6));
    EXPECT_EQ(sprite->scale(), 1.01f);
    EXPECT_EQ(sprite->rotation(), 0.1f);
}

TEST_F(NodeTest, LayersStandOnTheirCornerAndChildrenCountFromTheirParentsCorner) {
    Layer* layer = addLayer(*stage, {100, 0}, {.scale = 0.5f});
    // The layer's corner would be at x 100 without the scale, and it shrinks about its middle, 100
    // + 512.
    EXPECT_EQ(layer->box().center(), Vec2(612, 384));
    layer->setAnchor({0.5f, 0});
    EXPECT_EQ(layer->box().min, Vec2(356, 0));

    Sprite* child = addSprite(*addSprite(*layer, "box.png", {200, 100}), "box.png", {0, 0});
    // The parent's corner is at (150, 75) in the layer, which halves that to (75, 37.5) and adds
    // its own corner at x 356.
    EXPECT_EQ(child->worldBox().center(), Vec2(356 + 75, 37.5f));
    EXPECT_EQ(child->toLocal({356 + 75, 37.5f}), Vec2(50, 25));

    // A scale of zero has no inverse, yet the point must come back finite and outside the child.
    layer->setScale(0);
    const Vec2 local = child->toLocal({612, 0});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_FALSE(child->contains(local));
}

TEST_F(NodeTest, DrawsByZThenByArrivalAndGlobalZOverAll) {
    Sprite* parent = addBox({50, 50});
    Sprite* lifted = addSprite(*parent, "box.png", {0, 0});
    Sprite* behind = addSprite(*parent, "box.png", {0, 0}, {.z = -1});
    Sprite* high = addBox({50, 50}, {.z = 2});
    Sprite* early = addBox({50, 50});
    Sprite* late = addBox({50, 50}, {.z = 1});
    // Equal z falls back to the order of adding, so early stays before late although it got its z
    // afterwards.
    early->setZ(1);
    lifted->setGlobalZ(1);

    std::vector<const Node*> order;
    const DrawList list = director().drawList();
    for (const DrawList::Item& item : list.items()) order.push_back(item.context.node);
    EXPECT_THAT(order, ElementsAre(behind, parent, early, late, high, lifted));
}

class Counted final : public Sprite {
public:
    explicit Counted(int& count) : Sprite("box.png"), count_(count) {}

private:
    void confine(DrawContext&) override { ++count_; }
    int& count_;
};

TEST_F(NodeTest, WhatCannotBeSeenIsNotEvenVisitedUntilItComesBack) {
    int visits = 0;
    std::vector<Node*> nodes;
    for (Layer* layer : {addLayer(*stage, {2000, 2000}), addLayer(*stage, {0, 0}, {.scale = 0}),
                         addLayer(*stage, {0, 0}, {.opacity = 0}), addLayer(*stage, {0, 0}, {.visible = false})}) {
        nodes.push_back(layer->add(std::make_unique<Counted>(visits), {50, 50}));
    }
    EXPECT_THAT(director().drawList().items(), IsEmpty());
    EXPECT_EQ(visits, 0);

    // 2000 - 1900 brings the first sprite to (100, 100), on the screen. The others come back
    // through their layers alone.
    nodes[0]->setPosition({-1900, -1900});
    nodes[1]->parent()->setScale(1);
    nodes[2]->parent()->setOpacity(1);
    nodes[3]->parent()->setVisible(true);
    EXPECT_EQ(director().drawList().items().size(), 4U);
}

}  // namespace
}  // namespace engine
