/*
 * Runs a function on a new pthread sized by StackSize and joins it, falling back to the calling
 * thread when setup fails.
 */
#include "engine/core/full_stack_thread.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Job {
    const std::function<int()>* body;
    int result = 0;
};

void* RunJob(void* arg) {
    auto* job = static_cast<Job*>(arg);
    job->result = (*job->body)();
    return nullptr;
}

}  // namespace

size_t FullStackThread::StackSize() {
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMaxStack;
    // A 4 MiB limit gives 8 MiB, 64 MiB stays as it is, and 1 GiB gives 512 MiB.
    return std::clamp(static_cast<size_t>(limit.rlim_cur), kMinStack, kMaxStack);
}

int FullStackThread::Run(const std::function<int()>& body) {
    // Lives on this stack, so the join below must come before the return.
    Job job{&body};
    pthread_attr_t attr;
    if (int e = pthread_attr_init(&attr); e != 0) {
        Log::Error("no thread with a full stack (", std::strerror(e), "); running on this one");
        return body();
    }
    pthread_t thread;
    int e = pthread_attr_setstacksize(&attr, StackSize());
    if (e == 0) e = pthread_create(&thread, &attr, &RunJob, &job);
    pthread_attr_destroy(&attr);
    // No thread was started here, so the body still runs only once.
    if (e != 0) {
        Log::Error("no thread with a ", StackSize() >> 20, " MiB stack (", std::strerror(e),
                   "); running on this one");
        return body();
    }
    pthread_join(thread, nullptr);
    return job.result;
}

}  // namespace engine
