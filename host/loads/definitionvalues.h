#pragma once
// The values a load definition carries: the keys of its components, static and dynamic, how an
// enforced motion's components pair with a force/moment's names, and a component as a panel wrote
// it. The definition's entity reads and writes them through its property table by these keys.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/kernel/zynany.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"

namespace host::definitionvalues {

// An enforced motion's definition names its components after the motion, static ("TX" ... "RZ")
// and dynamic ("DTX" ... "DRZ"), while the panel's load representations name them as a
// force/moment's ("FX" ... "MZ", "DFX" ... "DMZ"). In a definition of that kind both names are one
// value, kept under the force/moment's name, so that what the one writes the other reads.
struct MotionKey {
    const char* motion;
    const char* kept;
};
inline constexpr MotionKey StaticMotionKeys[] = {
    {definitionkey::TX, definitionkey::FX}, {definitionkey::TY, definitionkey::FY},
    {definitionkey::TZ, definitionkey::FZ}, {definitionkey::RX, definitionkey::MX},
    {definitionkey::RY, definitionkey::MY}, {definitionkey::RZ, definitionkey::MZ}};
inline constexpr MotionKey DynamicMotionKeys[] = {
    {definitionkey::DTX, definitionkey::DFX}, {definitionkey::DTY, definitionkey::DFY},
    {definitionkey::DTZ, definitionkey::DFZ}, {definitionkey::DRX, definitionkey::DMX},
    {definitionkey::DRY, definitionkey::DMY}, {definitionkey::DRZ, definitionkey::DMZ}};

// The force/moment's name under which the motion's component `name` is kept; null when `name` is
// none of `keys`.
template <std::size_t N>
const char* keptKeyOf(const MotionKey (&keys)[N], const std::string& name) {
    for (const MotionKey& pair : keys) {
        if (name == pair.motion) {
            return pair.kept;
        }
    }
    return nullptr;
}

// The property keys of a component, static and dynamic.
const char* staticKey(LoadComponent component);
const char* dynamicKey(LoadComponent component);
bool isDynamicComponentKey(const std::string& name);
// The code of the first component, as load-peak methods number them.
inline constexpr std::int32_t FirstComponentCode = 1;

// A component or a magnitude as the panel wrote it: a value that may be unset, or a bare panel
// number or double, which count as set.
drovek::vorla::plugin::modeling::SettedFloatValueWraper componentOf(const Zyn::ZynAny_22_3& value);

}  // namespace host::definitionvalues
