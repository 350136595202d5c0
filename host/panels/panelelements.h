#pragma once
// The host's presentation models and their elements as framework objects: a model found by name in
// the panel store (`IPMAccessManager`) and its elements by their path in it. The objects hold only
// the names; what they show and take is the store's, so an element read later shows what the panel
// holds then.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/panels/uielement.h"

namespace host {

// The model of that name as the plug-in sees it; the model is made in the store on first use.
Zyn::ZynSmartPointer<IPresentationModelInterface> presentationModelNamed(const std::string& name);

}  // namespace host
