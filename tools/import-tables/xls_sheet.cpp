/*
 * Reads the first sheet in a forked child and passes its cells back through a pipe. In the child,
 * ReadHere makes the FreeXL calls and Encode flattens the sheet or the error into one string. The
 * parent collects the bytes until the pipe closes, checks how the child ended, and only then lets
 * Decode rebuild the result. Encode and Decode share one byte layout, so a change to either must
 * be made in both.
 */
#include "tools/import-tables/xls_sheet.h"

#include <freexl.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tools {
namespace {

// Whole values go through an integer because the shortest form of a double may use an exponent:
// 100000.0 would come out as "1e+05". Below 1e15 the conversion to long long is exact and cannot
// overflow.
std::string NumberText(double value) {
    char text[64];
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
        return std::string(text, end);
    }
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberText(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            // Building a std::string from a null pointer is undefined, so a missing text becomes
            // an empty one.
            return cell.value.text_value ? cell.value.text_value : "";
        default:
            return {};
    }
}

// The limits of the legacy format: a sheet larger than this is a damaged file.
constexpr unsigned int kMaxRows = 65536;
constexpr unsigned int kMaxColumns = 256;

engine::Result<XlsSheet> ReadHere(const std::filesystem::path& pFilePath) {
    const std::string name = pFilePath.string();
    const void* handle = nullptr;
    int rc = freexl_open(name.c_str(), &handle);
    if (rc != FREEXL_OK) {
        if (handle) freexl_close(handle);
        return engine::Status::Error(name + ": not a readable .xls workbook (FreeXL error " +
                                     std::to_string(rc) + ")");
    }
    XlsSheet sheet;
    unsigned int rows = 0;
    unsigned short cols = 0;
    unsigned int sheets = 0;
    rc = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (rc == FREEXL_OK && sheets == 0) {
        freexl_close(handle);
        return engine::Status::Error(name + ": the workbook has no sheet");
    }
    // Each step runs only if the one before succeeded, so rc keeps the first error code for the
    // message.
    if (rc == FREEXL_OK) rc = freexl_select_active_worksheet(handle, 0);
    if (rc == FREEXL_OK) rc = freexl_worksheet_dimensions(handle, &rows, &cols);
    if (rc != FREEXL_OK) {
        freexl_close(handle);
        return engine::Status::Error(name + ": first sheet cannot be read (FreeXL error " +
                                     std::to_string(rc) + ")");
    }
    // Tested before the resize below, so that a damaged size cannot ask for a huge amount of
    // memory. Exactly 65536 rows and 256 columns still pass.
    if (rows > kMaxRows || cols > kMaxColumns) {
        freexl_close(handle);
        return engine::Status::Error(name + ": the first sheet claims " + std::to_string(rows) +
                                     " rows and " + std::to_string(cols) +
                                     " columns, more than a workbook holds");
    }
    sheet.pRowNum = static_cast<int>(rows);
    sheet.pColNum = cols;
    sheet.rows.resize(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        sheet.rows[r].reserve(cols);
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) cell.type = FREEXL_CELL_NULL;
            sheet.rows[r].push_back(CellText(cell));
        }
    }
    freexl_close(handle);
    return sheet;
}

// The reader's answer through a pipe: a status byte, then the message, or the sheet's sizes and
// every cell, each text prefixed by its length.
void Put(std::string& out, const std::string& text) {
    // The length goes out in the machine's own byte order, which is enough because both ends of
    // the pipe run on the same machine.
    const uint64_t n = text.size();
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
    out += text;
}

// Returns false when the input ends too early. The lengths are compared by subtraction, so a huge
// n cannot overflow the sum; this needs at to be no greater than in.size().
bool Take(const std::string& in, size_t& at, std::string& text) {
    uint64_t n = 0;
    if (in.size() - at < sizeof n) return false;
    std::memcpy(&n, in.data() + at, sizeof n);
    at += sizeof n;
    if (in.size() - at < n) return false;
    text.assign(in, at, n);
    at += n;
    return true;
}

std::string Encode(const engine::Result<XlsSheet>& r) {
    std::string out;
    if (!r) {
        out += 'E';
        Put(out, r.message());
        return out;
    }
    out += 'S';
    // Decode takes the number of cells from these two sizes, so every row must hold exactly
    // pColNum cells. A sheet of 2 rows and 3 columns is sent as 'S', "2 3" and six texts, row by
    // row.
    Put(out, std::to_string(r->pRowNum) + " " + std::to_string(r->pColNum));
    for (const auto& row : r->rows)
        for (const auto& cell : row) Put(out, cell);
    return out;
}

engine::Result<XlsSheet> Decode(const std::string& in, const std::string& name) {
    // Starts behind the status byte. The test for an empty answer must come before Take, whose
    // subtraction would otherwise wrap around.
    size_t at = 1;
    std::string text;
    if (in.empty() || !Take(in, at, text)) return engine::Status::Error(name + ": the reader gave no answer");
    // The message already begins with the file name, which ReadHere put there.
    if (in[0] == 'E') return engine::Status::Error(text);
    XlsSheet sheet;
    if (std::sscanf(text.c_str(), "%d %d", &sheet.pRowNum, &sheet.pColNum) != 2)
        return engine::Status::Error(name + ": the reader's answer is damaged");
    sheet.rows.resize(static_cast<size_t>(sheet.pRowNum));
    for (auto& row : sheet.rows) {
        row.resize(static_cast<size_t>(sheet.pColNum));
        for (auto& cell : row)
            if (!Take(in, at, cell))
                return engine::Status::Error(name + ": the reader's answer is cut short");
    }
    return sheet;
}

}  // namespace

engine::Result<XlsSheet> XlsSheet::ReadExcelContext(const std::filesystem::path& pFilePath) {
    // The reading library trusts the file's own offsets; a damaged workbook can make it read out of
    // bounds or crash. It reads in a child process, so such a file is an error, never a crash here.
    const std::string name = pFilePath.string();
    int fds[2];
    if (pipe(fds) != 0)
        return engine::Status::Error(name + ": cannot start the reader: " + std::strerror(errno));
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return engine::Status::Error(name + ": cannot start the reader: " + std::strerror(errno));
    }
    if (pid == 0) {
        close(fds[0]);
        const std::string out = Encode(ReadHere(pFilePath));
        // A write to a pipe may accept only part of the data, so the loop goes on from where the
        // last one stopped.
        for (size_t at = 0; at < out.size();) {
            const ssize_t n = write(fds[1], out.data() + at, out.size() - at);
            if (n <= 0) _exit(1);
            at += static_cast<size_t>(n);
        }
        // Leaves without running the exit handlers and stream flushes inherited from the parent.
        _exit(0);
    }
    // The parent must drop its own write end, or read would never report the end of the data and
    // the loop would hang.
    close(fds[1]);
    std::string answer;
    char buffer[65536];
    // The pipe is drained before waiting for the child. A pipe holds a limited amount, so with a
    // large sheet the child would block in write while the parent blocked in waitpid.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        answer.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The child's end is judged before its answer, since a child that crashed may have sent
    // nothing or only a part.
    if (WIFSIGNALED(status))
        return engine::Status::Error(name + ": a damaged workbook: its reader stopped on signal " +
                                     std::to_string(WTERMSIG(status)));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return engine::Status::Error(name + ": the reader failed");
    return Decode(answer, name);
}

}  // namespace tools
