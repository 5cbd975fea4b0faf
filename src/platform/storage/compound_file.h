#pragma once

#include "base/mexception.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// Reading compound documents: a tree of named storages and byte streams in one file. A name that
// a storage lists but that cannot be opened, or a stream that delivers fewer bytes than its size,
// is damage and throws CompoundFileDamage; only a name the storage does not list is missing.

/// The damage of a compound document; its message names what is wrong, for a log.
class CompoundFileDamage : public MException
{
public:
    using MException::MException;
};

struct CompoundNode;

/// One storage of an open compound document; it keeps the document alive.
class CompoundStorage
{
public:
    /// The names of the storage's elements in the order the document lists them.
    std::vector<std::wstring> elementNames() const;
    /// The element's storage; none when no storage of that name is listed. Names compare without
    /// regard to letter case, as the format's directory does.
    std::optional<CompoundStorage> storage(const std::wstring& name) const;
    /// The whole content of the named stream, read within its size; none when no stream of that
    /// name is listed.
    std::optional<std::string> stream(const std::wstring& name) const;
    /// True for the root storage of its document.
    bool isRoot() const;

private:
    friend class CompoundFile;
    explicit CompoundStorage(std::shared_ptr<CompoundNode> node) : node_(std::move(node)) {}
    std::shared_ptr<CompoundNode> node_;
};

/// An open compound document.
class CompoundFile
{
public:
    /// True when the bytes begin with the signature of a compound document.
    static bool hasSignature(const std::string& bytes);
    /// Opens a document held in memory: none when the bytes lack the signature, CompoundFileDamage
    /// when they have it but their structure cannot be read.
    static std::optional<CompoundFile> open(std::string bytes);

    CompoundStorage root() const { return root_; }
    /// True when no storage of the document lists a damaged element. A reader asks after reading,
    /// so that damage in a storage it did not open (where a wrong link may have taken elements it
    /// looked for) is not taken for elements that are missing.
    bool sound() const;

private:
    explicit CompoundFile(CompoundStorage root) : root_(std::move(root)) {}
    CompoundStorage root_;
};

} // namespace kv
