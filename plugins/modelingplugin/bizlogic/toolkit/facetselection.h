#pragma once
// Facet bodies (scanned triangles without faces of their own) are no picks for the tools that
// build on faces and edges: what the selection holds of them is taken out of it, and the view's
// selection light follows.

namespace drovek::vorla::plugin::modeling {

// Takes the facet bodies out of the host's selection; nothing when it holds none.
void clearFacetSelection();

}  // namespace drovek::vorla::plugin::modeling
