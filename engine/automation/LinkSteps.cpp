/*
 * Checks what the game asked the link service to open or share. The step reads the recorded calls
 * each time it runs and compares the most recent one, so earlier calls matter only to "none". A
 * mismatch is returned as text and a malformed argument throws.
 */
#include "engine/automation/LinkSteps.h"

#include "engine/automation/StepArguments.h"

namespace engine {
namespace {

using nlohmann::json;
using step::Quote;

// A match in either the subject or the text is enough. An empty want matches whatever was shared
// last, but still fails when nothing was.
std::string CheckShare(const FakeLinkService& links, const std::string& want) {
    if (links.Shares().empty()) return "a share containing " + Quote(want) + ", found none";
    const ShareCall& last = links.Shares().back();
    if (last.subject.find(want) != std::string::npos || last.text.find(want) != std::string::npos) return {};
    return "a share containing " + Quote(want) + ", found " + Quote(last.subject) + " " + Quote(last.text);
}

}  // namespace

void AddLinkSteps(ScriptRunner& runner, const FakeLinkService& links) {
    runner.AddStep("expectLink", [&links](const json& arg) -> std::string {
        const auto& opened = links.OpenedAddresses();
        const std::string found = opened.empty() ? "none" : Quote(opened.back());
        if (arg.is_string()) {
            const std::string want = arg.get<std::string>();
            if (opened.empty() || opened.back() != want)
                return "address " + Quote(want) + " opened, found " + found;
            return {};
        }
        if (!arg.is_object())
            throw ScriptInputError("expectLink needs an address or an object, found " + step::Brief(arg));
        // The keys are tried in the order contains, none, shared, and the first one present
        // decides alone.
        if (arg.contains("contains")) {
            const std::string want = step::Text(arg["contains"], "expectLink");
            if (opened.empty() || opened.back().find(want) == std::string::npos)
                return "an opened address containing " + Quote(want) + ", found " + found;
            return {};
        }
        if (arg.contains("none")) {
            // With false the step passes whatever was opened.
            if (step::Flag(arg["none"], "expectLink") && !opened.empty())
                return "no address opened, found " + found;
            return {};
        }
        if (arg.contains("shared")) return CheckShare(links, step::Text(arg["shared"], "expectLink"));
        throw ScriptInputError("expectLink needs an address, \"contains\", \"none\" or \"shared\"");
    });
}

}  // namespace engine
