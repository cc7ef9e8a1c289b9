package shadowstep.bridge;

import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * Builds what the JDK builds lazily on a library's first calls: the first lambda (which spins up
 * java.lang.invoke), a scheduled executor and its thread, and the file-system provider. An
 * interpreted JVM takes tens of milliseconds over those, which a first call from the main thread
 * would otherwise wait for. Leaves nothing running.
 */
public final class JdkWarmUp {
    private JdkWarmUp() {}

    public static void run() throws InterruptedException, ExecutionException {
        Runnable task = () -> {};
        ScheduledExecutorService worker = Executors.newSingleThreadScheduledExecutor(r -> {
            Thread t = new Thread(r, "jdk-warm-up");
            t.setDaemon(true);
            return t;
        });
        try {
            worker.schedule(task, 0, TimeUnit.MILLISECONDS).get();
        } finally {
            worker.shutdownNow();
        }
        Path here = Paths.get(".");
        Files.exists(here);
        StringBuilder text = new StringBuilder();
        text.append(1).append(',').append(2.5f).append(System.currentTimeMillis());
    }
}
