/*
 * Routes a native call to an event hook by argument count first, then by name. Whatever fits no
 * hook, including a known name with the wrong arguments, goes to InvokeOther, whose answer is
 * returned unchanged.
 */
#include "sdk/android_ad_listener_proxy.h"

namespace sdk {

engine::Result<engine::JavaValue> AndroidAdListenerProxy::Invoke(std::string_view m,
                                                                 const engine::JavaArgs& a) {
    if (a.empty()) {
        if (m == "onLoaded")
            onLoaded();
        else if (m == "onShow")
            onShow();
        else if (m == "onClicked")
            onClicked();
        else if (m == "onClosed")
            onClosed();
        else if (m == "onSkip")
            onSkip();
        else
            return InvokeOther(m, a);
        return Done();
    }
    // Only the code's kind is checked; the second argument is read as text whatever its kind.
    if (a.size() == 2 && a[0].kind() == engine::JavaValue::Kind::Int) {
        if (m == "onLoadFail")
            onLoadFail(a[0].AsInt(), a[1].AsText());
        else if (m == "onShowFail")
            onShowFail(a[0].AsInt(), a[1].AsText());
        else
            return InvokeOther(m, a);
        return Done();
    }
    return InvokeOther(m, a);
}

}  // namespace sdk
