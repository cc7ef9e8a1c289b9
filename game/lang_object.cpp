/*
 * Start switches on the object whose list position equals the language index and the others off;
 * with no localisation asset they keep their state, and an index past the list's end leaves none
 * on.
 */
#include "game/lang_object.h"

#include "engine/core/log.h"
#include "game/language_config.h"

namespace game {

void LangObject::Start() {
    LanguageConfig* cfg = LanguageConfig::Instance();
    if (!cfg) return;
    int index = cfg->LangIndex();
    for (size_t i = 0; i < mLangObjects.size(); ++i) {
        engine::GameObject* go = mLangObjects[i].get();
        if (!go) {
            engine::Log::Error("LangObject on ", name(), ": mLangObjects[", i, "] is gone");
            continue;
        }
        go->SetActive(static_cast<int>(i) == index);
    }
}

}  // namespace game
