// The SDK configuration readers: the properties format, the channel files, property lists, file
// addresses and the stored-settings helpers. No JVM is involved.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log_capture.h"
#include "engine/scene/resources.h"
#include "engine/storage/file_url.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/property_list.h"
#include "engine/storage/storage.h"
#include "engine/time/calendar.h"
#include "sdk/config_keys.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_file_tools.h"
#include "sdk/nbg_load_config.h"
#include "sdk/nbg_load_plist_config.h"
#include "sdk/nbg_load_properties_config.h"
#include "sdk/nbg_properties.h"
#include "sdk/nbg_utils.h"
#include "sdk/static_strings_key.h"

using namespace engine;
using namespace sdk;
namespace fs = std::filesystem;

namespace {

// Files placed directly under this folder lie outside both allowed folders, which the refusal
// tests depend on.
fs::path gRoot;  // holds the data folder, a content root and a file outside both
fs::path gData;
fs::path gContent;

// The readers fix the data folder at their first use: it is set before any test runs.
class DataFolderEnvironment : public ::testing::Environment {
  public:
    // The save folder must be set before any reader runs. The content root is kept apart from the
    // data folder, so a test can tell which of the two a reader has used.
    void SetUp() override {
        // The process ID keeps test runs that go on at the same time out of each other's files.
        gRoot = fs::temp_directory_path() / ("shadowstep-sdkcfg-" + std::to_string(::getpid()));
        // The space in the name is deliberate: file addresses have to escape it, and the address
        // test looks for that.
        gData = gRoot / "data folder";
        gContent = gRoot / "content";
        fs::create_directories(gData);
        fs::create_directories(gContent / "config");
        NativeSdkHost::SetSaveFolder(gData.string());
        Resources::SetRoots({gContent});
        ASSERT_TRUE(Storage::Open(gData).ok());
    }
    // Storage is closed before its folder is deleted. The error_code form keeps a failed clean-up
    // from throwing.
    void TearDown() override {
        Storage::Close();
        std::error_code ec;
        fs::remove_all(gRoot, ec);
    }
};
// Registration happens while globals are initialised, before the tests are run. GoogleTest takes
// ownership of the environment and deletes it, so it must not be deleted here.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

// Binary mode keeps carriage returns and marks exactly as given, and truncation drops the old
// content. The stream is a temporary, so the file is closed by the end of the statement and can be
// read at once.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Builds the path from the reader's own constants, so the tests follow if the naming changes. The
// flag picks between the GooglePlay file and the one for the other channels.
fs::path ChannelFile(bool googlePlay) {
    return gData / (std::string(NBGLoadPropertiesConfig::kFirstPart) +
                    (googlePlay ? NBGLoadPropertiesConfig::kGooglePlayPart
                                : NBGLoadPropertiesConfig::kOtherChannelPart) +
                    NBGLoadPropertiesConfig::kNamePart + NBGLoadPropertiesConfig::kExtension);
}

using Table = NBGProperties::Table;

// Gives pointers, so the set-up can write to the static fields themselves. A field added to
// StaticStringsKey must be listed here too, or its value will carry over between tests.
std::vector<std::string*> AllFields() {
    using F = StaticStringsKey;
    return {&F::AppName,          &F::PackageName,       &F::UmAppKey,   &F::Channel,    &F::GaKey,
            &F::GaSecretKey,      &F::AttributionApiKey, &F::AdmobId,    &F::AdAppId,    &F::AdAppKey,
            &F::AdInterstitialId, &F::AdRewardId,        &F::AdSplashId, &F::AdNativeId, &F::AdBannerId,
            &F::AdNativeBannerId, &F::AdNativeSplashId,  &F::NboAge,     &F::NboTheme,   &F::NboUrlPrivacy,
            &F::NboUrlAgreement,  &F::NboUrlMoregame};
}

class ConfigFiles : public ::testing::Test {
  protected:
    // The fields are shared by the whole process and a load leaves alone those it finds no key
    // for, so they are blanked for each test. The channel files are removed for the same reason.
    void SetUp() override {
        for (std::string* f : AllFields()) *f = kBlankText;
        std::error_code ec;
        fs::remove_all(gData / NBGLoadPropertiesConfig::kFirstPart, ec);
    }
};

}  // namespace

// A key ends at the first '=', so ad_banner_id=abc=def gives the value abc=def, and a line without
// '=' becomes a key with an empty value. A repeated key is moved to its last position: a, b, a
// gives b and then a. Only the line feed splits lines; a carriage return before it is trimmed as
// white space, while one inside a value is kept.
TEST(PropertiesFormat, LinesKeysAndValues) {
    struct Case {
        const char* name;
        std::string text;
        Table table;
    } cases[] = {
        {"five lines: a second '=' stays in the value",
         "app_name = Two Words\nCHANNEL=GW002\n\nno_equals_here\nad_banner_id=abc=def\n",
         {{"app_name", "Two Words"},
          {"CHANNEL", "GW002"},
          {"no_equals_here", ""},
          {"ad_banner_id", "abc=def"}}},
        {"Windows line ends", "a=1\r\nb = 2 \r\n\r\n", {{"a", "1"}, {"b", "2"}}},
        {"the last line with a key wins and takes its place", "a=1\nb=2\na=3", {{"b", "2"}, {"a", "3"}}},
        {"keys compare exactly", "Key=1\nkey=2", {{"Key", "1"}, {"key", "2"}}},
        {"no comments; the empty key", "#note=1\n=v\n", {{"#note", "1"}, {"", "v"}}},
        {"an empty value", "k=\n", {{"k", ""}}},
        {"blank lines of any white space", " \t \n\xE3\x80\x80\nk=v", {{"k", "v"}}},
        {"tabs and wide spaces trimmed", "\tkey\xE3\x80\x80=\xC2\xA0value\xE2\x80\x83", {{"key", "value"}}},
        {"inner white space kept", "a b = c  d", {{"a b", "c  d"}}},
        {"a lone carriage return is no separator", "a=1\rb=2", {{"a", "1\rb=2"}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NBGProperties::Parse(c.text), c.table) << c.name;
}

TEST(PropertiesFormat, FilesReadAsUtf8WithoutTheirByteOrderMark) {
    const fs::path file = gData / "bom.properties";
    // The mark stands in a literal of its own because a hex escape takes in every hex digit that
    // follows: joined to app_name, the last escape would also swallow the 'a'. If the reader kept
    // the mark, the first key would not match app_name.
    Write(file,
          "\xEF\xBB\xBF"
          "app_name=\xE5\xBD\xB1\n");
    auto table = NBGProperties::Load(file.string());
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(*table, (Table{{"app_name", "\xE5\xBD\xB1"}}));
    // A file that cannot be read gives no value at all, which callers can tell apart from an empty
    // table.
    EXPECT_FALSE(NBGProperties::Load((gData / "missing.properties").string()).has_value());
    EXPECT_FALSE(NBGProperties::Load(gData.string()).has_value()) << "a folder is no file";
}

TEST_F(ConfigFiles, LoadSdkConfigStoresTheRecognisedKeysOfTheOtherChannelsFile) {
    // Mixes recognised keys in different letter cases with an unknown key and a line without '=',
    // so one load covers matching, skipping and masking.
    Write(ChannelFile(false),
          "app_name = Two Words\nCHANNEL=GW002\n\nno_equals_here\nad_banner_id=abc=def\nunknown_key=x\n"
          "um_app_key=SECRET-UM\nGa_SecretKey=SECRET-GA\nnbo_url_privacy=https://example.org/p\n");
    // Capturing starts before the load, since the messages checked below are logged during it.
    LogCapture log;
    NBGLoadConfig::LoadSDKConfig();
    EXPECT_EQ(StaticStringsKey::AppName, "Two Words");
    EXPECT_EQ(StaticStringsKey::Channel, "GW002");
    EXPECT_EQ(StaticStringsKey::AdBannerId, "abc=def");
    EXPECT_EQ(StaticStringsKey::UmAppKey, "SECRET-UM");
    EXPECT_EQ(StaticStringsKey::GaSecretKey, "SECRET-GA");
    EXPECT_EQ(StaticStringsKey::NboUrlPrivacy, "https://example.org/p");
    EXPECT_EQ(StaticStringsKey::PackageName, kBlankText);
    // Each stored value is logged under the key as written; secrets only masked.
    EXPECT_TRUE(log.Contains("CHANNEL = GW002"));
    // SECRET-UM has 9 characters, so the log gives away the length but not the value. The later
    // search for SECRET covers everything captured.
    EXPECT_TRUE(log.Contains("um_app_key = (masked, 9 bytes)"));
    EXPECT_TRUE(log.Contains("Ga_SecretKey = (masked"));
    EXPECT_FALSE(log.Contains("SECRET"));
    EXPECT_FALSE(log.Contains("unknown_key"));
    // The GooglePlay file is another one.
    EXPECT_TRUE(NBGLoadPropertiesConfig::GetNemboConfig(AppChannel::GooglePlay).empty());
    // The table holds all eight keys, including unknown_key and no_equals_here. Choosing the
    // recognised ones is a separate step that happens when the fields are stored.
    EXPECT_EQ(NBGLoadPropertiesConfig::GetNemboConfig(AppChannel::HW007).size(), 8u);
}

// Two different keys feed AdNativeId, and letter case is ignored when a field is stored, so the
// order of lines decides. In the third case R2 wins because the repeated key moves behind T; if it
// kept its first place, T would be stored last.
TEST_F(ConfigFiles, SharedFieldsAndCaseVariantsTakeTheLaterLine) {
    struct Case {
        std::string text;
        std::string adNativeId;
        std::string appName;
    } cases[] = {
        {"ad_templete_natvie_id=T\nad_render_native_id=R\n", "R", ""},
        {"ad_render_native_id=R\nad_templete_natvie_id=T\n", "T", ""},
        {"ad_render_native_id=R1\nad_templete_natvie_id=T\nad_render_native_id=R2\n", "R2", ""},
        {"APP_NAME=first\napp_name=second\n", "", "second"},
        {"app_name=first\nApp_Name=second\napp_name=third\n", "", "third"},
    };
    for (const Case& c : cases) {
        // A load does not clear fields that its file leaves out, so without this reset the appName
        // cases would still see the previous case's AdNativeId.
        StaticStringsKey::AdNativeId = StaticStringsKey::AppName = kBlankText;
        Write(ChannelFile(false), c.text);
        NBGLoadConfig::LoadSDKConfig();
        EXPECT_EQ(StaticStringsKey::AdNativeId, c.adNativeId) << c.text;
        EXPECT_EQ(StaticStringsKey::AppName, c.appName) << c.text;
    }
}

TEST_F(ConfigFiles, ALaterParseOverwritesOnlyTheKeysItFinds) {
    Write(ChannelFile(false), "app_name=one\nchannel=GW002\n");
    NBGLoadConfig::LoadSDKConfig();
    // The second file has no channel line, so GW002 from the first load must still be there
    // afterwards.
    Write(ChannelFile(false), "app_name=two\n");
    NBGLoadConfig::LoadSDKConfig();
    EXPECT_EQ(StaticStringsKey::AppName, "two");
    EXPECT_EQ(StaticStringsKey::Channel, "GW002");
    // A missing file stores nothing and says where it looked.
    fs::remove(ChannelFile(false));
    LogCapture log;
    NBGLoadConfig::LoadSDKConfig();
    EXPECT_EQ(StaticStringsKey::AppName, "two");
    EXPECT_TRUE(log.Contains("nothing read from " + ChannelFile(false).string()));
}

TEST_F(ConfigFiles, GetConfigByKeyIsExactWhileTheStoredFieldsAreNot) {
    Write(ChannelFile(true), "app_name=Shadow\nApp_Key=v\n");
    // The lookup compares keys exactly and misses, yet the call still reads the file and stores
    // its fields. That is why AppName is already set on the next line.
    EXPECT_EQ(NBGLoadConfig::GetConfigByKey("APP_NAME", AppChannel::GooglePlay), kBlankText);
    EXPECT_EQ(StaticStringsKey::AppName, "Shadow");
    EXPECT_EQ(NBGLoadConfig::GetConfigByKey("app_name", AppChannel::GooglePlay), "Shadow");
    EXPECT_EQ(NBGLoadConfig::GetConfigByKey("App_Key", AppChannel::GooglePlay), "v");
    // Another channel reads another file, which does not exist in this test, so the blank text
    // comes back although the GooglePlay file has the key.
    EXPECT_EQ(NBGLoadConfig::GetConfigByKey("app_name", AppChannel::GW002), kBlankText);
}

TEST_F(ConfigFiles, PathsThatLeaveTheDataFolderAreRefused) {
    Write(gRoot / "outside.properties", "app_name=outside\n");
    fs::create_directories(gData / "links");
    // The link lies inside the data folder while its target does not, so comparing the path text
    // is not enough: the link has to be resolved before the path is judged.
    fs::create_symlink(gRoot / "outside.properties", gData / "links" / "out.properties");
    Write(gData / "sub" / "in.properties", "app_name=inside\n");
    struct Case {
        std::string path;
        size_t pairs;
    } cases[] = {
        {"../outside.properties", 0},
        {"sub/../../outside.properties", 0},
        {(gRoot / "outside.properties").string(), 0},
        {"links/out.properties", 0},
        {"sub/../sub/in.properties", 1},
        {(gData / "sub" / "in.properties").string(), 1},
    };
    // An absolute path or one with '..' is accepted as long as it ends up inside the folder. The
    // log count separates a refusal, with one error, from a file that merely yields nothing.
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(NBGLoadPropertiesConfig::GetAllFromProperties(c.path).size(), c.pairs) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Error, "refused"), c.pairs ? 0 : 1) << c.path;
    }
}

TEST(PropertyListFormat, ValuesOfTheTopLevelDictionary) {
    // Has an entry of each supported kind, plus two that must be skipped: an array and an integer
    // with trailing letters. The big value is the largest 64-bit integer, which would lose digits
    // if it passed through a double.
    const std::string doc = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>app_name</key><string>Tom &amp; Jerry</string>
  <key>age</key><integer>-12</integer>
  <key>ratio</key><real>0.1</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>list</key><array><string>skipped</string><dict><key>x</key><true/></dict></array>
  <key>empty</key><string></string>
  <key>big</key><integer>9223372036854775807</integer>
  <key>bad</key><integer>12abc</integer>
  <key>age</key><integer>13</integer>
</dict>
</plist>)";
    LogCapture log;
    auto entries = PropertyList::ParseXml(doc, "test.plist");
    ASSERT_TRUE(entries.ok()) << entries.message();
    using V = PropertyList::Value;
    // Order matters here. The repeated age takes its later value, 13, but stays in its first
    // place, unlike a repeated key in a properties file, which moves to the end.
    const std::vector<std::pair<std::string, V>> expected{
        {"app_name", V(std::string("Tom & Jerry"))},
        {"age", V(int64_t{13})},
        {"ratio", V(0.1)},
        {"on", V(true)},
        {"off", V(false)},
        {"empty", V(std::string())},
        {"big", V(int64_t{9223372036854775807})},
    };
    // Stops the test if the sizes differ, since the loop below indexes the result by the expected
    // length.
    ASSERT_EQ(entries->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*entries)[i].key, expected[i].first);
        EXPECT_EQ((*entries)[i].value, expected[i].second) << expected[i].first;
    }
    // A skipped entry leaves one warning naming its key, and the entries after it are still read.
    EXPECT_EQ(log.Count(LogLevel::Warning, "'list'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'bad'"), 1);
}

// Structural faults reject the whole document, whereas a single value that cannot be used is only
// skipped. The messages name the document, and the malformed case also gives the line.
TEST(PropertyListFormat, BrokenDocumentsAreErrors) {
    struct Case {
        const char* name;
        const char* doc;
        const char* message;
    } cases[] = {
        {"malformed", "<plist><dict><key>a</key><string>x</dict></plist>", "test.plist:1"},
        {"no dictionary", "<plist><array/></plist>", "no dictionary"},
        {"not a plist", "<html/>", "no dictionary"},
        {"value without key", "<plist><dict><string>x</string></dict></plist>", "has no key"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>", "'a' has no value"},
        {"two keys in a row", "<dict><key>a</key><key>b</key><true/></dict>", "'a' has no value"},
        {"empty", "", "test.plist"},
    };
    for (const Case& c : cases) {
        auto r = PropertyList::ParseXml(c.doc, "test.plist");
        // The message of a result is read only after it is known to have failed, so this check
        // ends the test rather than going on.
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.message().find(c.message), std::string::npos) << c.name << ": " << r.message();
    }
    // A bare dictionary root reads, and nothing after the dictionary is taken.
    auto bare = PropertyList::ParseXml("<dict><key>a</key><true/></dict>", "bare");
    ASSERT_TRUE(bare.ok()) << bare.message();
    EXPECT_EQ(bare->size(), 1u);
    // Reading stops after the first dictionary; the second one is ignored without being treated as
    // an error.
    auto two = PropertyList::ParseXml(
        "<plist><dict><key>a</key><true/></dict><dict><key>b</key><true/></dict></plist>", "two");
    ASSERT_TRUE(two.ok()) << two.message();
    ASSERT_EQ(two->size(), 1u);
    EXPECT_EQ((*two)[0].key, "a");
}

TEST(PlistConfig, RegionFilesDataFolderOnlyAndRealsAsFloats) {
    // The region is a folder and the name becomes the file name, with the extension added by the
    // reader.
    const fs::path file = gData / "sdk-config-ios" / "cn" / "nembo.plist";
    Write(file,
          "<plist><dict><key>ratio</key><real>0.1</real><key>n</key><integer>7</integer>"
          "<key>app_name</key><string>Shadow</string></dict></plist>");
    auto pairs = NBGLoadPlistConfig::GetNemboConfig("nembo", "cn");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].Key, "ratio");
    // The parser yields doubles, but the stored pair holds a float, so 0.1f is expected. The
    // comparison covers the type as well as the number.
    EXPECT_EQ(pairs[0].Value, PlayerPrefPair::ValueType(0.1f));
    EXPECT_EQ(pairs[1].Value, PlayerPrefPair::ValueType(int64_t{7}));
    EXPECT_EQ(pairs[2].ValueText(), "Shadow");
    // The text must be the short form. Widened to double, the float nearest 0.1 would print
    // further digits, starting 0.100000001.
    EXPECT_EQ(pairs[0].ValueText(), "0.1");

    // This file really exists where ../../../outside leads: up from cn, from sdk-config-ios and
    // from the data folder. The failure is therefore a refusal and not a missing file.
    Write(gRoot / "outside.plist", "<dict><key>a</key><true/></dict>");
    Write(gData / "broken.plist", "<dict><key>a</key>");
    struct Case {
        // Holds the read as a function, so it runs inside the loop, where a fresh log capture
        // counts only its own errors.
        std::function<std::vector<PlayerPrefPair>()> read;
        const char* error;
    } failures[] = {
        {[] { return NBGLoadPlistConfig::GetNemboConfig("missing", "cn"); }, "no property list there"},
        {[] { return NBGLoadPlistConfig::GetNemboConfig("../../../outside", "cn"); }, "refused"},
        {[] { return NBGLoadPlistConfig::GetAllFromPlist((gRoot / "outside.plist").string()); }, "refused"},
        {[] { return NBGLoadPlistConfig::GetAllFromPlist((gData / "broken.plist").string()); },
         "broken.plist"},
    };
    for (const Case& c : failures) {
        LogCapture log;
        EXPECT_TRUE(c.read().empty()) << c.error;
        EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.error;
    }
}

TEST(PlistConfig, TextAssetsAreCheckedWhereTheyAreLoaded) {
    Write(gContent / "config" / "nembo.plist", "<plist><dict><key>on</key><true/></dict></plist>");
    // A file of that name in the data folder is neither needed nor read.
    Write(gData / "config" / "other.plist", "<plist><dict><key>on</key><false/></dict></plist>");
    auto pairs = NBGLoadPlistConfig::GetAllFromXML("config/nembo.plist");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Value, PlayerPrefPair::ValueType(true));
    LogCapture log;
    // other.plist exists in the data folder but not under the content root, so an empty result
    // shows that the reader does not fall back to the data folder.
    EXPECT_TRUE(NBGLoadPlistConfig::GetAllFromXML("config/other.plist").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "config/other.plist"), 1);
}

TEST(FileRequests, FileAddressesOfTheDataFolder) {
    // The name has a space and a percent sign on purpose. The percent must itself become %25, or
    // decoding the address would take it for the start of an escape.
    const std::string url = NBGFileTools::GetFileURL("notes/a b%.txt");
    EXPECT_EQ(url, FileUrl::FromPath(gData.string() + "/notes/a b%.txt"));
    // Only the end of the address is compared, because the temporary folder in front of it differs
    // between machines.
    EXPECT_NE(url.find("/data%20folder/notes/a%20b%25.txt"), std::string::npos) << url;
    auto back = FileUrl::ToPath(url);
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(back->string(), gData.string() + "/notes/a b%.txt");

    Write(gData / "notes" / "a b%.txt", "\xEF\xBB\xBFline one\nline two");
    // The leading byte order mark is dropped from the returned text, and the line break inside it
    // is kept.
    EXPECT_EQ(NBGFileTools::WebRequestFile("notes/a b%.txt"), "line one\nline two");

    // The file has to exist, so that the two paths leading to it fail by being refused and not for
    // want of a file.
    Write(gRoot / "secret.txt", "outside");
    ASSERT_EQ(::mkfifo((gData / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* error;
    } failures[] = {
        {"missing.txt", "cannot be opened"},
        {"../secret.txt", "refused"},
        {"notes/../../secret.txt", "refused"},
        {"pipe", "not a regular file"},  // a pipe with no writer would otherwise hold the caller
        {"notes", "not a regular file"},
    };
    for (const Case& c : failures) {
        LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(NBGFileTools::WebRequestFile(c.name), "") << c.name;
        // The time limit matters for the pipe: opening one for reading normally waits for a
        // writer, and none ever comes here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1) << c.name;
    }
}

TEST(FileRequests, OnlyLocalFileAddressesAreFetched) {
    struct Case {
        const char* url;
        const char* path;  // null: refused
    } cases[] = {
        {"file:///tmp/x", "/tmp/x"},
        {"FILE://localhost/tmp/x%20y", "/tmp/x y"},
        {"file:///tmp/%E5%BD%B1", "/tmp/\xE5\xBD\xB1"},
        {"http://example.org/x", nullptr},
        {"https://example.org/x", nullptr},
        {"ftp:///tmp/x", nullptr},
        {"file://example.org/tmp/x", nullptr},
        {"file://localhostx/tmp/x", nullptr},
        {"file://tmp", nullptr},
        {"file:///tmp/%4", nullptr},
        {"file:///tmp/%zz", nullptr},
        {"file:///tmp/a%00b", nullptr},
        {"/tmp/x", nullptr},
    };
    for (const Case& c : cases) {
        auto r = FileUrl::ToPath(c.url);
        EXPECT_EQ(r.ok(), c.path != nullptr) << c.url << ": " << r.message();
        // The result is read only when it holds a path; a wrong outcome has already been reported
        // by the line above.
        if (c.path && r.ok()) {
            EXPECT_EQ(r->string(), c.path) << c.url;
        }
    }
    EXPECT_FALSE(FileUrl::Get("http://127.0.0.1/", std::chrono::seconds(1)).ok());
}

// The helpers put Nembo_ in front of each key, so text is stored as Nembo_text and the bare key
// stays unused. A missing key returns the caller's default, including a negative one.
TEST(SdkUtils, StoredSettingsUnderThePrefix) {
    NBGUtils::SavePlayerPrefsStringByKeyValue("text", "value");
    NBGUtils::SavePlayerPrefsIntByKeyValue("count", 7);
    EXPECT_EQ(PlayerPrefs::GetString("Nembo_text"), "value");
    EXPECT_EQ(PlayerPrefs::GetInt("Nembo_count"), 7);
    EXPECT_EQ(NBGUtils::GetPlayerPrefsStringByKey("text", "d"), "value");
    EXPECT_EQ(NBGUtils::GetPlayerPrefsIntByKey("count", 0), 7);
    EXPECT_EQ(NBGUtils::GetPlayerPrefsStringByKey("absent", "d"), "d");
    EXPECT_EQ(NBGUtils::GetPlayerPrefsIntByKey("absent", -3), -3);
    EXPECT_FALSE(PlayerPrefs::HasKey("text"));

    // The first call returns true and also records that it was made, so it is not a plain query.
    // The third call shows that the answer stays false and does not alternate.
    EXPECT_TRUE(NBGUtils::IfFirstCheckPlayerPrefs("first"));
    EXPECT_FALSE(NBGUtils::IfFirstCheckPlayerPrefs("first"));
    EXPECT_FALSE(NBGUtils::IfFirstCheckPlayerPrefs("first"));
}

TEST(SdkUtils, DatesInStoredSettings) {
    const LocalDateTime day{2024, 3, 5, 7, 8, 9};
    // The clock source refers to a local variable, so the previous source must be put back before
    // this test returns. That also keeps the fixed date out of later tests.
    Calendar::Source previous = Calendar::SetSource([&] { return day; });
    NBGUtils::SaveCurrTime2PlayerPrefs("when");
    EXPECT_EQ(NBGUtils::GetDateTimeFromPlayerPrefs("when"), day);
    // Month and day are padded to two digits, so March 5 reads 03-05.
    EXPECT_EQ(NBGUtils::GetTodayDataStr(), "2024-03-05");
    Calendar::SetSource(previous);

    // The fallback for each date that cannot be read: a key never stored, an empty text, and a
    // text that is no date.
    const LocalDateTime epoch{1990, 1, 1, 0, 0, 0};
    EXPECT_EQ(NBGUtils::GetDateTimeFromPlayerPrefs("never stored"), epoch);
    NBGUtils::SaveCurrTime2PlayerPrefsWithStringDate("given", "");
    EXPECT_EQ(NBGUtils::GetDateTimeFromPlayerPrefs("given"), epoch);
    NBGUtils::SaveCurrTime2PlayerPrefsWithStringDate("given", "2001-02-03 04:05:06");
    EXPECT_EQ(PlayerPrefs::GetString("Nembo_given"), "2001-02-03 04:05:06");
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(NBGUtils::GetDateTimeFromPlayerPrefs("given"), (LocalDateTime{2001, 2, 3, 4, 5, 6}));
    LogCapture log;
    NBGUtils::SaveCurrTime2PlayerPrefsWithStringDate("given", "yesterday");
    EXPECT_EQ(NBGUtils::GetDateTimeFromPlayerPrefs("given"), epoch);
    // Capturing covers both the save and the read, so the bad text must be reported once over the
    // two calls together.
    EXPECT_EQ(log.Count(LogLevel::Error, "'yesterday'"), 1);
}

TEST(SdkUtils, NearEqualityBoundsAreExclusive) {
    struct Case {
        // Inputs are kept as doubles, so both functions start from the same decimal and rounding
        // to float happens at the cast. The pair 0 and 0.0000009 is also tried with the sign
        // turned, which fails if the difference is compared without its absolute value.
        double a, b;
        bool asFloat, asDouble;
    } cases[] = {
        // The float nearest 0.000001 lies just below it, so only the double test meets the bound.
        {1.0, 1.0000005, true, true}, {0, 0.000002, false, false}, {0, 0.000001, true, false},
        {0, 0.0000009, true, true},   {-0.0000009, 0, true, true}, {5, 5, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NBGUtils::FloatEqual(static_cast<float>(c.a), static_cast<float>(c.b)), c.asFloat)
            << c.a << " " << c.b;
        EXPECT_EQ(NBGUtils::equalDouble(c.a, c.b), c.asDouble) << c.a << " " << c.b;
    }
}
