/*
 * Reads step results from an HDF5 file into memory and refuses a file that lacks the expected
 * layout. `read` opens the file, takes the unit system, counts the steps and parses them by
 * number; `readDisplacements` does the same for a single step and skips the unit system. The
 * reader's checks return a fault with file, item and reason, or nothing on success, so a set
 * optional means failure and ends the read. The caller's results are assigned only once everything
 * has passed, and handles close the library's identifiers on each way out.
 */
#include "host/results/resultsfile.h"

#include <hdf5.h>

#include <array>
#include <type_traits>
#include <utility>

namespace host::resultsfile {
namespace {

using Zyn::Nalv::ImportedStepResults;
using Zyn::Nalv::ResultStepKind;

// The kinds a file may name. `readStep` compares the file's text with the name of each, so a new
// kind must be added here, or its steps are refused, and also in `valuesItemOf` if it carries a
// list of values.
constexpr std::array StepKinds{ResultStepKind::LinearStatic, ResultStepKind::Buckling, ResultStepKind::Modes,
                               ResultStepKind::FrequencyResponse};
// The longest text attribute read; a kind or a unit system's name is a few dozen bytes.
constexpr std::size_t MaxTextBytes = 4096;
constexpr std::size_t Float64Bytes = 8;
constexpr std::size_t Int64Bytes = 8;
// Sizes the `dims` array of `Extent`. The library writes one entry per dimension into it, so
// `openDataset` must not be asked for a higher rank.
constexpr int MaxRank = 2;
static_assert(std::is_same_v<hid_t, std::int64_t> && DefaultFileAccess == H5P_DEFAULT,
              "the options name a file-access list by the library's own identifier");

// One HDF5 identifier, closed with the function of its kind when it goes.
class Handle {
  public:
    using Close = herr_t (*)(hid_t);
    // A negative identifier, which the library returns on failure, may be passed in directly: the
    // handle is then invalid and closes nothing. Callers can therefore wrap an open call first and
    // test `valid()` afterwards.
    Handle(hid_t id, Close close) : id_(id), close_(close) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, H5I_INVALID_HID)), close_(other.close_) {}
    Handle& operator=(Handle&& other) noexcept {
        // Without this test a self-assignment would close the identifier and then take over the
        // invalid one left behind.
        if (this != &other) {
            release();
            id_ = std::exchange(other.id_, H5I_INVALID_HID);
            close_ = other.close_;
        }
        return *this;
    }
    ~Handle() { release(); }
    hid_t id() const { return id_; }
    bool valid() const { return id_ >= 0; }

  private:
    hid_t id_;
    Close close_;

    void release() {
        if (id_ >= 0) {
            close_(id_);
        }
        id_ = H5I_INVALID_HID;
    }
};

// The library prints its own error stack to the standard error stream unless told not to; the
// reader reports every failure itself.
void silenceLibrary() {
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

class FileReader {
  public:
    explicit FileReader(std::string path) : path_(std::move(path)) {}

    std::optional<ReadFault> open(hid_t fileAccess, Handle& file) {
        // Done before the first call that can fail, so that a path that is no HDF5 file prints
        // nothing either.
        silenceLibrary();
        Handle opened(H5Fopen(path_.c_str(), H5F_ACC_RDONLY, fileAccess), &H5Fclose);
        if (!opened.valid()) {
            // The item is empty because the fault concerns the file as a whole.
            return fault("", "cannot be opened as an HDF5 file");
        }
        file = std::move(opened);
        return std::nullopt;
    }

    std::optional<ReadFault> readUnitSystem(hid_t file, std::string& unitSystem) {
        return readText(file, item::UnitSystem, item::UnitSystem, unitSystem);
    }

    // Opens /steps and counts its members, which must be 0 .. count - 1.
    std::optional<ReadFault> openSteps(hid_t file, Handle& steps, std::size_t& count) {
        if (auto refused = requireHardLink(file, item::Steps, item::Steps)) {
            return refused;
        }
        Handle group(H5Gopen2(file, item::Steps, H5P_DEFAULT), &H5Gclose);
        H5G_info_t info{};
        if (!group.valid() || H5Gget_info(group.id(), &info) < 0) {
            return fault(item::Steps, "is not a group");
        }
        // The count comes from the file and sizes the vector of steps in `read`, so it is bounded
        // before anything is allocated by it.
        if (info.nlinks > MaxSteps) {
            return fault(item::Steps, "has more than " + std::to_string(MaxSteps) + " steps");
        }
        count = static_cast<std::size_t>(info.nlinks);
        steps = std::move(group);
        return std::nullopt;
    }

    std::optional<ReadFault> readStep(hid_t steps, std::size_t index, const ReadOptions& options,
                                      ImportedStepResults& step) {
        // Steps are looked up by their decimal number, not by their order in the group. With two
        // members named 0 and 2 the count is 2, so steps 0 and 1 are asked for, and the file is
        // refused because steps/1 is missing.
        const std::string name = std::to_string(index);
        const std::string where = std::string(item::Steps) + "/" + name;
        if (auto refused = requireHardLink(steps, name.c_str(), where)) {
            return refused;
        }
        Handle group(H5Gopen2(steps, name.c_str(), H5P_DEFAULT), &H5Gclose);
        if (!group.valid()) {
            return fault(where, "is not a group");
        }
        std::string kindName;
        if (auto refused = readText(group.id(), item::Kind, where + "/" + item::Kind, kindName)) {
            return refused;
        }
        std::optional<ResultStepKind> kind;
        for (const ResultStepKind each : StepKinds) {
            if (Zyn::Nalv::resultStepKindName(each) == kindName) {
                kind = each;
            }
        }
        if (!kind) {
            return fault(where + "/" + item::Kind, "names no kind of step (\"" + kindName + "\")");
        }
        // Filled locally and moved out at the end, so a step refused halfway leaves the caller's
        // `step` untouched.
        ImportedStepResults read;
        read.kind = *kind;
        // A linear static step has no list of values: the item is null, `values` stays empty and
        // nothing is looked up.
        if (const char* valuesItem = valuesItemOf(*kind)) {
            if (auto refused = readValues(group.id(), valuesItem, where, read.values)) {
                return refused;
            }
        }
        if (auto refused = readNodeRows(group.id(), where, options.displacements, read)) {
            return refused;
        }
        step = std::move(read);
        return std::nullopt;
    }

  private:
    std::string path_;

    ReadFault fault(std::string item, std::string reason) const {
        return {path_, std::move(item), std::move(reason)};
    }

    static const char* valuesItemOf(ResultStepKind kind) {
        switch (kind) {
            case ResultStepKind::Modes:
                return item::NaturalFrequencies;
            case ResultStepKind::Buckling:
                return item::LoadFactors;
            case ResultStepKind::FrequencyResponse:
                return item::Frequencies;
            case ResultStepKind::LinearStatic:
                break;
        }
        return nullptr;
    }

    // A member that is present as a link within the file: a soft or external link could make the
    // reader open some other object or file, so none is followed. The link is looked up once; only
    // one that cannot be is asked after again, to tell a missing member from one that is there.
    std::optional<ReadFault> requireHardLink(hid_t parent, const char* name, const std::string& where) const {
        H5L_info_t info{};
        if (H5Lget_info(parent, name, &info, H5P_DEFAULT) < 0) {
            return fault(where,
                         H5Lexists(parent, name, H5P_DEFAULT) <= 0 ? "is missing" : "is a link to elsewhere");
        }
        if (info.type != H5L_TYPE_HARD) {
            return fault(where, "is a link to elsewhere");
        }
        return std::nullopt;
    }

    std::optional<ReadFault> readText(hid_t owner, const char* name, const std::string& where,
                                      std::string& text) const {
        // Opened first, and asked after only when it cannot be opened.
        Handle attribute(H5Aopen(owner, name, H5P_DEFAULT), &H5Aclose);
        // An attribute that is there but cannot be opened passes this test; its type and space
        // then stay invalid, and it is refused as not being a text.
        if (!attribute.valid() && H5Aexists(owner, name) <= 0) {
            return fault(where, "is missing");
        }
        Handle type(attribute.valid() ? H5Aget_type(attribute.id()) : H5I_INVALID_HID, &H5Tclose);
        Handle space(attribute.valid() ? H5Aget_space(attribute.id()) : H5I_INVALID_HID, &H5Sclose);
        if (!type.valid() || !space.valid() || H5Tget_class(type.id()) != H5T_STRING) {
            return fault(where, "is not a text");
        }
        // An array of texts is refused even when it has one element, since both readers below have
        // room for a single value.
        if (H5Sget_simple_extent_type(space.id()) != H5S_SCALAR) {
            return fault(where, "is not a single text");
        }
        const htri_t variable = H5Tis_variable_str(type.id());
        if (variable < 0) {
            return fault(where, "is not a text");
        }
        // The two storage forms need different memory: for a variable-length text the library
        // allocates the characters and returns a pointer, while a fixed-length one is written into
        // a buffer the reader provides.
        return variable > 0 ? readVariableText(attribute.id(), where, text)
                            : readFixedText(attribute.id(), type.id(), where, text);
    }

    std::optional<ReadFault> readVariableText(hid_t attribute, const std::string& where,
                                              std::string& text) const {
        Handle memory(H5Tcopy(H5T_C_S1), &H5Tclose);
        char* read = nullptr;
        if (!memory.valid() || H5Tset_size(memory.id(), H5T_VARIABLE) < 0 ||
            H5Aread(attribute, memory.id(), static_cast<void*>(&read)) < 0) {
            return fault(where, "cannot be read");
        }
        // A text stored as null reads as an empty one.
        std::string value = read == nullptr ? std::string() : std::string(read);
        // The characters belong to the library's allocator and must go back through its own
        // function. This stands before the length test, so a text that is too long is released as
        // well.
        H5free_memory(read);
        if (value.size() > MaxTextBytes) {
            return fault(where, "is longer than " + std::to_string(MaxTextBytes) + " bytes");
        }
        text = std::move(value);
        return std::nullopt;
    }

    std::optional<ReadFault> readFixedText(hid_t attribute, hid_t type, const std::string& where,
                                           std::string& text) const {
        const std::size_t size = H5Tget_size(type);
        // Here the length is known from the type, so it is bounded before the buffer is allocated;
        // a variable-length text can be measured only after it was read.
        if (size == 0 || size > MaxTextBytes) {
            return fault(where, "is longer than " + std::to_string(MaxTextBytes) + " bytes");
        }
        Handle memory(H5Tcopy(H5T_C_S1), &H5Tclose);
        // One byte more than the file's type, for the terminator. A stored text that fills all of
        // its 5 bytes has no room for one; read as a 6-byte terminated text it keeps its last
        // character.
        std::string buffer(size + 1, '\0');
        if (!memory.valid() || H5Tset_size(memory.id(), size + 1) < 0 ||
            H5Tset_strpad(memory.id(), H5T_STR_NULLTERM) < 0 ||
            H5Aread(attribute, memory.id(), buffer.data()) < 0) {
            return fault(where, "cannot be read");
        }
        // Cuts at the first terminator, so padding does not become part of the text. A 16-byte
        // attribute holding 5 characters gives a string of length 5. The extra byte ensures that a
        // terminator is found.
        buffer.resize(buffer.find('\0'));
        text = std::move(buffer);
        return std::nullopt;
    }

    // The shape of a dataset that passed its checks.
    struct Extent {
        int rank = 0;
        std::array<hsize_t, MaxRank> dims{};
    };

    enum class Element { Float64, Int64 };

    // Opens a dataset and checks its element type and rank; `extent` receives its dimensions.
    std::optional<ReadFault> openDataset(hid_t group, const char* name, const std::string& where,
                                         Element element, int rank, Handle& dataset, Extent& extent) const {
        if (auto refused = requireHardLink(group, name, where)) {
            return refused;
        }
        Handle opened(H5Dopen2(group, name, H5P_DEFAULT), &H5Dclose);
        if (!opened.valid()) {
            return fault(where, "is not a dataset");
        }
        Handle type(H5Dget_type(opened.id()), &H5Tclose);
        const bool isFloat = type.valid() && H5Tget_class(type.id()) == H5T_FLOAT;
        // Unsigned integers are refused, since a large one would not fit the signed ids they are
        // read into.
        const bool isInteger =
            type.valid() && H5Tget_class(type.id()) == H5T_INTEGER && H5Tget_sign(type.id()) == H5T_SGN_2;
        // Only class and size are compared, not byte order: the reads name a native memory type,
        // and the library converts from the order in the file.
        const std::size_t size = type.valid() ? H5Tget_size(type.id()) : 0;
        if (element == Element::Float64 && (!isFloat || size != Float64Bytes)) {
            return fault(where, "is not float64");
        }
        if (element == Element::Int64 && (!isInteger || size != Int64Bytes)) {
            return fault(where, "is not int64");
        }
        Handle space(H5Dget_space(opened.id()), &H5Sclose);
        // A scalar or null dataspace counts as rank 0 and so fails the comparison below, as does a
        // space that could not be opened.
        const int found = space.valid() && H5Sget_simple_extent_type(space.id()) == H5S_SIMPLE
                              ? H5Sget_simple_extent_ndims(space.id())
                              : 0;
        if (found != rank) {
            return fault(where, "has rank " + std::to_string(found) + ", needs " + std::to_string(rank));
        }
        // Fills exactly `rank` entries, which the comparison above has ensured; the other entries
        // of `dims` stay 0.
        if (H5Sget_simple_extent_dims(space.id(), extent.dims.data(), nullptr) != rank) {
            return fault(where, "has no readable extent");
        }
        extent.rank = rank;
        // The caller's handle is set last, so it never refers to a dataset that failed a check.
        dataset = std::move(opened);
        return std::nullopt;
    }

    // A dataset stored as it is (no filters) must hold as many bytes as its extent says; an extent
    // larger than the file's data would otherwise make the reader allocate what no file holds. The
    // filters are asked for only when the storage is short, since the library answers them from a
    // copy of the dataset's whole creation list.
    std::optional<ReadFault> requireStoredBytes(hid_t dataset, const std::string& where,
                                                hsize_t bytes) const {
        // For 1000 float64 values `bytes` is 8000. A dataset storing 3000 bytes is refused if it
        // has no filters and accepted if it has one, since compressed data may be that short. An
        // empty dataset passes at once, as 0 bytes are needed.
        if (H5Dget_storage_size(dataset) >= bytes) {
            return std::nullopt;
        }
        Handle plist(H5Dget_create_plist(dataset), &H5Pclose);
        if (!plist.valid()) {
            return fault(where, "cannot be read");
        }
        if (H5Pget_nfilters(plist.id()) == 0) {
            return fault(where, "holds fewer values than its extent");
        }
        return std::nullopt;
    }

    std::optional<ReadFault> readValues(hid_t group, const char* name, const std::string& step,
                                        std::vector<double>& values) const {
        const std::string where = step + "/" + name;
        Handle dataset(H5I_INVALID_HID, &H5Dclose);
        Extent extent;
        if (auto refused = openDataset(group, name, where, Element::Float64, 1, dataset, extent)) {
            return refused;
        }
        // Must precede the multiplication and the allocation below: the extent is whatever the
        // file states, and the limit keeps the byte count and the vector within bounds.
        if (extent.dims[0] > MaxStepValues) {
            return fault(where, "has more than " + std::to_string(MaxStepValues) + " values");
        }
        if (auto refused = requireStoredBytes(dataset.id(), where, extent.dims[0] * Float64Bytes)) {
            return refused;
        }
        std::vector<double> read(static_cast<std::size_t>(extent.dims[0]));
        // The whole dataset is read, so the vector must have as many elements as the extent. An
        // empty one is not read, as its vector may have no buffer to point to.
        if (!read.empty() &&
            H5Dread(dataset.id(), H5T_NATIVE_DOUBLE, H5S_ALL, H5S_ALL, H5P_DEFAULT, read.data()) < 0) {
            return fault(where, "cannot be read");
        }
        values = std::move(read);
        return std::nullopt;
    }

    // The node ids and displacements of a step: checked always, read when `load` says so.
    std::optional<ReadFault> readNodeRows(hid_t group, const std::string& step, bool load,
                                          ImportedStepResults& read) const {
        const std::string idsWhere = step + "/" + item::NodeIds;
        const std::string rowsWhere = step + "/" + item::Displacements;
        // Both items are optional, and only their presence is asked here. A soft or external link
        // counts as present and is then refused by `openDataset`.
        read.hasNodeIds = H5Lexists(group, item::NodeIds, H5P_DEFAULT) > 0;
        read.hasDisplacements = H5Lexists(group, item::Displacements, H5P_DEFAULT) > 0;
        Handle ids(H5I_INVALID_HID, &H5Dclose);
        Handle rows(H5I_INVALID_HID, &H5Dclose);
        Extent idsExtent;
        Extent rowsExtent;
        if (read.hasNodeIds) {
            if (auto refused =
                    openDataset(group, item::NodeIds, idsWhere, Element::Int64, 1, ids, idsExtent)) {
                return refused;
            }
        }
        if (read.hasDisplacements) {
            if (auto refused = openDataset(group, item::Displacements, rowsWhere, Element::Float64, 2, rows,
                                           rowsExtent)) {
                return refused;
            }
            if (rowsExtent.dims[1] != Zyn::Nalv::DisplacementComponents) {
                return fault(rowsWhere, "has " + std::to_string(rowsExtent.dims[1]) +
                                            " components per node, needs " +
                                            std::to_string(Zyn::Nalv::DisplacementComponents));
            }
        }
        // Row i of the displacements belongs to entry i of the ids, so the two lengths must agree.
        // The check also lets the single count `nodes` below stand for both datasets.
        if (read.hasNodeIds && read.hasDisplacements && idsExtent.dims[0] != rowsExtent.dims[0]) {
            return fault(rowsWhere, "has " + std::to_string(rowsExtent.dims[0]) + " rows, " + item::NodeIds +
                                        " has " + std::to_string(idsExtent.dims[0]));
        }
        // With neither item present the ids' extent is still zero, which gives a step of 0 nodes
        // and not a fault.
        const hsize_t nodes = read.hasDisplacements ? rowsExtent.dims[0] : idsExtent.dims[0];
        if (nodes > MaxNodes) {
            return fault(read.hasDisplacements ? rowsWhere : idsWhere,
                         "has more than " + std::to_string(MaxNodes) + " nodes");
        }
        // Set even when the rows are not loaded: the number is kept on import, and a later read of
        // the displacements is compared with it.
        read.nodeCount = nodes;
        if (!load) {
            return std::nullopt;
        }
        if (read.hasNodeIds) {
            if (auto refused =
                    readRows(ids.id(), idsWhere, H5T_NATIVE_INT64, nodes, Int64Bytes, read.nodeIds)) {
                return refused;
            }
        }
        if (read.hasDisplacements) {
            // The count is nodes times components, which equals the dataset's full extent because
            // its second dimension was checked above.
            return readRows(rows.id(), rowsWhere, H5T_NATIVE_DOUBLE,
                            nodes * Zyn::Nalv::DisplacementComponents, Float64Bytes, read.displacements);
        }
        return std::nullopt;
    }

    // `count` must be the number of elements in the whole dataset, since the read selects all of
    // them and writes that many into the vector. `Value`, `memoryType` and `elementBytes` must
    // describe the same element, because the compiler cannot check one against another.
    template <class Value>
    std::optional<ReadFault> readRows(hid_t dataset, const std::string& where, hid_t memoryType,
                                      hsize_t count, std::size_t elementBytes,
                                      std::vector<Value>& values) const {
        if (auto refused = requireStoredBytes(dataset, where, count * elementBytes)) {
            return refused;
        }
        std::vector<Value> read(static_cast<std::size_t>(count));
        if (!read.empty() && H5Dread(dataset, memoryType, H5S_ALL, H5S_ALL, H5P_DEFAULT, read.data()) < 0) {
            return fault(where, "cannot be read");
        }
        values = std::move(read);
        return std::nullopt;
    }
};

}  // namespace

std::optional<ReadFault> read(const std::string& path, const ReadOptions& options,
                              Zyn::Nalv::ImportedResults& results) {
    FileReader reader(path);
    // Declared before the steps' handle, so it is destroyed after it: the group is closed first,
    // then the file.
    Handle file(H5I_INVALID_HID, &H5Fclose);
    if (auto refused = reader.open(options.fileAccess, file)) {
        return refused;
    }
    std::string unitSystem;
    if (auto refused = reader.readUnitSystem(file.id(), unitSystem)) {
        return refused;
    }
    Handle steps(H5I_INVALID_HID, &H5Gclose);
    std::size_t count = 0;
    if (auto refused = reader.openSteps(file.id(), steps, count)) {
        return refused;
    }
    // The steps are gathered here and become results only after the last one passed, so a fault in
    // any step leaves `results` as it was.
    std::vector<ImportedStepResults> parsed(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (auto refused = reader.readStep(steps.id(), index, options, parsed[index])) {
            return refused;
        }
    }
    results = Zyn::Nalv::ImportedResults(path, std::move(unitSystem), std::move(parsed));
    return std::nullopt;
}

std::optional<ReadFault> readDisplacements(const std::string& path, std::size_t stepIndex,
                                           Zyn::Nalv::ImportedStepResults& step) {
    FileReader reader(path);
    Handle file(H5I_INVALID_HID, &H5Fclose);
    if (auto refused = reader.open(DefaultFileAccess, file)) {
        return refused;
    }
    Handle steps(H5I_INVALID_HID, &H5Gclose);
    std::size_t count = 0;
    if (auto refused = reader.openSteps(file.id(), steps, count)) {
        return refused;
    }
    // Valid indices run from 0 to count - 1. A file with 3 steps refuses index 3 here, with the
    // same wording as for a missing member.
    if (stepIndex >= count) {
        return ReadFault{path, std::string(item::Steps) + "/" + std::to_string(stepIndex), "is missing"};
    }
    // Runs the same checks as an import, so a file changed since then is refused here and not read
    // by its old shape. The rows are loaded whatever the import's options were.
    return reader.readStep(steps.id(), stepIndex, ReadOptions{.displacements = true}, step);
}

}  // namespace host::resultsfile
