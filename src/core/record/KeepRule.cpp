#include "core/record/KeepRule.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace tessary::record {

struct KeepRule::State {
    Predicate rule;
    std::shared_mutex mutex;
    std::unordered_map<const RecordInfo*, std::vector<char>> marks;  // map nodes stay put: their data pointers hold
};

std::shared_ptr<KeepRule::State> KeepRule::make(Predicate rule) {
    auto state = std::make_shared<State>();
    state->rule = std::move(rule);
    return state;
}

bool KeepRule::operator()(std::string_view key) const {
    return state_ && state_->rule(key);
}

const char* KeepRule::marks(const RecordInfo& info) const {
    if (!state_)
        return nullptr;
    {
        std::shared_lock lock(state_->mutex);
        const auto found = state_->marks.find(&info);
        if (found != state_->marks.end())
            return found->second.data();
    }
    std::vector<char> made;
    made.reserve(info.fields().size() + 1);
    for (const Field& f : info.fields())
        made.push_back(state_->rule(f.key) ? 1 : 0);
    made.push_back(0);  // never empty, so its data is never null
    std::unique_lock lock(state_->mutex);
    return state_->marks.try_emplace(&info, std::move(made)).first->second.data();
}

}  // namespace tessary::record
