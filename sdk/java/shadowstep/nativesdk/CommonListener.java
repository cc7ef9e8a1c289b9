package shadowstep.nativesdk;

/** Results of the SDK's own services, by code. */
public interface CommonListener {
    void onCall(int code, String msg);
}
