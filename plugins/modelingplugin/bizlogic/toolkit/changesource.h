#pragma once
// The name a tool gives as the source of the panel values it writes itself. Panel data services
// pass the name on with every change they announce, and a tool's reaction table passes by what
// comes back under it, so that a tool never reacts to its own writes.

namespace drovek::vorla::plugin::modeling {

inline constexpr const char* ToolChangeSource = "bizlogic";

}  // namespace drovek::vorla::plugin::modeling
