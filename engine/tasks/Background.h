#pragma once
// Work that runs off the frame loop and whose outcome the frame loop observes:
//
//   Task<std::shared_ptr<const Checked>> checked = RunInBackground<std::shared_ptr<const Checked>>(
//       [bytes = std::move(bytes)] { return Check(bytes); });
//   auto result = co_await checked;         // on the frame loop, a frame after the work ended
//
// The work runs on the world's worker pool (WorkerPool.h), first in, first out. Its value, or what
// it raised, is handed to the frame loop whole and completes the task there; awaiters resume in the
// next frame's routine phase, as for any completion. The work may touch no engine object and
// nothing the frame loop changes meanwhile; each awaiter gets a copy of the value, so a large one
// travels behind a shared pointer. A world's end abandons the task (its awaiters are freed without
// resuming). Raises InvalidOperationError when no world runs.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WorkerPool.h"

namespace engine::tasks {

template <class T>
Task<T> RunInBackground(std::function<T()> work) {
  static_assert(!std::is_void_v<T>, "background work gives a value");
  struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
  };
  WorkerPool& pool = WorkerPool::Current();
  auto outcome = std::make_shared<Outcome>();
  TaskCompletionSource<T> source;
  Task<T> task = source.GetTask();
  pool.Queue(
      [outcome, work = std::move(work)] {
        try {
          outcome->value.emplace(work());
        } catch (...) {
          outcome->error = std::current_exception();
        }
      },
      [outcome, source] {
        if (outcome->error) {
          source.SetException(outcome->error);
        } else {
          source.SetResult(std::move(*outcome->value));
        }
      });
  return task;
}

}  // namespace engine::tasks
