package shadowstep.nativesdk;

import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/**
 * What the stand-in answers, read from {@code sdk-standin.properties} in the save folder at each
 * use, so that a running game (or a test) can change it. A missing file or key keeps the default.
 *
 * <pre>
 * init               success | fail           (success)
 * init.delay.ms      delay of the init answer (0)
 * advert.delay.ms    delay of advert answers  (1000)
 * reward.ready       true | false             (true)
 * reward             earned | closed | failing (earned)
 * interstitial.ready true | false             (true)
 * interstitial       closed | not_ready | cannot_show (closed)
 * native.ready, banner.ready                  (true)
 * channel            channel text             (GooglePlay)
 * param.KEY          remote parameter KEY     (none: the caller's default)
 * </pre>
 */
final class Settings {
    static final String FILE = "sdk-standin.properties";

    private final Properties values = new Properties();

    private Settings() {}

    static Settings load(Path folder) {
        Settings s = new Settings();
        Path file = folder.resolve(FILE);
        if (Files.isRegularFile(file)) {
            try (Reader r = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
                s.values.load(r);
            } catch (IOException | IllegalArgumentException e) {
                System.err.println("[native-sdk] cannot read " + file + ": " + e);
            }
        }
        return s;
    }

    String text(String key, String fallback) {
        String v = values.getProperty(key);
        return v == null ? fallback : v.trim();
    }

    boolean flag(String key, boolean fallback) {
        String v = values.getProperty(key);
        return v == null ? fallback : Boolean.parseBoolean(v.trim()) || v.trim().equals("1");
    }

    long millis(String key, long fallback) {
        try {
            return Math.max(0, Long.parseLong(text(key, Long.toString(fallback))));
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    String param(String key) {
        return values.getProperty("param." + key);
    }
}
