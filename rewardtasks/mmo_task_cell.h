#pragma once
#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_data_task.h"
#include "rewardtasks/mmo_task_record.h"

namespace rewardtasks {

// One cell of the main screen's task list: the normal layout (icon, description, progress bar and
// the redeem or watch-advert button) or the closing layout of a chain's last row.
class MMOTaskCell : public engine::Component {
  public:
    static constexpr const char* kClassName = "MMOTaskCell";
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseHalfPeriod = 0.3f;

    std::function<void(int)> DelRedeem;
    std::function<void()> DelWatchAd;
    engine::Ref<engine::Text> mTxtReward;
    engine::Ref<engine::Text> mTxtTaskDesc;
    engine::Ref<engine::Image> mImgTaskIcon;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtTaskFinal;
    engine::Ref<engine::GameObject> mGobNormal;
    engine::Ref<engine::GameObject> mGobFinal;
    engine::Ref<engine::Button> mBtnWatchAd;
    engine::Ref<engine::Button> mBtnRedeem;

    void Awake() override;
    void OnClickRedeem();
    void OnClickWatchAd();
    // Shows record pRecord as cell pIndex. A record whose task row is missing is logged and shows
    // neither layout.
    void ConfigTask(int pIndex, const MMOTaskRecord& pRecord);

    // The shown row's type is WatchAds, DailyAds or RiseRank.
    bool mIsAdTask() const;
    int Index() const { return mIndex; }
    const std::optional<MMODataTask>& Data() const { return mData; }

  private:
    int mIndex = 0;
    std::optional<MMODataTask> mData;
};

}  // namespace rewardtasks
