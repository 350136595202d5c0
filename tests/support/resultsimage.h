#pragma once
// Writes the bytes of a results file (the layout host/results/resultsfile.h reads) straight into
// memory, without the HDF5 library: the fuzz target makes a file for every input, and the library's
// create and close of even an empty file cost several times a read. `ResultsImageWriter` makes
// groups, text attributes and float64 or int64 datasets at paths inside the file, as
// `ResultsFileWriter` (resultsfiles.h) does, and `closeToImage` answers an HDF5 file of the format
// the library writes as its latest: a version 3 superblock, version 2 object headers, each group's
// links kept in its own header, attributes in their owner's header, contiguous data, and the
// variable-length texts in one global heap collection.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A file image: the bytes of an HDF5 file held in memory.
using FileImage = std::vector<unsigned char>;

// The item a kind's values are written under; empty for a kind without values.
inline std::string valuesItemOf(const std::string& kind) {
    if (kind == "modes") {
        return "natural_frequencies";
    }
    if (kind == "buckling") {
        return "load_factors";
    }
    if (kind == "frequency_response") {
        return "frequencies";
    }
    return {};
}

namespace hdf5format {

static_assert(std::endian::native == std::endian::little, "values are copied as the file stores them");

// The checksum the format puts on its superblock and object headers: Bob Jenkins' lookup3 hash of
// the bytes, taken a byte at a time, with an initial value of 0.
inline std::uint32_t checksum(const unsigned char* key, std::size_t length) {
    const auto rot = [](std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); };
    std::uint32_t a = 0xdeadbeefU + static_cast<std::uint32_t>(length);
    std::uint32_t b = a;
    std::uint32_t c = a;
    const auto word = [&](std::size_t at, std::size_t count) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value |= static_cast<std::uint32_t>(key[at + i]) << (8 * i);
        }
        return value;
    };
    std::size_t at = 0;
    while (length - at > 12) {
        a += word(at, 4);
        b += word(at + 4, 4);
        c += word(at + 8, 4);
        a -= c, a ^= rot(c, 4), c += b;
        b -= a, b ^= rot(a, 6), a += c;
        c -= b, c ^= rot(b, 8), b += a;
        a -= c, a ^= rot(c, 16), c += b;
        b -= a, b ^= rot(a, 19), a += c;
        c -= b, c ^= rot(b, 4), b += a;
        at += 12;
    }
    const std::size_t rest = length - at;
    if (rest == 0) {
        return c;
    }
    a += word(at, std::min<std::size_t>(rest, 4));
    if (rest > 4) {
        b += word(at + 4, std::min<std::size_t>(rest - 4, 4));
    }
    if (rest > 8) {
        c += word(at + 8, rest - 8);
    }
    c ^= b, c -= rot(b, 14);
    a ^= c, a -= rot(c, 11);
    b ^= a, b -= rot(a, 25);
    c ^= b, c -= rot(b, 16);
    a ^= c, a -= rot(c, 4);
    b ^= a, b -= rot(a, 14);
    c ^= b, c -= rot(b, 24);
    return c;
}

// Little-endian fields written one after another into an image sized for them, as every field of
// the format is stored; without an image the fields are only counted.
class Bytes {
  public:
    Bytes() = default;
    Bytes(FileImage& image, std::size_t at) : image_(&image), at_(at) {}
    void u8(std::uint64_t value) { put(value, 1); }
    void u16(std::uint64_t value) { put(value, 2); }
    void u32(std::uint64_t value) { put(value, 4); }
    void u64(std::uint64_t value) { put(value, 8); }
    void text(const std::string& value) {
        raw(reinterpret_cast<const unsigned char*>(value.data()), value.size());
    }
    void raw(const unsigned char* value, std::size_t size) {
        if (image_ != nullptr && size != 0) {
            std::memcpy(image_->data() + at_, value, size);
        }
        at_ += size;
    }
    // The image is zeroed when it is sized.
    void zeros(std::size_t count) { at_ += count; }
    // The checksum of the bytes from `from` up to here, appended.
    void sealFrom(std::size_t from) {
        u32(image_ == nullptr ? 0 : checksum(image_->data() + from, at_ - from));
    }
    // A 2-byte size, written at `place` once what it measures is written.
    void sizeAt(std::size_t place, std::size_t size) {
        if (image_ != nullptr) {
            (*image_)[place] = static_cast<unsigned char>(size);
            (*image_)[place + 1] = static_cast<unsigned char>(size >> 8);
        }
    }
    std::size_t at() const { return at_; }

  private:
    FileImage* image_ = nullptr;
    std::size_t at_ = 0;

    // The low `width` bytes of the value, which on this little-endian machine come first.
    void put(std::uint64_t value, std::size_t width) {
        if (image_ != nullptr) {
            std::memcpy(image_->data() + at_, &value, width);
        }
        at_ += width;
    }
};

// Addresses and lengths are 8 bytes; the undefined address has every bit set.
inline constexpr std::uint64_t Undefined = std::numeric_limits<std::uint64_t>::max();
inline constexpr unsigned char Signature[] = {0x89, 'H', 'D', 'F', '\r', '\n', 0x1a, '\n'};
inline constexpr std::size_t SuperblockBytes = 48;
inline constexpr std::uint8_t SuperblockVersion = 3;
inline constexpr std::uint8_t OffsetBytes = 8;
inline constexpr std::uint8_t LengthBytes = 8;
inline constexpr std::uint8_t ObjectHeaderVersion = 2;
// The smallest global heap collection the format allows.
inline constexpr std::size_t HeapCollectionBytes = 4096;
inline constexpr std::size_t HeapHeaderBytes = 16;
inline constexpr std::size_t HeapObjectHeaderBytes = 16;
inline constexpr std::size_t HeapAlignment = 8;

// Header message types.
enum Message : std::uint8_t {
    Dataspace = 0x01,
    LinkInfo = 0x02,
    Datatype = 0x03,
    FillValue = 0x05,
    Link = 0x06,
    Layout = 0x08,
    GroupInfo = 0x0a,
    Attribute = 0x0c,
    AttributeInfo = 0x15,
};
// A message whose contents never change once the object is made, and one never shared.
inline constexpr std::uint8_t ConstantMessage = 0x01;
inline constexpr std::uint8_t UnsharedMessage = 0x04;

// Datatype encodings: the class and version byte, three bytes of class bits, the size, then the
// class's properties.
inline void float64Type(Bytes& out) {
    out.u8(0x11);  // version 1, floating point
    out.u8(0x20);  // little-endian, no padding, the mantissa's leading bit implied
    out.u8(63);    // the sign bit
    out.u8(0);
    out.u32(8);
    out.u16(0);   // bit offset
    out.u16(64);  // precision
    out.u8(52);   // exponent location and size
    out.u8(11);
    out.u8(0);  // mantissa location and size
    out.u8(52);
    out.u32(1023);  // exponent bias
}
inline void integerType(Bytes& out, bool isSigned, std::uint32_t bytes) {
    out.u8(0x10);  // version 1, fixed point
    out.u8(isSigned ? 0x08 : 0x00);
    out.u8(0);
    out.u8(0);
    out.u32(bytes);
    out.u16(0);
    out.u16(bytes * 8);
}
// A text of fixed length, null-terminated, ASCII.
inline void fixedTextType(Bytes& out, std::uint32_t size) {
    out.u8(0x13);
    out.u8(0);
    out.u8(0);
    out.u8(0);
    out.u32(size);
}
// A text of variable length: a sequence of unsigned bytes, stored as its length and the global heap
// object that holds it.
inline constexpr std::uint32_t VariableTextBytes = 4 + OffsetBytes + 4;
inline void variableTextType(Bytes& out) {
    out.u8(0x19);  // version 1, variable length
    out.u8(0x01);  // a string, null-terminated, ASCII
    out.u8(0);
    out.u8(0);
    out.u32(VariableTextBytes);
    integerType(out, false, 1);
}

// A scalar, or a simple extent whose maximum is its size.
inline void dataspace(Bytes& out, const std::vector<std::uint64_t>& dims) {
    out.u8(2);  // version
    out.u8(dims.size());
    out.u8(dims.empty() ? 0 : 1);  // the maximum extent follows
    out.u8(dims.empty() ? 0 : 1);  // scalar or simple
    for (int pass = 0; pass < (dims.empty() ? 0 : 2); ++pass) {
        for (const std::uint64_t dim : dims) {
            out.u64(dim);
        }
    }
}

}  // namespace hdf5format

class ResultsImageWriter {
  public:
    ResultsImageWriter() {
        nodes_.reserve(TypicalObjects);
        nodes_.push_back(Node{});
    }

    // A group at the path ("steps", "steps/0"); its parent must be there.
    void group(const std::string& path) { add(path, Node{}); }

    // A text attribute of the object at the path ("/" for the root), of variable or fixed length. A
    // text of variable length ends at its first null, as one passed to the library as a C string.
    void text(const std::string& owner, const std::string& name, const std::string& value,
              bool variable = true) {
        Node& node = nodes_[find(owner)];
        for (const auto& attribute : node.attributes) {
            if (attribute.name == name) {
                throw std::runtime_error(owner + " already has an attribute " + name);
            }
        }
        node.attributes.push_back({name, variable ? std::string(value.c_str()) : value, variable});
    }

    // A dataset of the shape; with no values it is declared only, and holds no storage.
    void float64(const std::string& path, const std::vector<std::uint64_t>& dims,
                 const std::vector<double>& values) {
        dataset(path, Element::Float64, dims, values);
    }
    void int64(const std::string& path, const std::vector<std::int64_t>& values) {
        dataset(path, Element::Int64, {values.size()}, values);
    }

    // The file's bytes; the writer then writes no more.
    // The file's bytes; the writer then writes no more. They are written into `reused`, whose
    // memory is kept where it is large enough, so that one image after another can take the memory
    // of the one before.
    FileImage closeToImage(FileImage reused = {}) {
        if (closed_) {
            throw std::runtime_error("the image was taken already");
        }
        closed_ = true;
        encode(reused);
        return reused;
    }

  private:
    enum class Element { Float64, Int64 };
    static constexpr std::size_t ElementBytes = 8;
    // Objects room is made for at the start: the groups and datasets of a file of a few steps.
    static constexpr std::size_t TypicalObjects = 16;

    struct Text {
        std::string name;
        std::string value;
        bool variable;
    };
    struct Node {
        std::string name;
        bool isDataset = false;
        std::vector<std::size_t> children;
        std::vector<Text> attributes;
        Element element = Element::Float64;
        std::vector<std::uint64_t> dims;
        FileImage data;
    };

    // The root first; a node's children are its links, in the order they were made.
    std::vector<Node> nodes_;
    bool closed_ = false;

    std::size_t find(const std::string& path) const {
        if (closed_) {
            throw std::runtime_error("the image was taken already");
        }
        std::size_t at = 0;
        std::size_t begin = 0;
        while (begin < path.size()) {
            std::size_t end = path.find('/', begin);
            end = end == std::string::npos ? path.size() : end;
            const std::string name = path.substr(begin, end - begin);
            begin = end + 1;
            if (name.empty()) {
                continue;
            }
            const auto& children = nodes_[at].children;
            const auto child = std::find_if(children.begin(), children.end(),
                                            [&](std::size_t index) { return nodes_[index].name == name; });
            if (child == children.end() || nodes_[at].isDataset) {
                throw std::runtime_error("no object at " + path);
            }
            at = *child;
        }
        return at;
    }

    void add(const std::string& path, Node node) {
        const std::size_t slash = path.rfind('/');
        const std::size_t parent = find(slash == std::string::npos ? std::string() : path.substr(0, slash));
        node.name = slash == std::string::npos ? path : path.substr(slash + 1);
        for (const std::size_t child : nodes_[parent].children) {
            if (nodes_[child].name == node.name) {
                throw std::runtime_error("there is an object at " + path + " already");
            }
        }
        if (node.name.empty() || nodes_[parent].isDataset) {
            throw std::runtime_error("no object can be made at " + path);
        }
        nodes_.push_back(std::move(node));
        nodes_[parent].children.push_back(nodes_.size() - 1);
    }

    template <class Value>
    void dataset(const std::string& path, Element element, const std::vector<std::uint64_t>& dims,
                 const std::vector<Value>& values) {
        std::uint64_t count = 1;
        for (const std::uint64_t dim : dims) {
            count *= dim;
        }
        if (!values.empty() && values.size() != count) {
            throw std::runtime_error("the values do not fill the extent of " + path);
        }
        Node node;
        node.isDataset = true;
        node.element = element;
        node.dims = dims;
        node.data.resize(values.size() * sizeof(Value));
        if (!values.empty()) {
            std::memcpy(node.data.data(), values.data(), node.data.size());
        }
        add(path, std::move(node));
    }

    // Where each piece of the file goes, and the size of each header's messages.
    struct Places {
        std::vector<std::uint64_t> headers;
        std::vector<std::uint64_t> data;
        std::vector<std::size_t> messages;
        std::uint64_t heap = hdf5format::Undefined;
        std::size_t heapObjects = 0;
    };

    static std::uint64_t countOf(const Node& node) {
        std::uint64_t count = 1;
        for (const std::uint64_t dim : node.dims) {
            count *= dim;
        }
        return count;
    }

    // The global heap collection of every variable-length text, in the order the headers name them
    // (objects are numbered from 1).
    std::size_t heapUsed() const {
        using namespace hdf5format;
        std::size_t used = HeapHeaderBytes;
        for (const Node& node : nodes_) {
            for (const Text& text : node.attributes) {
                if (text.variable) {
                    used += HeapObjectHeaderBytes + aligned(text.value.size());
                }
            }
        }
        return used;
    }
    static std::size_t aligned(std::size_t size) {
        return (size + hdf5format::HeapAlignment - 1) / hdf5format::HeapAlignment * hdf5format::HeapAlignment;
    }
    void heapCollection(hdf5format::Bytes& out, std::size_t size) const {
        using namespace hdf5format;
        out.text("GCOL");
        out.u8(1);  // version
        out.zeros(3);
        out.u64(size);
        std::uint16_t index = 0;
        for (const Node& node : nodes_) {
            for (const Text& text : node.attributes) {
                if (text.variable) {
                    out.u16(++index);
                    out.u16(0);  // reference count
                    out.u32(0);
                    out.u64(text.value.size());
                    out.text(text.value);
                    out.zeros(aligned(text.value.size()) - text.value.size());
                }
            }
        }
        // The rest is free space, an object numbered 0 whose size counts its own header; a rest too
        // small for a header is free space without one.
        const std::size_t used = heapUsed();
        if (size - used >= HeapObjectHeaderBytes) {
            out.zeros(8);
            out.u64(size - used);
        }
        out.zeros(size - used - (size - used >= HeapObjectHeaderBytes ? HeapObjectHeaderBytes : 0));
    }

    // A node's messages, their addresses taken from `places`.
    void messages(hdf5format::Bytes& out, std::size_t index, const Places& places,
                  std::uint16_t& heapObject) const {
        using namespace hdf5format;
        const Node& node = nodes_[index];
        const auto message = [&](Message type, std::uint8_t flags, const auto& body) {
            out.u8(type);
            const std::size_t size = out.at();
            out.u16(0);
            out.u8(flags);
            body();
            out.sizeAt(size, out.at() - size - 3);
        };
        if (node.isDataset) {
            message(Dataspace, 0, [&] { dataspace(out, node.dims); });
            message(Datatype, ConstantMessage, [&] {
                node.element == Element::Float64 ? float64Type(out) : integerType(out, true, ElementBytes);
            });
            message(FillValue, ConstantMessage, [&] {
                out.u8(3);     // version
                out.u8(0x0a);  // space allocated late, filled only if a value is set, none is
            });
            message(Layout, 0, [&] {
                out.u8(3);  // version
                out.u8(1);  // contiguous
                out.u64(node.data.empty() ? Undefined : places.data[index]);
                out.u64(countOf(node) * ElementBytes);
            });
        } else {
            message(LinkInfo, 0, [&] {
                out.u8(0);           // version
                out.u8(0);           // no creation order
                out.u64(Undefined);  // no fractal heap: the links are messages of this header
                out.u64(Undefined);
            });
            // Version and flags: the library's defaults.
            message(GroupInfo, ConstantMessage, [&] { out.u16(0); });
            for (const std::size_t child : node.children) {
                const std::string& name = nodes_[child].name;
                message(Link, 0, [&] {
                    out.u8(1);  // version
                    const bool longName = name.size() > std::numeric_limits<std::uint8_t>::max();
                    out.u8(longName ? 1 : 0);  // a hard link, its name's length in 1 or 2 bytes
                    longName ? out.u16(name.size()) : out.u8(name.size());
                    out.text(name);
                    out.u64(places.headers[child]);
                });
            }
        }
        if (!node.attributes.empty()) {
            // The attributes are messages of this header too, and the info counts them.
            message(AttributeInfo, UnsharedMessage, [&] {
                out.u8(0);  // version
                out.u8(0);  // no creation order
                out.u64(Undefined);
                out.u64(Undefined);
            });
        }
        for (const Text& text : node.attributes) {
            const std::uint32_t size = std::max<std::size_t>(text.value.size(), 1);
            message(Attribute, 0, [&] {
                Bytes type;
                text.variable ? variableTextType(type) : fixedTextType(type, size);
                Bytes space;
                dataspace(space, {});
                out.u8(3);  // version
                out.u8(0);  // neither type nor space shared
                out.u16(text.name.size() + 1);
                out.u16(type.at());
                out.u16(space.at());
                out.u8(0);  // an ASCII name
                out.text(text.name);
                out.u8(0);
                text.variable ? variableTextType(out) : fixedTextType(out, size);
                dataspace(out, {});
                if (text.variable) {
                    out.u32(text.value.size());
                    out.u64(places.heap);
                    out.u32(++heapObject);
                } else {
                    out.text(text.value);
                    out.zeros(size - text.value.size());
                }
            });
        }
    }

    // The width of a header's field for the size of its messages, as the flags encode it.
    static std::uint8_t sizeWidthCode(std::size_t size) {
        if (size <= std::numeric_limits<std::uint8_t>::max()) {
            return 0;
        }
        return size <= std::numeric_limits<std::uint16_t>::max() ? 1 : 2;
    }
    static std::size_t headerBytes(std::size_t messages) {
        constexpr std::size_t Prefix = 6;  // signature, version, flags
        constexpr std::size_t Checksum = 4;
        return Prefix + (std::size_t{1} << sizeWidthCode(messages)) + messages + Checksum;
    }
    void header(hdf5format::Bytes& out, std::size_t index, const Places& places,
                std::uint16_t& heapObject) const {
        using namespace hdf5format;
        const std::size_t start = out.at();
        const std::size_t size = places.messages[index];
        out.text("OHDR");
        out.u8(ObjectHeaderVersion);
        const std::uint8_t width = sizeWidthCode(size);
        out.u8(width);  // no times, no attribute phase change
        width == 0 ? out.u8(size) : (width == 1 ? out.u16(size) : out.u32(size));
        messages(out, index, places, heapObject);
        out.sealFrom(start);
    }

    void encode(FileImage& image) const {
        using namespace hdf5format;
        // Headers come after the superblock, root first, then the heap, then each dataset's values.
        Places places;
        places.headers.assign(nodes_.size(), 0);
        places.data.assign(nodes_.size(), 0);
        places.messages.assign(nodes_.size(), 0);
        std::uint64_t at = SuperblockBytes;
        std::uint16_t heapObject = 0;
        for (std::size_t index = 0; index < nodes_.size(); ++index) {
            Bytes counted;
            messages(counted, index, places, heapObject);
            places.messages[index] = counted.at();
            places.headers[index] = at;
            at += headerBytes(counted.at());
        }
        const std::size_t heapSize = heapObject == 0 ? 0 : std::max(HeapCollectionBytes, heapUsed());
        if (heapSize != 0) {
            places.heap = at;
            at += heapSize;
        }
        for (std::size_t index = 0; index < nodes_.size(); ++index) {
            places.data[index] = at;
            at += nodes_[index].data.size();
        }

        image.assign(at, 0);
        Bytes file(image, 0);
        file.raw(Signature, sizeof Signature);
        file.u8(SuperblockVersion);
        file.u8(OffsetBytes);
        file.u8(LengthBytes);
        file.u8(0);           // consistency flags: closed cleanly
        file.u64(0);          // base address
        file.u64(Undefined);  // no superblock extension
        file.u64(at);         // end of file
        file.u64(places.headers[0]);
        file.sealFrom(0);
        heapObject = 0;
        for (std::size_t index = 0; index < nodes_.size(); ++index) {
            header(file, index, places, heapObject);
        }
        if (heapSize != 0) {
            heapCollection(file, heapSize);
        }
        for (const Node& node : nodes_) {
            file.raw(node.data.data(), node.data.size());
        }
    }
};

}  // namespace testsupport
