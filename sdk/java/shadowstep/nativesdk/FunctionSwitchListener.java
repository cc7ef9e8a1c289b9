package shadowstep.nativesdk;

/** Remote on/off switches of named functions. */
public interface FunctionSwitchListener {
    void onFunctionSwitchResult(String functionKey, boolean functionSwitch);
}
