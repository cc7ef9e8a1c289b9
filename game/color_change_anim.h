#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/gameplay_names.h"

namespace engine {
class Material;
}

namespace game {

// Fades one float of one body material between 0 and 1: the camouflage amount of the player or a
// hostage. The amount is also the alpha of the material's camouflage colour, which is what is drawn.
class ColorChangeAnim : public engine::Component {
  public:
    int MatIndex = 0;
    std::string BarParam = names::kCamoAmountProp;
    float Speed = 2.0f;
    bool mActive = false;
    bool mUp = false;

    void Update() override;
    void Change(bool up);
    void Stop();
    // The camouflage colour of the faded material (its amount is kept).
    void SetCamoColor(const engine::Color& c);
    float value();

  private:
    engine::Material* mat();
    void write(engine::Material& m, float v);
};

}  // namespace game
