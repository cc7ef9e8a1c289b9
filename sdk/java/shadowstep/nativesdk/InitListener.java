package shadowstep.nativesdk;

/** Initialisation answer and application life cycle. */
public interface InitListener {
    void onInitSuccess();

    void onInitFail();

    void onPause();

    void onResume();

    void pauseGame();

    void resumeGame();
}
