#pragma once
// The change kinds the observers react to. The host's observer manager sends the kinds of its own
// operations; the observers send the forwarded codes to reference entities and the regrouping kind
// to the old parent of a glue interaction themselves.

#include <cstdint>

namespace drovek::vorla::plugin::modeling::changekind {

inline constexpr std::int32_t None = 0;
// A discrete-tie representation was made and waits for its group.
inline constexpr std::int32_t Attached = 1;
inline constexpr std::int32_t Updated = 2;
inline constexpr std::int32_t Removed = 3;
// The entity left the model's display (suppressed, hidden from its parent's status note).
inline constexpr std::int32_t Withdrawn = 4;
inline constexpr std::int32_t StatusChanged = 5;
inline constexpr std::int32_t StateChanged = 6;
inline constexpr std::int32_t Created = 7;
inline constexpr std::int32_t Edited = 8;
inline constexpr std::int32_t ChildCountChanged = 11;
// The codes a reference entity receives for the changes of the entity it stands for.
inline constexpr std::int32_t ReferencedStatusChanged = 12;
inline constexpr std::int32_t ReferencedWithdrawn = 13;
inline constexpr std::int32_t ReferencedCreated = 14;
inline constexpr std::int32_t ReferencedStateChanged = 15;
// The entity is to be shown in the browser again.
inline constexpr std::int32_t Shown = 90;
// A glue interaction may now belong to another instance.
inline constexpr std::int32_t GlueRegroup = 108;

}  // namespace drovek::vorla::plugin::modeling::changekind
