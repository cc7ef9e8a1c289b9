/*
 * Captures the world rotation in Start and writes it back in each Update.
 */
#include "ui/widgets/rotate_lock.h"

#include "engine/scene/transform.h"

namespace ui {

void RotateLock::Start() {
    rotation_ = transform().rotation();
}

void RotateLock::Update() {
    transform().SetRotation(rotation_);
}

}  // namespace ui
