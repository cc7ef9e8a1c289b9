package shadowstep.nativesdk;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/**
 * The call journal: one JSON line per fire-and-forget call, appended to {@code sdk-events.jsonl}
 * in the save folder: {"method":..., "args":[...], "time": epoch milliseconds}.
 */
final class Journal {
    static final String FILE = "sdk-events.jsonl";

    private final Path file;
    private OutputStream out;

    Journal(Path folder) {
        this.file = folder.resolve(FILE);
    }

    synchronized void append(String method, Object... args) {
        StringBuilder line = new StringBuilder(96);
        line.append("{\"method\":");
        JsonObject.quote(line, method);
        line.append(",\"args\":[");
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            value(line, args[i]);
        }
        line.append("],\"time\":").append(System.currentTimeMillis()).append("}\n");
        try {
            // The file may have been removed or truncated meanwhile: appends follow it.
            if (out == null || !Files.exists(file)) {
                if (out != null) out.close();
                Files.createDirectories(file.getParent());
                out = new FileOutputStream(file.toFile(), true);
            }
            out.write(line.toString().getBytes(StandardCharsets.UTF_8));
            out.flush();
        } catch (IOException e) {
            System.err.println("[native-sdk] cannot write " + file + ": " + e);
            out = null;
        }
    }

    private static void value(StringBuilder b, Object v) {
        if (v == null) {
            b.append("null");
        } else if (v instanceof String) {
            JsonObject.quote(b, (String) v);
        } else if (v instanceof Number || v instanceof Boolean) {
            b.append(v);
        } else if (v instanceof Map) {
            b.append('{');
            boolean first = true;
            for (Map.Entry<?, ?> e : ((Map<?, ?>) v).entrySet()) {
                if (!first) b.append(',');
                first = false;
                JsonObject.quote(b, String.valueOf(e.getKey()));
                b.append(':');
                value(b, e.getValue());
            }
            b.append('}');
        } else if (Proxy.isProxyClass(v.getClass()) && v.getClass().getInterfaces().length > 0) {
            JsonObject.quote(b, v.getClass().getInterfaces()[0].getSimpleName());
        } else {
            JsonObject.quote(b, v.getClass().getSimpleName());
        }
    }
}
