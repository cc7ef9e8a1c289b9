/*
 * Checks which web addresses are accepted, and that integer sums stop at the type's limits. An
 * accepted address is plain ASCII with an http or https scheme and a host. A refusal must also say
 * why, so each refused case looks for part of its message.
 */
#include "engine/core/web_address.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/saturating.h"

namespace {

using engine::WebAddress;

TEST(WebAddress, OpensPlainWebAddressesOnly) {
    // The scheme may be in capitals, and a bracketed IPv6 host, a port, a user name and a complete
    // percent escape are let through.
    const std::string ok[] = {
        "https://example.org/a?b=c&d=e#top",       "HTTP://example.org",
        "https://example.org:8443/p%20q",          "http://[::1]:8080/",
        "https://a.b/~user/x-y_z.html?q=a+b,c=d!", "https://user@example.org/",
    };
    for (const std::string& url : ok) EXPECT_TRUE(WebAddress::Check(url).ok()) << url;

    // The last case puts 20 characters of prefix before kMaxLength letters, so it is over the
    // limit whatever that constant is.
    struct Refused {
        std::string url;
        const char* why;
    } refused[] = {
        {"file:///etc/passwd", "only http and https"},
        {"javascript:alert(1)", "only http and https"},
        {"httpx://example.org", "only http and https"},
        {"https://", "no host"},
        {"https:///etc/passwd", "no host"},
        {"https://example.org/a b", "space"},
        {"https://example.org/\n", "control"},
        {"https://example.org/caf\xc3\xa9", "non-ASCII"},
        {"https://example.org/$(reboot)", "'$'"},
        {"https://example.org/a;b", "';'"},
        {"https://example.org/a|b", "'|'"},
        {"https://example.org/`id`", "'`'"},
        {"https://example.org/\"q\"", "'\"'"},
        {"https://example.org/it's", "'''"},
        {"https://example.org/a<b>", "'<'"},
        {"https://example.org/a\\b", "'\\'"},
        {"https://example.org/%zz", "two hex digits"},
        {"https://example.org/%4", "two hex digits"},
        {"https://example.org/" + std::string(WebAddress::kMaxLength, 'a'), "longer than"},
    };
    for (const Refused& r : refused) {
        engine::Status s = WebAddress::Check(r.url);
        EXPECT_FALSE(s.ok()) << r.url;
        EXPECT_NE(s.message().find(r.why), std::string::npos) << r.url << ": " << s.message();
    }
}

TEST(Saturating, SumsStopAtTheLimitsOfTheType) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        // Opposite signs cannot overflow, so kMax + kMin is plain -1. The sum kMax - 5 + 10 would
        // pass the limit by 5 and stops at kMax.
        int a, b, sum;
    } cases[] = {{1, 2, 3},        {kMax, 1, kMax},  {kMax - 5, 10, kMax},
                 {kMin, -1, kMin}, {kMax, kMin, -1}, {-3, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(engine::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
