#pragma once
// A list of timer tasks that callbacks may change while the service scans it. Tasks are held by
// pointer, so a task's address stays put; while a scan runs, a removed task is only marked (its
// slot stays, so indices do not shift and nothing is visited twice) and a cleared list keeps its
// tasks alive. Both are tidied when the last scan ends.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace BrimelFrame::Tool {

template <class Task>
class TimerTaskList {
 public:
  // Marks the list as being scanned for its lifetime.
  class Scan {
   public:
    explicit Scan(TimerTaskList& list) : list_(list) { ++list_.scans_; }
    ~Scan() {
      if (--list_.scans_ == 0) list_.Tidy();
    }
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;

   private:
    TimerTaskList& list_;
  };

  size_t size() const { return tasks_.size(); }
  // A slot; during a scan it may hold a removed task (inList false).
  Task& operator[](size_t index) const { return *tasks_[index]; }

  void Append(std::unique_ptr<Task> task) {
    task->inList = true;
    tasks_.push_back(std::move(task));
  }

  // Moves every task of other to the end of this list, in order.
  void AppendAll(TimerTaskList& other) {
    for (auto& task : other.tasks_) {
      if (task->inList) tasks_.push_back(std::move(task));
    }
    other.tasks_.clear();
  }

  // The first listed task with this id, or null.
  Task* Find(int32_t tid) const {
    for (const auto& task : tasks_) {
      if (task->inList && task->tid == tid) return task.get();
    }
    return nullptr;
  }

  // The task must be listed here.
  void Remove(Task& task) {
    task.inList = false;
    if (scans_ > 0) {
      holes_ = true;
      return;
    }
    std::erase_if(tasks_, [&task](const std::unique_ptr<Task>& t) { return t.get() == &task; });
  }

  void Clear() {
    for (auto& task : tasks_) task->inList = false;
    if (scans_ > 0) {
      for (auto& task : tasks_) dropped_.push_back(std::move(task));
    }
    tasks_.clear();
    holes_ = false;
  }

 private:
  void Tidy() {
    if (holes_) std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return !t->inList; });
    holes_ = false;
    dropped_.clear();
  }

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<Task>> dropped_;  // cleared while scanned; freed when the scan ends
  int32_t scans_ = 0;
  bool holes_ = false;
};

}  // namespace BrimelFrame::Tool
