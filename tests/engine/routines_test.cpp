/*
 * Pins down when routines and delayed calls run, and what ends them. Tests start work on a Host,
 * advance the game by frames of 1/60 s, and compare the notes left in the journal. Reading with
 * take() also empties the journal, so each check sees only what happened since the one before.
 * Waits count game time, so time_scale stretches or holds them.
 */
#include "tests/engine/scene_fixture.h"

namespace {

// Notes each step, waiting `pause` seconds between them.
Routine steps(Journal& journal, int count, double pause) {
  // The journal is held by reference across the waits, so it must outlive the routine.
  for (int step = 1; step <= count; ++step) {
    journal.note("step" + std::to_string(step));
    // No wait follows the last step, so the routine finishes in the same frame as its last note.
    if (step < count) co_await wait(pause);
  }
}

// Hides its own host in the step numbered `hiding_step`, and notes where it got to.
Routine hides_its_host(Journal& journal, Object& host, int hiding_step) {
  // Hiding does not cut the running step short: the "after" note is still made, and the routine
  // ends at the wait below it. That wait also follows step 3, so hiding there has a wait to end at
  // too.
  for (int step = 1; step <= 3; ++step) {
    journal.note("step" + std::to_string(step));
    if (step == hiding_step) host.hide();
    journal.note("after" + std::to_string(step));
    co_await wait(0.25);
  }
}

// The host is hidden in the inner routine's second step, while this one is suspended on it, so
// "outer-end" is reached only if the outer routine wrongly outlives its host.
Routine nested(Journal& journal, Object& host) {
  journal.note("outer");
  Routine inner = hides_its_host(journal, host, 2);
  co_await inner;
  journal.note("outer-end");
}

}  // namespace

TEST_F(SceneTest, ARoutineRunsItsFirstStepAtOnceAndTheRestOnGameTime) {
  Host& host = load_host();
  journal.note("before");
  // start() runs the routine up to its first wait before it returns, which puts "step1" between
  // "before" and "returned".
  const TaskId task = host.start(steps(journal, 3, 1));
  journal.note("returned");
  EXPECT_NE(task, TaskId{});
  EXPECT_EQ(journal.take(), "before step1 returned");
  // Sixty frames of a sixtieth are one second, whatever the rounding.
  run_frames(59);
  EXPECT_EQ(journal.take(), "");
  run_frames(1);
  EXPECT_EQ(journal.take(), "step2");
  // The second pause counts from the frame of step2, so it takes 60 more frames.
  run_frames(60);
  EXPECT_EQ(journal.take(), "step3");
}

TEST_F(SceneTest, AWaitOfNothingResumesInTheNextFrame) {
  Host& host = load_host();
  (void)host.start(steps(journal, 3, 0));
  // Even a wait of 0 suspends, so the three steps take the start and two frames rather than
  // running in one go.
  EXPECT_EQ(journal.take(), "step1");
  run_frames(1);
  EXPECT_EQ(journal.take(), "step2");
  run_frames(1);
  EXPECT_EQ(journal.take(), "step3");
}

TEST_F(SceneTest, ARoutineThatHidesItsOwnHostRunsToItsNextWaitAndThenEnds) {
  const struct {
    int hiding_step;
    const char* journal;
  } cases[] = {
      {1, "step1 after1"},
      {2, "step1 after1 step2 after2"},
      {3, "step1 after1 step2 after2 step3 after3"},
  };
  for (const auto& [hiding_step, expected] : cases) {
    Host& host = load_host();
    (void)host.start(hides_its_host(journal, host.object(), hiding_step));
    run_frames(120);
    // Showing the host again must not revive the routine; the 120 frames after it would bring out
    // any step still pending.
    host.object().show();
    run_frames(120);
    EXPECT_EQ(journal.take(), expected) << "hidden in step " << hiding_step;
  }
}

TEST_F(SceneTest, ARoutineAwaitedInsideAnotherEndsWithTheHostToo) {
  Host& host = load_host();
  (void)host.start(nested(journal, host.object()));
  run_frames(120);
  EXPECT_EQ(journal.take(), "outer step1 after1 step2 after2");
}

TEST_F(SceneTest, ARoutineEndsWhenItsHostOrAnAncestorIsHiddenOrDestroyed) {
  // The second step is due after 0.5 s, or 30 frames, so a routine that survived its ending would
  // show well within the 120 frames run.
  for (const char* ending : {"hide", "hide parent", "destroy", "destroy parent", "stop"}) {
    Host* host = nullptr;
    load([&](Scene& scene) { host = &scene.add("child", &scene.add("parent")).add<Host>(); });
    const TaskId task = host->start(steps(journal, 3, 0.5));
    // Fetched while the child still exists, as some endings destroy it.
    Object& parent = *host->object().parent();
    // As a std::string, the comparisons below go by text and not by pointer.
    const std::string how = ending;
    if (how == "hide") host->object().hide();
    if (how == "hide parent") parent.hide();
    if (how == "destroy") host->object().destroy();
    if (how == "destroy parent") parent.destroy();
    if (how == "stop") host->stop(task);
    run_frames(120);
    EXPECT_EQ(journal.take(), "step1") << ending;
  }
}

TEST_F(SceneTest, StartingARoutineOnAHiddenObjectDoesNothing) {
  for (const bool hide_parent : {false, true}) {
    Host* host = nullptr;
    load([&](Scene& scene) {
      Object& parent = scene.add("parent");
      host = &scene.add("child", &parent).add<Host>();
      (hide_parent ? parent : host->object()).hide();
    });
    // An empty TaskId means that nothing was started. Not even "step1" is noted, so calling
    // steps() by itself does not run its body; start() does.
    EXPECT_EQ(host->start(steps(journal, 2, 0.5)), TaskId{});
    // Showing it later does not bring the routine back.
    host->object().show();
    host->object().parent()->show();
    run_frames(120);
    EXPECT_EQ(journal.take(), "") << (hide_parent ? "under a hidden parent" : "hidden itself");
  }
}

TEST_F(SceneTest, ADelayedCallSurvivesHidingButNotDestruction) {
  for (const bool destroy : {false, true}) {
    Host& host = load_host();
    (void)host.call_later(0.5, [this] { journal.note("called"); });
    host.object().hide();
    if (destroy) host.object().destroy();
    // The call is due in frame 30, so after 29 it must not have been made in either case.
    run_frames(29);
    EXPECT_EQ(journal.take(), "");
    run_frames(60);
    EXPECT_EQ(journal.take(), destroy ? "" : "called") << (destroy ? "destroyed" : "hidden");
  }
}

TEST_F(SceneTest, ACancelledOrStoppedCallIsNotMade) {
  Host& host = load_host();
  const TaskId stopped = host.call_later(0.5, [this] { journal.note("stopped"); });
  (void)host.call_later(0.5, [this] { journal.note("cancelled"); });
  // stop() takes the id of a delayed call as well as that of a routine.
  host.stop(stopped);
  // Drops the calls pending at this moment; one made afterwards is kept.
  host.cancel_calls();
  (void)host.call_later(0.5, [this] { journal.note("kept"); });
  run_frames(60);
  EXPECT_EQ(journal.take(), "kept");
}

TEST_F(SceneTest, TimeScaleZeroHoldsRoutinesAndDelayedCalls) {
  Host& host = load_host();
  (void)host.start(steps(journal, 2, 0.5));
  (void)host.call_later(0.5, [this] { journal.note("called"); });
  EXPECT_EQ(journal.take(), "step1");
  // Half of the 30 frames that 0.5 s needs. The 300 held frames count for nothing, so 14 more are
  // too few and the 15th brings both due.
  run_frames(15);
  scene().time_scale = 0;
  const double frozen = scene().time();
  run_frames(300);
  EXPECT_EQ(journal.take(), "");
  EXPECT_EQ(scene().time(), frozen);
  EXPECT_EQ(scene().frame_time(), 0);
  EXPECT_EQ(host.frame_time(), 0);
  scene().time_scale = 1;
  run_frames(14);
  EXPECT_EQ(journal.take(), "");
  run_frames(1);
  EXPECT_EQ(journal.take(), "step2 called");
}

TEST_F(SceneTest, HalfTimeScaleWaitsTwiceAsLong) {
  Host& host = load_host();
  scene().time_scale = 0.5f;
  (void)host.start(steps(journal, 2, 1));
  journal.take();
  // Each frame gives 1/120 s of game time, so the wait of 1 s ends in frame 120.
  run_frames(119);
  EXPECT_EQ(journal.take(), "");
  run_frames(1);
  EXPECT_EQ(journal.take(), "step2");
}

TEST_F(SceneTest, RoutinesAndCallsRunInTheOrderTheyWereStarted) {
  Host& host = load_host();
  (void)host.call_later(0.5, [this] { journal.note("call1"); });
  (void)host.start(steps(journal, 2, 0.5));
  (void)host.call_later(0.5, [this] { journal.note("call2"); });
  // Discards "step1", noted by start() itself.
  journal.take();
  run_frames(30);
  // All three fall due in the same frame. The routine resumes between the two calls, so neither
  // kind goes first as a group.
  EXPECT_EQ(journal.take(), "call1 step2 call2");
}
