#include "tests/engine/scene_fixture.h"

namespace {

// Notes its own calls of the frame, as a physics or an animation module would have them.
class JournalSystem : public System {
 public:
  explicit JournalSystem(Scene&) {}
  void on_input() override { journal->note("system.input"); }
  void on_motion() override { journal->note("system.motion"); }

  Journal* journal = nullptr;
};

// Starts a routine and a delayed call in its first frame, to show where they run.
class Starter : public Component {
 public:
  explicit Starter(Journal& journal) : journal_(journal) {}

 protected:
  void on_first_frame() override {
    (void)start(routine(journal_));
    (void)call_later(0, [this] { journal_.note("call"); });
  }

 private:
  static Routine routine(Journal& journal) {
    co_await next_frame();
    journal.note("routine");
  }

  Journal& journal_;
};

// Shows another object in its first per-frame call.
class Shower : public Component {
 public:
  explicit Shower(Object& shown) : shown_(shown) {}

 protected:
  void on_frame() override { shown_.show(); }

 private:
  Object& shown_;
};

}  // namespace

TEST_F(SceneTest, AFrameRunsEachCallForEveryComponentInTheOrderTheyWereMade) {
  load([&](Scene& scene) {
    scene.system<JournalSystem>().journal = &journal;
    // The second object's component is made first, so it goes first although its object comes later.
    Object& first = scene.add("first");
    Object& second = scene.add("second");
    second.add<Recorder>(journal, "b");
    first.add<Recorder>(journal, "a");
    second.add<Starter>(journal);
  });
  EXPECT_EQ(journal.take(), "b.create b.enable a.create a.enable");
  run_frames(1);
  EXPECT_EQ(journal.take(),
            "system.input b.first a.first b.frame a.frame b.motion a.motion system.motion "
            "b.animate a.animate b.after a.after");
  run_frames(1);
  EXPECT_EQ(journal.take(),
            "system.input b.frame a.frame routine call b.motion a.motion system.motion "
            "b.animate a.animate b.after a.after");
}

TEST_F(SceneTest, AnObjectThatStartsHiddenIsCreatedWhenItIsFirstShown) {
  Object* hidden = nullptr;
  load([&](Scene& scene) {
    hidden = &scene.add("hidden");
    hidden->hide();
    hidden->add<Recorder>(journal, "h");
    scene.add("child", hidden).add<Recorder>(journal, "c");
  });
  run_frames(3);
  EXPECT_EQ(journal.take(), "");

  hidden->show();
  EXPECT_EQ(journal.take(), "h.create h.enable c.create c.enable");
  run_frames(1);
  EXPECT_EQ(journal.take(), "h.first c.first h.frame c.frame h.motion c.motion h.animate c.animate h.after c.after");

  // Creation and the first frame come once; enabling comes with every showing.
  hidden->hide();
  hidden->show();
  EXPECT_EQ(journal.take(), "h.disable c.disable h.enable c.enable");
  run_frames(1);
  EXPECT_EQ(journal.take(), "h.frame c.frame h.motion c.motion h.animate c.animate h.after c.after");
}

TEST_F(SceneTest, AComponentShownDuringAFrameJoinsItsRemainingCalls) {
  Object* late = nullptr;
  load([&](Scene& scene) {
    late = &scene.add("late");
    late->hide();
    late->add<Recorder>(journal, "late");
    scene.add("shower").add<Shower>(*late);
  });
  run_frames(1);
  EXPECT_EQ(journal.take(), "late.create late.enable late.first late.motion late.animate late.after");
  run_frames(1);
  EXPECT_EQ(journal.take(), "late.frame late.motion late.animate late.after");
}

TEST_F(SceneTest, ADisabledComponentGetsNoCalls) {
  Recorder* recorder = nullptr;
  load([&](Scene& scene) { recorder = &scene.add("object").add<Recorder>(journal, "r"); });
  recorder->set_enabled(false);
  EXPECT_EQ(journal.take(), "r.create r.enable r.disable");
  EXPECT_FALSE(recorder->live());
  run_frames(2);
  EXPECT_EQ(journal.take(), "");
  recorder->set_enabled(true);
  run_frames(1);
  EXPECT_EQ(journal.take(), "r.enable r.first r.frame r.motion r.animate r.after");
}
