/*
 * Lets routines await one another: the outermost promise tracks the innermost routine, so a step
 * resumes that one directly.
 */
#include "common/routine.h"

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Handle self) const noexcept {
  promise_type& promise = self.promise();
  if (!promise.caller) return std::noop_coroutine();
  // A finished routine hands control straight to its caller, which becomes the innermost again.
  return promise.outermost->innermost = promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.outermost = caller.promise().outermost;
  return promise.outermost->innermost = handle_;
}

double Routine::step() {
  if (done()) return 0;
  promise_type& promise = handle_.promise();
  promise.innermost.resume();
  return promise.wait;
}
