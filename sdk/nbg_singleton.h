#pragma once
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/engine.h"

namespace sdk {

// Makes a component reachable from anywhere: Instance finds an active one in the scene, or makes
// one on a new object (named T::kTypeName) that survives scene loads. T derives from
// NBGSingleton<T>. Main thread only.
template <class T>
class NBGSingleton : public engine::Component {
  public:
    // Null (with an error line) only when no engine is running.
    static T* Instance() {
        if (T* t = mInstance.get(); t && !t->gameObject().destroyed()) return t;
        if (!engine::Engine::HasCurrent()) {
            engine::Log::Error(T::kTypeName, ".Instance: no engine is running");
            return nullptr;
        }
        mInstance = engine::Ref<T>(engine::FindObjectOfType<T>());
        if (T* t = mInstance.get()) return t;
        // The engine has no hierarchy-hiding flag: the object is only kept out of scene loads.
        engine::GameObject* go = engine::CreateGameObject(T::kTypeName);
        T* t = go->AddComponent<T>();
        mInstance = engine::Ref<T>(t);
        engine::DontDestroyOnLoad(go);
        return t;
    }

    // Coming to life calls OnInstanceCreate; the component neither registers itself nor removes
    // duplicates.
    void Awake() override { OnInstanceCreate(); }

    // Forgets the instance (the world's teardown), so that no ref outlives its engine.
    static void ForgetInstance() { mInstance = {}; }

  protected:
    virtual void OnInstanceCreate() {}

  private:
    static inline engine::Ref<T> mInstance;
};

}  // namespace sdk
