#include "rewardtasks/reward_task_statics.h"

#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {

void ResetStatics() {
    MMOModule::ResetInstance();
    MMOUserData::Unload();
    MMOTableTask::Unload();
    MMOTableLevelDiamond::Unload();
}

}  // namespace rewardtasks
