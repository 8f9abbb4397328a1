#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

// A script that takes time. Building one runs nothing; Component::start runs its first step at once.
//
//   co_await wait(1.5);      game seconds
//   co_await next_frame();
//   co_await other_routine();  runs it to its end as a piece of this one
//
// Take arguments by value, and give every awaited operand that holds a string a name first: g++ 12 miscompiles such
// temporaries, as it does `co_await` in a condition or on a `?:`.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type* outermost = this;
    Handle innermost;
    Handle caller;
    double wait = 0;

    struct Return {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(innermost = Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
  };

  // A routine with nothing to do.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return !handle_ || handle_.done(); }
  // Runs up to the next wait and returns its length in seconds.
  double step();

  bool await_ready() const { return done(); }
  std::coroutine_handle<> await_suspend(Handle caller) const;
  void await_resume() const {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct [[nodiscard]] Wait {
  double seconds;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const { routine.promise().outermost->wait = seconds; }
  void await_resume() const {}
};

inline Wait wait(double seconds) { return {seconds}; }
inline Wait next_frame() { return {0}; }

// Names a started routine or a delayed call, so that it can be stopped. The default names none.
enum class TaskId : std::uint64_t {};
