#pragma once

namespace rewardtasks {

// The fixed texts of the module's screens, in one place.
struct MMOUIText {
    static constexpr const char* NotFinishedTip = "Finish this task first!";
    // The new-task popup: head and title of a next task, and of a chain's closing row.
    static constexpr const char* NewTaskHead = "New task";
    static constexpr const char* NewTaskTitle = "Your next step is ready";
    static constexpr const char* FinalHead = "Congratulations!";
    static constexpr const char* FinalTitle = "Every step is done";
    // Progress of a task cell: a rank percentage, or progress and target.
    static constexpr const char* PercentFormat = "%.0f%%";
    static constexpr const char* ProgressFormat = "%d/%d";
    // The loading bar's percentage.
    static constexpr const char* LoadingFormat = "%.0f%%";
    // The one number placeholder a task description may hold.
    static constexpr const char* DescPlaceholder = "{0}";
    // The help screen's contact link: the contact text and the product name, each percent-encoded.
    static constexpr const char* ContactLinkFormat =
        "https://support.shadowstep.example/contact?topic=%s&game=%s";
    static constexpr const char* ContactText = "Reward tasks";
    static constexpr const char* ProductNameRemoved = " ";
};

}  // namespace rewardtasks
