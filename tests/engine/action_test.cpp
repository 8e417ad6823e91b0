/*
 * Checks actions and timers by running them on nodes and moving the time by hand. frame and wait
 * advance the clock, callbacks leave their mark in the shared events list, and the order of the
 * marks is compared. The tests pin down exact end values, the order of actions and timers within a
 * frame, the use of time left over when a step ends, and callbacks that change their own node.
 */
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using ActionTest = EngineTest;

TEST_F(ActionTest, EveryEasingEndsExactlyOnTargetAndTheSpringyOnesOvershoot) {
    const std::vector<std::function<Action(Action)>> easings{backIn,
                                                             backOut,
                                                             backInOut,
                                                             [](const Action& a) { return elasticIn(a); },
                                                             [](const Action& a) { return elasticOut(a); },
                                                             [](const Action& a) { return elasticInOut(a); }};
    for (const auto& ease : easings) {
        // The box is hidden, and its actions must run all the same. -416.2 has no exact float, so
        // an end reached by adding up small moves could miss the exact check below.
        Sprite* sprite = addBox({-416.2f, 0}, {.visible = false});
        sprite->run(ease(together(moveBy(0.7f, {500, 0}), scaleTo(0.7f, 0.9f), fadeTo(0.7f, 0), rotateTo(0.7f, 1))));
        bool overshot = false;
        while (sprite->isRunningActions()) {
            frame(0.013);
            overshot = overshot || sprite->scale() < 0.899f || sprite->scale() > 1.001f;
            // At 1.1 of the way the scale is 0.89, and a fade from 255 would be at 255 - 280.5,
            // below zero. The opacity has to be held at 0 there.
            ASSERT_TRUE(sprite->scale() > 0.9f || sprite->opacity() == 0) << "an overshooting fade must not wrap";
        }
        EXPECT_TRUE(overshot);
        EXPECT_EQ(sprite->position(), Vec2(-416.2f + 500, 0));
        EXPECT_EQ(sprite->scale(), 0.9f);
        EXPECT_EQ(sprite->rotation(), 1);
    }
}

TEST_F(ActionTest, ToMovesOverwriteAndByMovesAddUp) {
    Sprite* overwritten = addBox({0, 0});
    overwritten->run(moveTo(1, {100, 0}));
    overwritten->run(moveTo(1, {0, 100}));
    Sprite* added = addBox({0, 0});
    added->run(moveBy(1, {100, 0}));
    added->run(jumpBy(0.5f, {0, 100}, -40));

    wait(0.25);
    // A quarter second is half of the jump: 50 of its 100 units, less the 40 of the arc at its
    // peak.
    EXPECT_NEAR(added->position().y, 50 - 40, 0.01);
    // A shift from outside in mid-course is kept, so x ends at 100 + 7.
    added->setPosition(added->position() + Vec2{7, 0});
    wait(0.75);
    EXPECT_EQ(overwritten->position(), Vec2(0, 100));
    EXPECT_LT(distance(added->position(), {107, 100}), 0.001);
}

TEST_F(ActionTest, ToActionsReadTheirStartAnewSoThatFullTurnsSpinEachTime) {
    Sprite* sprite = addBox({0, 0});
    sprite->run(repeat(2, sequence(rotateTo(1, 720), place({30, 0}), moveTo(1, {40, 0}))));
    for (int round = 0; round < 2; ++round) {
        wait(0.25);
        // 720 * 0.25 = 180 in both rounds. The second begins with the sprite at 720 already, so
        // the start must be reduced by full turns or nothing would spin.
        EXPECT_NEAR(sprite->rotation(), 180, 0.01);
        wait(1.25);
        // Half of the way from 30 to 40. In each round the move must read its start only after
        // place has set it.
        EXPECT_NEAR(sprite->position().x, 35, 0.01);
        wait(0.5);
    }
    EXPECT_EQ(std::fmod(sprite->rotation(), 360.f), 0);
    EXPECT_FALSE(sprite->isRunningActions());
}

TEST_F(ActionTest, ALongFrameSkipsNothing) {
    writePicture("last.png", {4, 4}, kRedPixel);
    Sprite* sprite = addBox({0, 0});
    sprite->run(sequence(note("a"), repeat(2, sequence(delay(0.5f), note("b"))),
                         animate(0.25f, {"box.png", "last.png"}), together(note("c"), delay(0.5f)),
                         moveTo(2, {100, 0})));
    // One repeat on top of the first firing makes two, both due within the long frame. They come
    // after the frame's actions.
    stage->schedule({.interval = 1, .delay = 0.25f, .repeats = 1}, [this] { events.emplace_back("timer"); });

    // The 3 seconds cover 1 of delays, 0.5 of pictures and 0.5 of waiting beside c. The second
    // left over is half of the move, hence x = 50.
    frame(3);
    EXPECT_THAT(events, ElementsAre("a", "b", "b", "c", "timer", "timer"));
    EXPECT_EQ(sprite->picture(), "last.png");
    EXPECT_NEAR(sprite->position().x, 50, 0.01);
}

TEST_F(ActionTest, ActionsStepInStartOrderBeforeTimersAndEqualLengthsEndTogether) {
    for (const float seconds : {0.f, 0.1f, 0.84f, 1.1f, 6.6f}) {
        events.clear();
        Sprite* early = addBox({0, 0});
        // The timer is set first and still fires last. Of the two boxes early is the older, but
        // its action is started later and so comes second.
        stage->after(seconds, [this] { events.emplace_back("timer"); });
        addBox({0, 0})->run(sequence(delay(seconds), note("first")));
        early->run(sequence(delay(seconds), note("second")));
        int frames = 0;
        for (; events.empty(); ++frames) frame();
        EXPECT_THAT(events, ElementsAre("first", "second", "timer"));
        // 0.84 * 60 = 50.4 takes 51 frames, and a length of 0 still takes one. The 0.001 keeps a
        // product slightly above a whole number from asking for another frame.
        EXPECT_EQ(frames, std::max(1.0, std::ceil(seconds * 60 - 0.001))) << seconds;
    }
}

TEST_F(ActionTest, CallbacksMayStopAndStartThingsOnTheirOwnNode) {
    Sprite* sprite = addBox({0, 0});
    Sprite* child = addSprite(*sprite, "box.png", {0, 0});
    child->run(sequence(delay(1), note("child")));
    sprite->after(2, [this] { events.emplace_back("timer"); });
    EXPECT_FALSE(sprite->isRunningActions());

    const auto startOver = [&] {
        // Ends the very sequence that is making this call, and the action started after it. The
        // child's action and the timer go on.
        sprite->stopActions();
        sprite->run(note("restarted"));
        addSprite(*sprite, "box.png", {0, 0});
    };
    sprite->run(sequence(together(call(startOver), note("dropped")), note("dropped")));
    sprite->run(note("dropped"));
    EXPECT_TRUE(sprite->isRunningActions());
    frame();
    EXPECT_THAT(events, IsEmpty()) << "the first step comes in the next frame";
    wait(2);
    EXPECT_THAT(events, ElementsAre("restarted", "child", "timer"));
}

TEST_F(ActionTest, EndlessRepeatsCountCyclesAndNeverHang) {
    int cycles = 0;
    stage->run(
        sequence(repeat(static_cast<unsigned>(-1), sequence(delay(0.5f), call([&] { ++cycles; }))), note("end")));
    addBox({0, 0})->run(forever(show()));
    // 100 / 0.5 = 200 cycles fit into this frame. The endless show() uses up no time, so a loop
    // that waited for the frame's time to run out would hang.
    frame(100);
    EXPECT_EQ(cycles, 200);
    EXPECT_THAT(events, IsEmpty());
}

class Reporter final : public TimedStep {
public:
    // Copies share the reference and report into the same list, which must outlive them.
    Reporter(float seconds, std::vector<std::string>& events) : TimedStep(seconds), events_(events) {}
    [[nodiscard]] std::unique_ptr<TimedStep> copy() const override { return std::make_unique<Reporter>(*this); }
    void start(Node&) override { events_.emplace_back("start"); }
    void stop(Node&) override { events_.emplace_back("stop"); }

private:
    std::vector<std::string>& events_;
};

TEST_F(ActionTest, OwnStepsAreStartedAndStoppedOnceAlsoWhenEmptyOrCutShort) {
    // Both reporters are temporaries that end with this statement, so what runs later has to be a
    // copy. The second is cut short after a second and must report its stop once, though
    // stopActions is called twice.
    stage->run(sequence(perform(Reporter(0, events)), perform(*Reporter(5, events).reverse())));
    wait(1);
    stage->stopActions();
    stage->stopActions();
    EXPECT_THAT(events, ElementsAre("start", "stop", "start", "stop"));
}

TEST_F(ActionTest, EverySchedulingFiresUntilItsNameIsUnscheduled) {
    const auto tick = [this] { events.emplace_back("tick"); };
    stage->unschedule("nothing pending");
    stage->after(0.5f, tick, "twice");
    stage->after(0.5f, tick, "twice");
    // Within 10 seconds this would be due ten times, but unscheduling itself from its own call
    // ends it after the first.
    stage->schedule({.interval = 1, .name = "own end"}, [this] {
        events.emplace_back("once");
        stage->unschedule("own end");
    });
    frame(10);
    EXPECT_THAT(events, ElementsAre("tick", "tick", "once"));
}

}  // namespace
}  // namespace engine
