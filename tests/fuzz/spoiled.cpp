/*
 * Makes up to three edits to a JSON text, each replacing what follows a randomly chosen colon. The
 * text is scanned for brackets and commas but not parsed, so a colon inside a string counts too,
 * and the result need not be JSON.
 */
#include "fuzz/spoiled.h"

#include "engine/core/utf.h"

namespace ludo {
namespace {

constexpr const char* Values[] = {"2147483647",
                                  "-2147483648",
                                  "9223372036854775807",
                                  "-9223372036854775808",
                                  "1000000",
                                  "null",
                                  "[]",
                                  "[-1,99,0,0]",
                                  "{}",
                                  "true",
                                  R"("")",
                                  R"("进行中")",
                                  R"("已结束")",
                                  R"("待选棋")",
                                  R"("印度棋")",
                                  R"("再跳")",
                                  R"("<color=#f00>{}")"};
}  // namespace

std::string Spoiled(std::string json, FuzzedDataProvider& input) {
    for (int changes = input.ConsumeIntegralInRange(0, 3); changes > 0; --changes) {
        const std::size_t colon = json.find(':', input.ConsumeIntegralInRange<std::size_t>(0, json.size()));
        if (colon == std::string::npos) continue;
        std::size_t end = colon + 1;
        // The value ends at the first comma or closing bracket at depth 0. After the colon in
        // {"a":[1,2],"b":3} the inner comma is at depth 1, so the whole [1,2] is replaced.
        for (int depth = 0; end < json.size(); ++end) {
            if (depth == 0 && Contains(",]}", {&json[end], 1})) break;
            depth += Contains("[{", {&json[end], 1}) - Contains("]}", {&json[end], 1});
        }
        // Of the eight kinds three give a small number, one a number up to 110, three a listed
        // value and one raw text.
        const int kind = input.ConsumeIntegralInRange(0, 7);
        json.replace(colon + 1, end - colon - 1,
                     kind < 3   ? std::to_string(input.ConsumeIntegralInRange(-2, 7))
                     : kind < 4 ? std::to_string(input.ConsumeIntegralInRange(0, 110))
                     : kind < 7 ? input.PickValueInArray(Values)
                                : input.ConsumeRandomLengthString(40));
    }
    return json;
}

}  // namespace ludo
