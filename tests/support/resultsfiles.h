#pragma once
// Writes solver results files in the layout the host reads (host/results/resultsfile.h), and the
// pieces of broken ones: a writer over one HDF5 file that makes groups, text attributes and
// datasets of any type and shape at a path inside it, and `writeResultsFile` for a whole file.

#include <hdf5.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

class ResultsFileWriter {
  public:
    // Creates the file, or truncates it.
    explicit ResultsFileWriter(const std::string& path)
        : file_(H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT)) {
        if (file_ < 0) {
            throw std::runtime_error("cannot create " + path);
        }
    }
    ResultsFileWriter(const ResultsFileWriter&) = delete;
    ResultsFileWriter& operator=(const ResultsFileWriter&) = delete;
    ~ResultsFileWriter() { H5Fclose(file_); }

    // A group at the path ("steps", "steps/0"); its parent must be there.
    void group(const std::string& path) {
        H5Gclose(check(H5Gcreate2(file_, path.c_str(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT)));
    }

    // A text attribute of the object at the path ("/" for the root), of variable or fixed length.
    void text(const std::string& owner, const std::string& name, const std::string& value,
              bool variable = true) {
        const hid_t type = H5Tcopy(H5T_C_S1);
        H5Tset_size(type, variable ? H5T_VARIABLE : std::max<std::size_t>(value.size(), 1));
        const hid_t space = H5Screate(H5S_SCALAR);
        const hid_t attribute = check(H5Acreate_by_name(file_, owner.c_str(), name.c_str(), type, space,
                                                        H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        if (variable) {
            const char* data = value.c_str();
            H5Awrite(attribute, type, static_cast<const void*>(&data));
        } else {
            std::string padded = value;
            padded.resize(std::max<std::size_t>(value.size(), 1), '\0');
            H5Awrite(attribute, type, padded.data());
        }
        H5Aclose(attribute);
        H5Sclose(space);
        H5Tclose(type);
    }

    // A dataset of the shape, its values written in the memory type given (H5T_NATIVE_DOUBLE,
    // H5T_NATIVE_INT64, ...) and stored as `fileType`; with no values it is declared only.
    template <class Value>
    void dataset(const std::string& path, hid_t fileType, hid_t memoryType, const std::vector<hsize_t>& dims,
                 const std::vector<Value>& values) {
        const hid_t space = dims.empty()
                                ? H5Screate(H5S_SCALAR)
                                : H5Screate_simple(static_cast<int>(dims.size()), dims.data(), nullptr);
        const hid_t set =
            check(H5Dcreate2(file_, path.c_str(), fileType, space, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
        if (!values.empty()) {
            H5Dwrite(set, memoryType, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data());
        }
        H5Dclose(set);
        H5Sclose(space);
    }
    void float64(const std::string& path, const std::vector<hsize_t>& dims,
                 const std::vector<double>& values) {
        dataset(path, H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, dims, values);
    }
    void int64(const std::string& path, const std::vector<std::int64_t>& values) {
        dataset(path, H5T_STD_I64LE, H5T_NATIVE_INT64, {values.size()}, values);
    }
    // A soft link at the path to another path of the file.
    void softLink(const std::string& path, const std::string& target) {
        check(H5Lcreate_soft(target.c_str(), file_, path.c_str(), H5P_DEFAULT, H5P_DEFAULT));
    }

  private:
    hid_t file_ = -1;

    static hid_t check(hid_t id) {
        if (id < 0) {
            throw std::runtime_error("the HDF5 library refused a write");
        }
        return id;
    }
};

// One step of a results file: its kind, the values of its kind's item, and optional per-node rows.
struct ResultsStep {
    std::string kind;
    std::vector<double> values;
    std::vector<std::int64_t> nodeIds;
    // Six values a node, node after node.
    std::vector<double> displacements;
};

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

// A whole results file: the unit system (none: the attribute is left out) and its steps.
inline void writeResultsFile(const std::string& path, const std::optional<std::string>& unitSystem,
                             const std::vector<ResultsStep>& steps) {
    constexpr hsize_t Components = 6;
    ResultsFileWriter writer(path);
    if (unitSystem) {
        writer.text("/", "unit_system", *unitSystem);
    }
    writer.group("steps");
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const ResultsStep& step = steps[index];
        const std::string at = "steps/" + std::to_string(index);
        writer.group(at);
        writer.text(at, "kind", step.kind);
        if (const std::string item = valuesItemOf(step.kind); !item.empty()) {
            writer.float64(at + "/" + item, {step.values.size()}, step.values);
        }
        if (!step.nodeIds.empty()) {
            writer.int64(at + "/node_ids", step.nodeIds);
        }
        if (!step.displacements.empty()) {
            writer.float64(at + "/displacements", {step.displacements.size() / Components, Components},
                           step.displacements);
        }
    }
}

}  // namespace testsupport
