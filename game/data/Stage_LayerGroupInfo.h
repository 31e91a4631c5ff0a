#pragma once
#include <vector>

namespace game {

// The middle floors of a floor group, by floor kind, in floor order (order 1 first).
class Stage_LayerGroupInfo {
public:
    int group = 0;
    std::vector<int> layerIdx;

    int GetGroup() const { return group; }
    const std::vector<int>& GetLayerIdxList() const { return layerIdx; }
    int GetLayerCount() const { return static_cast<int>(layerIdx.size()); }
    // By zero-based list index; -1 outside the list.
    int GetLayerIdx(int layerOrder) const {
        return layerOrder >= 0 && layerOrder < GetLayerCount() ? layerIdx[static_cast<size_t>(layerOrder)]
                                                               : -1;
    }
};

}  // namespace game
