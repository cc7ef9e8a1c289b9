/*
 * Runs coroutines on one list, resuming each when the wait it recorded is over. An awaiter stores
 * the kind of wait in the promise; RunFrame and RunEndOfFrame pick the routines that are due and
 * pass them to Resume. The runner owns the handles from Start on and destroys them when a routine
 * finishes, is stopped or is cleared. Routines may start or stop others while running, so entries
 * are found again by id.
 */
#include "engine/time/coroutine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

// Rethrows to learn the type. Returning normally takes the routine to its final suspend point, so
// an exception ends that routine without reaching the caller of Resume.
void Coroutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine threw: ", e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = Coroutine::WaitKind::Seconds;
    h.promise().until = Time::timeAsDouble() + seconds;
}

void NextFrame::await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = Coroutine::WaitKind::NextFrame;
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = Coroutine::WaitKind::EndOfFrame;
}

CoroutineRunner::~CoroutineRunner() {
    Clear();
}

void CoroutineRunner::Clear() {
    // The list is emptied before any frame is destroyed, since destructors of a routine's locals
    // may call back into the runner.
    auto items = std::move(items_);
    items_.clear();
    for (auto& it : items)
        if (it.h) it.h.destroy();
}

uint64_t CoroutineRunner::Start(engine::Handle owner, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return 0;
    uint64_t id = nextId_++;
    items_.push_back({id, owner, h, Time::frameCount()});
    // The routine runs at once up to its first suspension. If it finishes there, the returned id
    // matches no entry and Stop ignores it.
    Resume(items_.size() - 1);
    return id;
}

void CoroutineRunner::Resume(size_t index) {
    // Copied out because resuming can grow or shrink items_, which invalidates references and
    // indices.
    Coroutine::Handle h = items_[index].h;
    uint64_t id = items_[index].id;
    h.promise().wait = Coroutine::WaitKind::None;
    h.resume();
    // The routine may have started or stopped others, so find it again by id.
    auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    if (it == items_.end()) return;
    if (h.done()) {
        h.destroy();
        items_.erase(it);
    } else {
        // Marks the frame of this run, so a NextFrame wait begun now is not due until the frame
        // count rises.
        it->startedFrame = Time::frameCount();
    }
}

void CoroutineRunner::Stop(uint64_t id) {
    auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
    if (it == items_.end()) return;
    Coroutine::Handle h = it->h;
    items_.erase(it);
    h.destroy();
}

void CoroutineRunner::StopAll(engine::Handle owner) {
    std::vector<Coroutine::Handle> dead;
    std::erase_if(items_, [&](const Item& i) {
        if (i.owner != owner) return false;
        dead.push_back(i.h);
        return true;
    });
    for (auto h : dead) h.destroy();
}

void CoroutineRunner::RunFrame(double now) {
    std::vector<uint64_t> due;
    int64_t frame = Time::frameCount();
    for (const auto& i : items_) {
        const auto& p = i.h.promise();
        // A wait of 0.5 begun at 10.0 has until 10.5 and is due once now reaches that, less
        // kDueEpsilon.
        if ((p.wait == Coroutine::WaitKind::Seconds && p.until <= now + Time::kDueEpsilon) ||
            (p.wait == Coroutine::WaitKind::NextFrame && i.startedFrame < frame))
            due.push_back(i.id);
    }
    // Ids are gathered first, so a routine started during this pass is not resumed by it, and one
    // stopped by an earlier routine is skipped.
    for (uint64_t id : due) {
        auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
        if (it != items_.end()) Resume(static_cast<size_t>(it - items_.begin()));
    }
}

void CoroutineRunner::RunEndOfFrame() {
    std::vector<uint64_t> due;
    for (const auto& i : items_)
        if (i.h.promise().wait == Coroutine::WaitKind::EndOfFrame) due.push_back(i.id);
    for (uint64_t id : due) {
        auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
        if (it != items_.end()) Resume(static_cast<size_t>(it - items_.begin()));
    }
}

}  // namespace engine
