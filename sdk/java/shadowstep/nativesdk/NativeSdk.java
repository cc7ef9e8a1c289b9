package shadowstep.nativesdk;

import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The desktop stand-in of the publisher's native SDK. It keeps the calls, arguments and answers
 * the game relies on: listeners are answered from the SDK's own thread, readiness checks, remote
 * parameters and the channel answer at once, and every fire-and-forget call is journalled. What it
 * answers is set in {@link Settings}; the save folder is the system property
 * {@code shadowstep.sdk.dir}.
 */
public final class NativeSdk {
    public static final int AD_NOT_READY = 58;
    public static final int AD_READY_CANNOT_SHOW = 59;

    private static NativeSdk instance;
    /** Due times (System.nanoTime) of the answers scheduled and not given yet. */
    private static final List<Long> DUE = new ArrayList<>();

    private final Path folder;
    private final Journal journal;
    private final ScheduledExecutorService worker;

    private volatile InitListener initListener;
    private volatile AdListener bannerListener;
    private volatile AdListener interstitialListener;
    private volatile AdListener videoListener;
    private volatile RewardAdListener rewardListener;
    private volatile CommonListener commonListener;
    private volatile UserSourceListener userSourceListener;
    private volatile UserSourceCampaignListener userSourceCampaignListener;
    private volatile FunctionSwitchListener functionSwitchListener;

    private NativeSdk() {
        String dir = System.getProperty("shadowstep.sdk.dir");
        if (dir == null || dir.isEmpty()) {
            String data = System.getenv("XDG_DATA_HOME");
            dir = (data == null || data.isEmpty() ? System.getProperty("user.home") + "/.local/share" : data)
                    + "/shadowstep";
        }
        folder = Paths.get(dir);
        journal = new Journal(folder);
        worker = Executors.newSingleThreadScheduledExecutor(r -> {
            Thread t = new Thread(r, "native-sdk");
            t.setDaemon(true);
            return t;
        });
    }

    /** The SDK object; made on first use and kept for the process. */
    public static synchronized NativeSdk getInstance() {
        if (instance == null) instance = new NativeSdk();
        return instance;
    }

    private Settings settings() {
        return Settings.load(folder);
    }

    /** Settings for a method that answers; {@code fail} lists methods that throw instead. */
    private Settings answering(String method) {
        Settings s = settings();
        for (String m : s.text("fail", "").split(",")) {
            if (m.trim().equals(method)) throw new IllegalStateException(method + " failed as scripted");
        }
        return s;
    }

    private void later(long delayMs, Runnable r) {
        final Long due = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMs);
        synchronized (DUE) {
            DUE.add(due);
        }
        worker.schedule(() -> {
            try {
                r.run();
            } catch (RuntimeException e) {
                System.err.println("[native-sdk] listener failed: " + e);
            } finally {
                synchronized (DUE) {
                    DUE.remove(due);
                }
            }
        }, delayMs, TimeUnit.MILLISECONDS);
    }

    /**
     * Answers scheduled to be given within {@code ms} milliseconds from now (or overdue) and not
     * given yet. A test harness waits on it so that its frames see each answer whatever the load.
     */
    public static int answersDueWithin(long ms) {
        long limit = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(ms);
        int n = 0;
        synchronized (DUE) {
            for (Long d : DUE) {
                if (d - limit <= 0) n++;
            }
        }
        return n;
    }

    // Initialisation and life cycle.

    /** Answers once, success or failure, from the SDK's thread. */
    public void init(InitListener listener) {
        journal.append("init", listener);
        initListener = listener;
        Settings s = answering("init");
        boolean success = !s.text("init", "success").equals("fail");
        later(s.millis("init.delay.ms", 0), () -> {
            if (listener == null) return;
            if (success) {
                listener.onInitSuccess();
            } else {
                listener.onInitFail();
            }
        });
    }

    /** The platform's focus change: the life-cycle listener hears pause or resume. */
    public void applicationFocus(boolean hasFocus) {
        journal.append("applicationFocus", hasFocus);
        InitListener l = initListener;
        later(0, () -> {
            if (l == null) return;
            // The answer is journalled as it leaves, so the life cycle can be read beside the calls.
            if (hasFocus) {
                journal.append("onResume");
                l.onResume();
            } else {
                journal.append("onPause");
                l.onPause();
            }
        });
    }

    public void setBridgeSDKVersion(String label, String version) {
        journal.append("setBridgeSDKVersion", label, version);
    }

    public void setLogEnable(boolean enable) {
        journal.append("setLogEnable", enable);
    }

    public void setShowSDKToast(boolean useToast) {
        journal.append("setShowSDKToast", useToast);
    }

    // Listener registrations.

    public void setBannerAdCallback(AdListener l) {
        journal.append("setBannerAdCallback", l);
        bannerListener = l;
    }

    public void setInterstitialAdCallback(AdListener l) {
        journal.append("setInterstitialAdCallback", l);
        interstitialListener = l;
    }

    public void setVideoAdCallback(AdListener l) {
        journal.append("setVideoAdCallback", l);
        videoListener = l;
    }

    public void setRewardAdCallback(RewardAdListener l) {
        journal.append("setRewardAdCallback", l);
        rewardListener = l;
    }

    public void setSDKCommonCallback(CommonListener l) {
        journal.append("setSDKCommonCallback", l);
        commonListener = l;
    }

    public void setUserSourceCallback(UserSourceListener l) {
        journal.append("setUserSourceCallback", l);
        userSourceListener = l;
    }

    public void setUserSourceCallback(UserSourceCampaignListener l) {
        journal.append("setUserSourceCallback", l);
        userSourceCampaignListener = l;
    }

    public void setFunctionSwitchCallback(String keys, FunctionSwitchListener l) {
        journal.append("setFunctionSwitchCallback", keys, l);
        functionSwitchListener = l;
    }

    // Rewarded adverts.

    public boolean isRewardAdReady() {
        return answering("isRewardAdReady").flag("reward.ready", true);
    }


    public void showRewardAd(String position, int itemCount) {
        journal.append("showRewardAd", position, itemCount);
        answerReward();
    }

    public void showRewardAd(String position, int itemCount, Map<?, ?> extraEvent) {
        journal.append("showRewardAd", position, itemCount, extraEvent);
        answerReward();
    }

    private void answerReward() {
        Settings s = settings();
        RewardAdListener l = rewardListener;
        boolean ready = s.flag("reward.ready", true);
        String outcome = s.text("reward", "earned");
        later(s.millis("advert.delay.ms", 1000), () -> {
            if (l == null) return;
            if (!ready) {
                l.onShowFail(AD_NOT_READY, "rewarded advert not ready");
            } else if (outcome.equals("failing")) {
                l.onShowFail(AD_READY_CANNOT_SHOW, "rewarded advert cannot show");
            } else {
                boolean earned = !outcome.equals("closed");
                l.onShow();
                l.onReward(earned ? "reward earned" : "closed early", 0, earned);
                l.onClosed();
            }
        });
    }

    public void loadRewardAD() {
        journal.append("loadRewardAD");
    }

    // Interstitial and video adverts.

    public boolean isInterstitialAdReady() {
        return answering("isInterstitialAdReady").flag("interstitial.ready", true);
    }


    public void showInterstitialAd() {
        journal.append("showInterstitialAd");
        answerInterstitial(interstitialListener);
    }

    public void showInterstitialAd(String position, int type) {
        journal.append("showInterstitialAd", position, type);
        answerInterstitial(interstitialListener);
    }

    public boolean isVideoAdReady() {
        return answering("isVideoAdReady").flag("interstitial.ready", true);
    }


    public void showVideoAd(String position, int itemCount) {
        journal.append("showVideoAd", position, itemCount);
        answerInterstitial(videoListener);
    }

    private void answerInterstitial(AdListener l) {
        Settings s = settings();
        String outcome = s.flag("interstitial.ready", true) ? s.text("interstitial", "closed") : "not_ready";
        later(s.millis("advert.delay.ms", 1000), () -> {
            if (l == null) return;
            if (outcome.equals("not_ready")) {
                l.onShowFail(AD_NOT_READY, "interstitial not ready");
            } else if (outcome.equals("cannot_show")) {
                l.onShowFail(AD_READY_CANNOT_SHOW, "interstitial cannot show");
            } else {
                l.onShow();
                l.onClosed();
            }
        });
    }

    public void loadInterstitialAD() {
        journal.append("loadInterstitialAD");
    }

    public void loadVideoAD() {
        journal.append("loadVideoAD");
    }

    // Banner and native adverts.

    public boolean isBannerAdReady() {
        return answering("isBannerAdReady").flag("banner.ready", true);
    }


    public void showBannerAd(int align) {
        journal.append("showBannerAd", align);
        AdListener l = bannerListener;
        later(0, () -> {
            if (l != null) l.onShow();
        });
    }

    public void hideBannerAd() {
        journal.append("hideBannerAd");
    }

    public boolean isReadyNativeAd() {
        return answering("isReadyNativeAd").flag("native.ready", true);
    }


    public void showNativeAd(String position, float x, float y, float width, float height) {
        journal.append("showNativeAd", position, x, y, width, height);
    }

    public void removeNativeAd() {
        journal.append("removeNativeAd");
    }

    public boolean showPictureCross() {
        journal.append("showPictureCross");
        return false;
    }

    public void removePictureCross() {
        journal.append("removePictureCross");
    }

    public boolean showMoreGameIcon() {
        journal.append("showMoreGameIcon");
        return false;
    }

    public void removeMoreGameIcon() {
        journal.append("removeMoreGameIcon");
    }

    // Remote parameters and channel: answered at once.

    public String getConfigString(String key, String fallback) {
        String v = answering("getConfigString").param(key);
        return v == null ? fallback : v;
    }

    public int getConfigInt(String key, int fallback) {
        String v = answering("getConfigInt").param(key);
        if (v == null) return fallback;
        try {
            return Integer.parseInt(v.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public boolean getConfigBool(String key, boolean fallback) {
        String v = answering("getConfigBool").param(key);
        if (v == null) return fallback;
        return Boolean.parseBoolean(v.trim()) || v.trim().equals("1");
    }

    public String getChannel() {
        return answering("getChannel").text("channel", "GooglePlay");
    }


    // Analytics.

    public void levelStart(String level) {
        journal.append("levelStart", level);
    }

    public void levelEnd(String level, int result) {
        journal.append("levelEnd", level, result);
    }

    public void onEvent(String name) {
        journal.append("onEvent", name);
    }

    public void onEvent(String name, String key, String value) {
        journal.append("onEvent", name, key, value);
    }

    public void onEvent(String name, String key1, String value1, String key2, String value2) {
        journal.append("onEvent", name, key1, value1, key2, value2);
    }

    public void onEvent(String name, Map<?, ?> values) {
        journal.append("onEvent", name, values);
    }

    public void logTrackingEvent(int type) {
        journal.append("logTrackingEvent", type);
    }

    // Pages, messages, vibration and notifications.

    public void review() {
        journal.append("review");
    }

    public void openMoreGame() {
        journal.append("openMoreGame");
    }

    public void openPolicyPop() {
        journal.append("openPolicyPop");
    }

    public void openPrivacyURL() {
        journal.append("openPrivacyURL");
    }

    public void openUserTermURL() {
        journal.append("openUserTermURL");
    }

    public void openUrlBrowser(String url) {
        journal.append("openUrlBrowser", url);
    }

    public void openWebUrl(String url) {
        journal.append("openWebUrl", url);
    }

    public void toast(String text) {
        journal.append("toast", text);
    }

    public void shareTxt(String text) {
        journal.append("shareTxt", text);
    }

    public void shake(long millis) {
        journal.append("shake", millis);
    }

    public void cancelShake() {
        journal.append("cancelShake");
    }

    public void pushMsg() {
        journal.append("pushMsg");
    }

    public void registNotification(String id, String body, String fireDate, int badge, String title, String subTitle) {
        journal.append("registNotification", id, body, fireDate, badge, title, subTitle);
    }

    public void removeNotification(String id) {
        journal.append("removeNotification", id);
    }

    public void removeAllNotifications() {
        journal.append("removeAllNotifications");
    }
}
