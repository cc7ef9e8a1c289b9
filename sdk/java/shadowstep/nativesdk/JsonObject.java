package shadowstep.nativesdk;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** A JSON object: parsed from its text, written back by {@link #toString()}. */
public final class JsonObject {
    private final Map<String, Object> values;

    public JsonObject() {
        values = new LinkedHashMap<>();
    }

    /** @throws IllegalArgumentException when {@code text} is not one JSON object */
    public JsonObject(String text) {
        Parser p = new Parser(text);
        Object v = p.value();
        p.skipSpace();
        if (!(v instanceof JsonObject) || p.pos != text.length()) {
            throw new IllegalArgumentException("not a JSON object: " + text);
        }
        values = ((JsonObject) v).values;
    }

    public int length() {
        return values.size();
    }

    public boolean has(String key) {
        return values.containsKey(key);
    }

    public Object opt(String key) {
        return values.get(key);
    }

    public JsonObject put(String key, Object value) {
        values.put(key, value);
        return this;
    }

    @Override
    public String toString() {
        StringBuilder b = new StringBuilder();
        write(b, this);
        return b.toString();
    }

    static void quote(StringBuilder b, String s) {
        b.append('"');
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case '"': b.append("\\\""); break;
                case '\\': b.append("\\\\"); break;
                case '\n': b.append("\\n"); break;
                case '\r': b.append("\\r"); break;
                case '\t': b.append("\\t"); break;
                default:
                    if (c < 0x20) {
                        b.append(String.format("\\u%04x", (int) c));
                    } else {
                        b.append(c);
                    }
            }
        }
        b.append('"');
    }

    private static void write(StringBuilder b, Object v) {
        if (v == null) {
            b.append("null");
        } else if (v instanceof String) {
            quote(b, (String) v);
        } else if (v instanceof JsonObject) {
            b.append('{');
            boolean first = true;
            for (Map.Entry<String, Object> e : ((JsonObject) v).values.entrySet()) {
                if (!first) b.append(',');
                first = false;
                quote(b, e.getKey());
                b.append(':');
                write(b, e.getValue());
            }
            b.append('}');
        } else if (v instanceof List) {
            b.append('[');
            List<?> list = (List<?>) v;
            for (int i = 0; i < list.size(); i++) {
                if (i > 0) b.append(',');
                write(b, list.get(i));
            }
            b.append(']');
        } else {
            b.append(v);
        }
    }

    private static final class Parser {
        final String s;
        int pos;

        Parser(String s) {
            this.s = s;
        }

        void skipSpace() {
            while (pos < s.length() && Character.isWhitespace(s.charAt(pos))) pos++;
        }

        IllegalArgumentException error() {
            return new IllegalArgumentException("bad JSON at " + pos + ": " + s);
        }

        char next() {
            skipSpace();
            if (pos >= s.length()) throw error();
            return s.charAt(pos);
        }

        void expect(char c) {
            if (next() != c) throw error();
            pos++;
        }

        Object value() {
            char c = next();
            if (c == '{') {
                pos++;
                JsonObject o = new JsonObject();
                if (next() == '}') {
                    pos++;
                    return o;
                }
                while (true) {
                    if (next() != '"') throw error();
                    String key = string();
                    expect(':');
                    o.values.put(key, value());
                    char d = next();
                    pos++;
                    if (d == '}') return o;
                    if (d != ',') throw error();
                }
            }
            if (c == '[') {
                pos++;
                List<Object> list = new ArrayList<>();
                if (next() == ']') {
                    pos++;
                    return list;
                }
                while (true) {
                    list.add(value());
                    char d = next();
                    pos++;
                    if (d == ']') return list;
                    if (d != ',') throw error();
                }
            }
            if (c == '"') return string();
            if (s.startsWith("true", pos)) {
                pos += 4;
                return Boolean.TRUE;
            }
            if (s.startsWith("false", pos)) {
                pos += 5;
                return Boolean.FALSE;
            }
            if (s.startsWith("null", pos)) {
                pos += 4;
                return null;
            }
            int start = pos;
            while (pos < s.length() && "+-0123456789.eE".indexOf(s.charAt(pos)) >= 0) pos++;
            String num = s.substring(start, pos);
            try {
                if (num.contains(".") || num.contains("e") || num.contains("E")) return Double.parseDouble(num);
                return Long.parseLong(num);
            } catch (NumberFormatException e) {
                throw error();
            }
        }

        String string() {
            pos++;
            StringBuilder b = new StringBuilder();
            while (pos < s.length()) {
                char c = s.charAt(pos++);
                if (c == '"') return b.toString();
                if (c != '\\') {
                    b.append(c);
                    continue;
                }
                if (pos >= s.length()) break;
                char e = s.charAt(pos++);
                switch (e) {
                    case 'n': b.append('\n'); break;
                    case 't': b.append('\t'); break;
                    case 'r': b.append('\r'); break;
                    case 'b': b.append('\b'); break;
                    case 'f': b.append('\f'); break;
                    case 'u':
                        if (pos + 4 > s.length()) throw error();
                        b.append((char) Integer.parseInt(s.substring(pos, pos + 4), 16));
                        pos += 4;
                        break;
                    default: b.append(e);
                }
            }
            throw error();
        }
    }
}
