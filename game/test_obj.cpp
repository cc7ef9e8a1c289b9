#include "game/test_obj.h"

namespace game {

engine::Ref<TestObj> TestObj::Instance;

}  // namespace game
