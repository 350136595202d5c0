#pragma once
// The camera framed on the whole model: one way for the view's command and for the accessor that
// tools reach through the display data manager.

namespace host::viewframing {

// Frames the box of everything the model holds; the home view for an empty model. False, leaving
// the view alone, without a live host.
bool fitModel();

}  // namespace host::viewframing
