#pragma once
// The framework's typed variant: a value written into its own stream and tagged with the type
// code of what was written. A value is taken out only as the type it was put in as: another type,
// an empty any, a set flag or a stream too short for the value answer false and leave the output
// unchanged. Copies copy the stream; moves hand it over.

#include <cstdint>
#include <memory>
#include <string>

#include <unicode/unistr.h>

#include "framework/kernel/zynmarshaller.h"
#include "framework/kernel/zyntypecode.h"

namespace Zyn {

// How a value type of the bindings travels in an any (framework/bindings/variantmarshalling.h).
template <class T>
struct ZynValueMarshalling;

class ZynAny_22_3 {
  public:
    ZynAny_22_3() noexcept = default;
    explicit ZynAny_22_3(bool value);
    explicit ZynAny_22_3(int value);
    explicit ZynAny_22_3(unsigned int value);
    explicit ZynAny_22_3(long value);
    explicit ZynAny_22_3(unsigned long value);
    explicit ZynAny_22_3(long long value);
    explicit ZynAny_22_3(unsigned long long value);
    explicit ZynAny_22_3(float value);
    explicit ZynAny_22_3(double value);
    explicit ZynAny_22_3(const std::string& value);
    explicit ZynAny_22_3(const char* value);
    explicit ZynAny_22_3(const icu::UnicodeString& value);
    // A value of a type that the bindings marshal (panel numbers, parameter lists, interface
    // pointers, ...); the binding's operator<<= writes it.
    template <class T, class = decltype(ZynValueMarshalling<T>::typeCode())>
    explicit ZynAny_22_3(const T& value) {
        *this <<= value;
    }

    ZynAny_22_3(const ZynAny_22_3& other);
    ZynAny_22_3(ZynAny_22_3&& other) noexcept;
    ZynAny_22_3& operator=(const ZynAny_22_3& other);
    ZynAny_22_3& operator=(ZynAny_22_3&& other) noexcept;
    ~ZynAny_22_3();

    // Gives the any a new, empty stream in place of the previous one and forgets the type; the
    // caller writes the value into it and then calls setData.
    ZynMarshaller_22_3* initializeStream();
    // Records the type of the stream's content. A stream other than the any's own is copied in.
    void setData(const ZynTypeCode_22_3& type, ZynMarshaller_22_3* stream);

    // Writes this any into a record's stream / reads an any written so back. A read of an unknown
    // type id or a short stream answers false and leaves the any unchanged.
    void marshaller_insert(ZynMarshaller_22_3& stream) const;
    bool marshaller_extract(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor);

    // True when a value can be taken out: flag clear, stream and type code set.
    bool hasValue() const noexcept { return flag_ == 0 && stream_ != nullptr && !type_.isNull(); }
    bool isEmpty() const noexcept { return stream_ == nullptr && type_.isNull(); }
    const ZynTypeCode_22_3& typeCode() const noexcept { return type_; }
    const ZynMarshaller_22_3* stream() const noexcept { return stream_; }
    std::uint8_t flag() const noexcept { return flag_; }
    void setFlag(std::uint8_t flag) noexcept { flag_ = flag; }
    void clear() noexcept;

    // The stream, positioned for reading, when the any holds a value of `type`; null otherwise.
    // This is the first step of every extraction.
    const ZynMarshaller_22_3* streamFor(const ZynTypeCode_22_3& type,
                                        ZynMarshaller_22_3::Cursor& cursor) const;

  private:
    ZynMarshaller_22_3* stream_ = nullptr;
    ZynTypeCode_22_3 type_;
    // The type forgotten by initializeStream, held until setData: an any written again with a
    // value of the same type takes it back instead of taking a new reference.
    ZynTypeCode_22_3 previousType_;
    std::uint8_t flag_ = 0;
};

ZynAny_22_3& operator<<=(ZynAny_22_3& any, bool value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, int value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, unsigned int value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, long value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, unsigned long value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, long long value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, unsigned long long value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, float value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, double value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const std::string& value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const char* value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const icu::UnicodeString& value);
ZynAny_22_3& operator<<=(ZynAny_22_3& any, const ZynAny_22_3& nested);

bool operator>>=(const ZynAny_22_3& any, bool& out);
bool operator>>=(const ZynAny_22_3& any, int& out);
bool operator>>=(const ZynAny_22_3& any, unsigned int& out);
bool operator>>=(const ZynAny_22_3& any, long& out);
bool operator>>=(const ZynAny_22_3& any, unsigned long& out);
bool operator>>=(const ZynAny_22_3& any, long long& out);
bool operator>>=(const ZynAny_22_3& any, unsigned long long& out);
bool operator>>=(const ZynAny_22_3& any, float& out);
bool operator>>=(const ZynAny_22_3& any, double& out);
bool operator>>=(const ZynAny_22_3& any, std::string& out);
bool operator>>=(const ZynAny_22_3& any, icu::UnicodeString& out);
// Takes out an any nested with `<<=` of an any.
bool operator>>=(const ZynAny_22_3& any, ZynAny_22_3& out);

}  // namespace Zyn
