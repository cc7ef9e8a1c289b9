/*
 * Builds file addresses for names under the save folder and reads such files as text, logging each
 * request and each failure.
 */
#include "sdk/nbg_file_tools.h"

#include "engine/storage/file_url.h"
#include "engine/storage/text_file.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_debugger.h"

namespace sdk {

std::string NBGFileTools::GetFileURL(const std::string& fileName) {
    return engine::FileUrl::FromPath(NativeSdkHost::SaveFolder() + "/" + fileName);
}

std::string NBGFileTools::WebRequestFile(const std::string& fileName) {
    const std::string url = GetFileURL(fileName);
    NBGDebugger::LogError("file request: " + url);
    // This check has to come before Get; a refused name has been logged by then, but not read.
    engine::Result<std::filesystem::path> inside =
        engine::TextFile::Inside(NativeSdkHost::SaveFolder(), fileName);
    if (!inside) {
        NBGDebugger::LogError("file request refused: " + inside.message());
        return {};
    }
    engine::Result<std::string> text = engine::FileUrl::Get(url, kRequestTimeout);
    if (!text) {
        NBGDebugger::LogError("file request failed: " + text.message());
        return {};
    }
    // The explicit move avoids a copy, since *text is not a plain local variable that return would
    // move by itself.
    return std::move(*text);
}

}  // namespace sdk
