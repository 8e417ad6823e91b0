/*
 * Sends touches through the director's input and checks who hears of them and what buttons, scroll
 * views and sliders make of them. Moves are gathered until a frame delivers them, so the order of
 * input and frames decides what a listener sees. Listeners, buttons and the slider note what they
 * receive in `events`, which the tests compare as a whole, order included.
 */
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

class InputTest : public EngineTest {
protected:
    // A listener that returns false from `began` hears nothing more of that touch. The lambdas
    // outlive this call, so they hold `name` by value.
    void listen(Node& node, const std::string& name, bool claims = true, bool swallows = false) {
        node.listenToTouches({
            .began = [=, this](const Touch&) { return events.push_back(name), claims; },
            .moved = [=,
                      this](const Touch& t) { events.push_back(name + format(" %g>%g", t.previous.x, t.location.x)); },
            .ended = [=, this](const Touch&) { events.push_back(name + " end"); },
            .swallows = swallows,
        });
    }

    Button* addReportingButton(Node& parent, Vec2 position) {
        Button* button = addButton(parent, "box.png", position);
        button->onTouch([this](const Button::Event& event) {
            // The phase serves as an index, so the names must stand in the order of its
            // enumerators; at() throws for a phase beyond them.
            events.emplace_back(std::array{"began", "moved", "ended", "cancelled"}.at(static_cast<int>(event.phase)));
        });
        return button;
    }

    ScrollView* addList() {
        return stage->add(std::make_unique<ScrollView>(Vec2{200, 200}, Vec2{200, 1200}, ScrollView::Axis::Vertical),
                          {300, 300});
    }
};

TEST_F(InputTest, OneFingerMovesAtMostOnceAFrameAndNotWhileItRests) {
    listen(*stage, "a");
    Input& input = director().input();
    input.press({1, 0});
    input.press({900, 0}, 7);
    for (int x = 2; x <= 17; ++x) input.move({x, 0});
    input.move({901, 0}, 7);
    input.release(7);
    frame();
    move({17, 0});
    frame();
    // Sixteen moves within one frame arrive as one, from 1 to 17; the second finger and the move
    // to the same place give no event.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("a", "a 1>17"));

    input.move({18, 0});
    input.release();
    input.press({30, 0});
    move({31, 0});
    // The move to 31 does not arrive together with its press. It comes a frame later, even after
    // cancel(), which itself brings no "end".
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("a 17>18", "a end", "a"));
    input.cancel();
    frame();
    EXPECT_THAT(events, ElementsAre("a 30>31"));
}

TEST_F(InputTest, ListenersAreAskedFrontToBackUntilOneSwallows) {
    listen(*addBox({0, 0}, {.z = -2}), "blocked");
    listen(*addBox({0, 0}, {.z = -1}), "wall", true, true);
    listen(*stage, "layer");
    listen(*addBox({0, 0}, {.z = 1, .visible = false}), "declines", false, true);
    Sprite* child = addBox({0, 0});
    child->setGlobalZ(5);
    child->listenToTouches({.began = [this](const Touch&) {
        listen(*addBox({0, 0}), "too late");
        events.emplace_back("child");
        return false;
    }});

    down({0, 0});
    up();
    // Higher z is asked first, and the parent comes after its children of z 0 and up but before
    // those below; global z and visibility change nothing here. "declines" would swallow but did
    // not claim, and the box added during the round is not asked.
    EXPECT_THAT(events, ElementsAre("declines", "child", "layer", "wall", "layer end", "wall end"));
}

TEST_F(InputTest, AButtonIsHitOnlyWhereItCanBeSeenAndThenSwallows) {
    const struct {
        const char* what;
        std::function<void(Button&)> change;
        bool isHit;
    } cases[] = {
        {"plain", [](Button&) {}, true},
        {"clear", [](Button& b) { b.setOpacity(0); }, true},
        {"disabled", [](Button& b) { b.setEnabled(false); }, false},
        {"scale 0", [](Button& b) { b.setScale(0); }, false},
        {"parent hidden", [](Button& b) { b.parent()->setVisible(false); }, false},
        {"parent at scale 0", [](Button& b) { b.parent()->setScale(0); }, false},
        {"parent parked",
         [](Button& b) {
             b.parent()->setPosition({2000, 2000});
         },
         false},
    };
    listen(*stage, "behind");
    for (const auto& [what, change, isHit] : cases) {
        events.clear();
        Button* button = addButton(*addLayer(*stage), "box.png", {512, 384});
        change(*button);
        down({512, 384});
        up();
        // A button that is hit swallows the touch, so the listener behind stays silent exactly
        // when `isHit` holds.
        EXPECT_EQ(events.empty(), isHit) << what;
        // Left in view, a button that can be hit would take the touch meant for a later case.
        button->setVisible(false);
    }
}

TEST_F(InputTest, AButtonFollowsTheFingerEverywhereAndZoomsOnlyItsPicture) {
    Button* button = addReportingButton(*stage, {100, 100});
    down({100, 100});
    EXPECT_EQ(button->scale(), 1);
    EXPECT_THAT(pixelAt({152, 100}), Is(kWhitePixel));
    move({900, 700});
    move({110, 100});
    up();
    EXPECT_THAT(pixelAt({152, 100}), Is(kBlackPixel));
    down({100, 100});
    move({900, 700});
    up();
    EXPECT_THAT(events, ElementsAre("began", "moved", "moved", "ended", "began", "moved", "cancelled"));
}

TEST_F(InputTest, InAScrollViewJitterIsATapAndADragScrollsAndCancels) {
    ScrollView* list = addList();
    const Button* top = addReportingButton(list->content(), {100, 1100});
    const Button* below = addReportingButton(list->content(), {100, 950});
    // At 0 percent the window shows content from y 1000 to 1200, so 1100 is its middle, while 950
    // lies below it, out of sight and reach.
    EXPECT_EQ(top->worldBox().center(), Vec2(300, 300));
    EXPECT_FALSE(below->isHit({300, 150}));
    EXPECT_THAT(pixelAt({300, 150}), Is(kBlackPixel));

    down({300, 300});
    move({304, 305});
    up();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(list->percent(), 0);

    down({300, 300});
    for (const int y : {320, 340, 360}) move({300, y});
    // The 1200 of content less the 200 of the window leave 1000 to scroll, and the drag covers 60
    // of them, counted from where the finger went down.
    EXPECT_FLOAT_EQ(list->percent(), 6);
    up();
    EXPECT_THAT(events, ElementsAre("began", "moved", "cancelled"));
    wait(3);
    EXPECT_GT(list->percent(), 15) << "inertia";
}

TEST_F(InputTest, AScrollViewGlidesAtConstantSpeedUntilDraggedAndMayBounce) {
    ScrollView* list = addList();
    list->scrollToPercent(100, 2);
    wait(0.5);
    EXPECT_NEAR(list->percent(), 25, 0.01);
    down({300, 390});
    // 25 percent is 250 units and this drag covers 490, so it runs against the top and, without
    // bouncing, stays at 0.
    for (const int y : {300, 100, -100}) move({300, y});
    up();
    wait(2);
    EXPECT_EQ(list->percent(), 0);

    list->setBounces(true);
    down({300, 390});
    move({300, 300});
    EXPECT_LT(list->percent(), -1);
    up();
    wait(2);
    EXPECT_EQ(list->percent(), 0);
}

TEST_F(InputTest, ASliderWorksInItsOwnTurnedSpace) {
    Slider* slider = stage->add(std::make_unique<Slider>(Slider::Pictures{"box.png", "box.png", "box.png"}, -2, 4),
                                {300, 300}, {.rotation = 90});
    slider->onChange([this](float value) { events.push_back(format("%g", value)); });
    down({300, 300});
    move({700, 325});
    move({300, 0});
    move({300, -50});
    up();
    down({340, 300});
    // The range of 6 lies along 100 units and, once turned, rises downwards: the middle is 1, 25
    // up gives 1 - 1.5 = -0.5, and 300 down is held at 4. The move to y -50 leaves the value at 4
    // and is not reported; the press at x 340 misses the slider.
    EXPECT_THAT(events, ElementsAre("1", "-0.5", "4"));
    EXPECT_EQ(slider->knob().worldBox().center(), Vec2(300, 250));
}

}  // namespace
}  // namespace engine
