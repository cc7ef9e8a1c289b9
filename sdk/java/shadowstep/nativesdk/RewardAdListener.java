package shadowstep.nativesdk;

/** Rewarded advert events. */
public interface RewardAdListener {
    void onLoaded();

    void onLoadFail(int code, String msg);

    void onShow();

    void onShowFail(int code, String msg);

    void onClicked();

    void onClosed();

    void onSkip();

    void onReward(String msg, int code, boolean isReward);
}
