package shadowstep.nativesdk;

/** Banner and interstitial advert events. */
public interface AdListener {
    void onLoaded();

    void onLoadFail(int code, String msg);

    void onShow();

    void onShowFail(int code, String msg);

    void onClicked();

    void onClosed();

    void onSkip();
}
