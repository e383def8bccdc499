/*
 * Saves and loads whole byte buffers, reporting stream and rename failures as false so that
 * callers can carry on.
 */
#include "engine/storage/AtomicFile.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path partial = path;
    // Appends to the name itself, so "a.dat" becomes "a.dat.part" in the same folder and the
    // rename need not cross file systems.
    partial += ".part";
    std::error_code ec;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so a late write error shows in the check below.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(partial, ec);
            Log::Warning("cannot write " + path.string());
            return false;
        }
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        // A separate code keeps the rename's error intact for the log line.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        Log::Warning("cannot write " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<size_t>(size));
    // An empty file skips the read and still succeeds, with an empty buffer.
    if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) {
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace engine
