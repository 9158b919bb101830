#pragma once
// The object pools by name. The Runtime owns one (Runtime::Current().pools(), or Pools()), counts
// the pools' delayed returns down once per frame after the tweens, and forgets every pool when it ends.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/pool/Pool.h"

namespace engine {

class PoolDirectory {
public:
    // A new pool with its own root scene object, named after the pool; the existing pool when the
    // name is taken.
    Pool& Create(std::string name);
    // nullptr, with an error line, when no pool bears the name.
    Pool* Find(std::string_view name) const;

    // Delayed returns count game time, so they stand still only when the time scale is 0.
    void Update(float scaledDt);
    void Clear() { pools_.clear(); }

private:
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> pools_;
};

// The current runtime's pools.
PoolDirectory& Pools();

}  // namespace engine
