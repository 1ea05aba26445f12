/*
 * Runs posted tasks on threads that start only as work arrives, all sharing one mutex-guarded
 * queue. post queues a task and adds a thread while fewer than size_ exist. Workers take tasks in
 * posting order. The destructor sets stopping_, so the workers drain the queue before the joins
 * return.
 */
#include "core/worker_pool.h"

namespace quorvane {

// A request for zero threads still gets one, so posted tasks always run.
WorkerPool::WorkerPool(std::size_t threads) : size_(threads == 0 ? 1 : threads) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (threads_.size() < size_) {
      threads_.emplace_back([this] { work(); });
    }
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // The queue can be empty here only once stopping_ is set, so a worker exits only after the
      // queue has drained.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // The task runs outside the lock so that other workers and post are not held up.
    task();
  }
}

}  // namespace quorvane
