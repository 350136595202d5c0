#include "framework/kernel/zynlibraryloader.h"

#include <dlfcn.h>

#include <utility>

#include "framework/kernel/zynservicelookup.h"

namespace Zyn::Framework {

ZynLibraryLoader::ZynLibraryLoader(ZynLibraryLoader&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

ZynLibraryLoader& ZynLibraryLoader::operator=(ZynLibraryLoader&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

ZynLibraryLoader::~ZynLibraryLoader() {
    close();
}

std::string ZynLibraryLoader::folderHolding(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    const std::string path = info.dli_fname;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool ZynLibraryLoader::open(const std::string& path) {
    close();
    error_.clear();
    if (path.empty()) {
        error_ = "No library path given";
        return false;
    }
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        error_ = reason != nullptr ? reason : "Cannot open " + path;
        return false;
    }
    path_ = path;
    return true;
}

void ZynLibraryLoader::close() noexcept {
    if (handle_ != nullptr) {
        dlclose(std::exchange(handle_, nullptr));
    }
    path_.clear();
}

void* ZynLibraryLoader::symbol(const std::string& name) {
    if (handle_ == nullptr) {
        error_ = "No library is open";
        return nullptr;
    }
    dlerror();
    void* address = dlsym(handle_, name.c_str());
    if (address == nullptr) {
        const char* reason = dlerror();
        error_ = reason != nullptr ? reason : name + " is not exported by " + path_;
    }
    return address;
}

ZynComponentLibrary::~ZynComponentLibrary() {
    unload();
}

bool ZynComponentLibrary::load(const std::string& path) {
    unload();
    error_.clear();
    if (!loader_.open(path)) {
        error_ = loader_.error();
        return false;
    }
    init_ = loader_.function<ZynCompInitFunction>(ZynCompInitName);
    info_ = loader_.function<ZynCompInfoFunction>(ZynCompInfoName);
    versionTable_ = loader_.function<ZynServiceVersionTableFunction>(ZynServiceVersionTableName);
    if (init_ == nullptr || info_ == nullptr || versionTable_ == nullptr) {
        error_ = path + " is not a component: " + loader_.error();
        unload();
        return false;
    }
    return true;
}

int ZynComponentLibrary::init(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher) {
    if (init_ == nullptr) {
        return ZynStatusFailure;
    }
    publisher_ = publisher;
    // Services are found by name where the component published its own.
    setProcessPublisher_22(publisher);
    return init_(publisher);
}

std::string ZynComponentLibrary::info(const std::string& key) const {
    return info_ != nullptr ? info_(key) : std::string();
}

bool ZynComponentLibrary::serviceVersionTable(ZynSequence<std::string>& table) const {
    if (versionTable_ == nullptr) {
        return false;
    }
    versionTable_(table);
    return true;
}

void ZynComponentLibrary::unload() noexcept {
    if (!publisher_.isNull()) {
        if (processPublisher_22().target() == publisher_.target()) {
            setProcessPublisher_22({});
        }
        publisher_->shutdown();
        publisher_.release();
    }
    init_ = nullptr;
    info_ = nullptr;
    versionTable_ = nullptr;
    const std::string reason = error_;
    loader_.close();
    error_ = reason;
}

}  // namespace Zyn::Framework
