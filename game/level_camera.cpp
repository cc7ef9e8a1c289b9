#include "game/level_camera.h"
