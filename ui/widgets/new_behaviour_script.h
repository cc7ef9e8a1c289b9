#pragma once
#include <any>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "ui/widgets/vertical_grid_list_with_desc.h"

namespace ui {

// Demo of the description grid: twelve items whose clicks open the description under their row.
class NewBehaviourScript : public engine::Component {
  public:
    static constexpr int kItemCount = 12;

    engine::Ref<VerticalGridListWithDesc> List;
    engine::Ref<engine::Transform> Item;
    engine::Ref<engine::Transform> Desc;

    void Start() override;
    void onAddChild(engine::Transform* trans, const std::any& param);
    void onChildClicked(engine::Transform* trans, const std::any& param);
};

}  // namespace ui
