#pragma once
// Facet bodies (scanned triangles without faces of their own) are no picks for the tools that
// build on faces and edges: what the selection holds of them is taken out of it, and the view's
// selection light follows.

namespace drovek::vorla::plugin::modeling {

// The cursor over a facet body, where such a tool refuses it.
inline constexpr const char* FacetBodyCursor = "cursor_cannot_perform.cur";

// Takes the facet bodies out of the host's selection; nothing when it holds none.
void clearFacetSelection();

}  // namespace drovek::vorla::plugin::modeling
