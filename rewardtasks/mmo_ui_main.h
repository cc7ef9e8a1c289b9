#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

class MMOTaskCell;

// The module's main screen: the player's name and sex and one cell per task record. Redeeming a
// finished task moves its record along its chain.
class MMOUIMain : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUIMain";

    std::function<void()> DelWatchAd;
    engine::Ref<engine::Text> mTxtUsername;
    engine::Ref<engine::GameObject> mGobMale;
    engine::Ref<engine::GameObject> mGobFemale;
    engine::Ref<MMOTaskCell> mTplTaskCell;
    engine::Ref<engine::Transform> mCtnTaskCell;
    engine::Ref<engine::Button> mBtnEdit;
    engine::Ref<engine::Button> mBtnHelp;
    engine::Ref<engine::Button> mBtnClose;

    void OnInit() override;
    void OnOpen() override;

    void UpdateUserInfo();
    void SetSex(int pSex);
    void RefreshTaskList();
    // Switches off every cell from the size of the record list on.
    void HideUnused();
    // A new cell in the container, or none (logged) without a cell template or container.
    MMOTaskCell* GetNewCell();
    void WatchAd();
    void Redeem(int pIndex);
    void OnClickEdit();
    void OnClickHelp();
    void Exit();

    // The cells made so far; cell i shows record i.
    std::vector<MMOTaskCell*> Cells() const;

  private:
    std::vector<engine::Ref<MMOTaskCell>> mCells;
};

}  // namespace rewardtasks
