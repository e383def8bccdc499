/*
 * Checks files and folders under the data folder for the expectFile step. The argument's path
 * first goes through Inside, which throws for a path that would leave the folder, and then either
 * the entries are counted or existence is compared. File system errors are collected in error
 * codes, so an unreadable folder becomes a failed expectation instead of an exception.
 */
#include "engine/automation/FileSteps.h"

#include <climits>

#include "engine/automation/StepArguments.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The path under the data folder, or a ScriptInputError for one that would leave it.
fs::path Inside(const fs::path& folder, const std::string& relative) {
    const fs::path path(relative);
    // The root tests go beyond is_absolute because on Windows "C:x" and "\x" are relative paths,
    // yet joining them to the folder would replace part or all of it.
    if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        throw ScriptInputError("expectFile needs a path inside the data folder, found " +
                               step::Quote(relative));
    // Whole components are compared, so a name such as "a..b" is still accepted.
    for (const fs::path& part : path)
        if (part == "..")
            throw ScriptInputError("expectFile needs a path without \"..\", found " + step::Quote(relative));
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    const fs::path full = fs::weakly_canonical(folder / path, ec);
    if (ec) return folder / path;  // nothing there to follow
    // Comparing by component keeps "/data2/x" from counting as inside "/data", which a plain text
    // prefix would allow. The empty test stops at the empty last component that a trailing
    // separator leaves on the base.
    auto b = base.begin(), f = full.begin();
    for (; b != base.end() && !b->empty(); ++b, ++f)
        if (f == full.end() || *b != *f)
            throw ScriptInputError("expectFile needs a path inside the data folder, found " +
                                   step::Quote(relative) + " (it leads outside)");
    return folder / path;
}

// Counts the folder's direct entries without descending. A link to a regular file counts, since
// is_regular_file follows links, and an entry whose type can't be read is left out.
int CountFiles(const fs::path& folder, std::string& error) {
    std::error_code ec;
    int count = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) ++count;
    }
    if (ec) error = ec.message();
    return count;
}

}  // namespace

void AddFileSteps(ScriptRunner& runner, fs::path dataFolder) {
    runner.AddStep("expectFile", [folder = std::move(dataFolder)](const json& arg) -> std::string {
        const std::string relative =
            step::Text(arg.is_object() ? step::Field(arg, "path", "expectFile") : arg, "expectFile");
        const fs::path path = Inside(folder, relative);
        const std::string quoted = step::Quote(relative);
        std::error_code ec;
        // symlink_status does not follow a link at the end of the path, so a link whose target is
        // gone still exists here.
        const fs::file_status status = fs::symlink_status(path, ec);
        const bool exists = fs::exists(status);
        if (arg.is_object() && arg.contains("files")) {
            const int want = step::WholeNumber(arg["files"], "expectFile \"files\"", 0, INT_MAX);
            // This status does follow links, so a link to a folder inside the data folder can be
            // counted. When "files" is given, "exists" is not looked at.
            if (!fs::is_directory(fs::status(path, ec)))
                return "a folder " + quoted + ", found " + (exists ? "a file" : "none");
            std::string error;
            const int found = CountFiles(path, error);
            if (!error.empty()) return "a readable folder " + quoted + ", found " + error;
            if (found != want)
                return quoted + " holding " + std::to_string(want) + " files, found " + std::to_string(found);
            return {};
        }
        const bool want =
            arg.is_object() && arg.contains("exists") ? step::Flag(arg["exists"], "expectFile") : true;
        if (want != exists) return quoted + (want ? " to exist, found none" : " to be absent, found it");
        return {};
    });
}

}  // namespace engine
