package shadowstep.nativesdk;

/** Where the user came from. */
public interface UserSourceListener {
    void onResult(boolean isOrganic, String userSource);
}
