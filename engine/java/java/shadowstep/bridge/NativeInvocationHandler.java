package shadowstep.bridge;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * Proxy handler whose calls are served by C++. The native side registers {@code invoke} and
 * {@code release} when it starts the JVM; {@code id} names the C++ handler. When the proxy is
 * collected, the cleaner tells the native side to drop that handler.
 */
public final class NativeInvocationHandler implements InvocationHandler {
    private static final Cleaner CLEANER = Cleaner.create();

    private final long id;
    private final String interfaceName;

    public NativeInvocationHandler(long id, String interfaceName) {
        this.id = id;
        this.interfaceName = interfaceName;
        CLEANER.register(this, new Release(id));
    }

    public String interfaceName() {
        return interfaceName;
    }

    @Override
    public native Object invoke(Object proxy, Method method, Object[] args) throws Throwable;

    private static native void release(long id);

    private static final class Release implements Runnable {
        private final long id;

        Release(long id) {
            this.id = id;
        }

        @Override
        public void run() {
            release(id);
        }
    }
}
