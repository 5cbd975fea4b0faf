/*
 * Stores the identity shared by drawing entities; the flags start false.
 */
#include "model/entities/gl_object.h"

namespace kv {

GLObjectDB::GLObjectDB(const Id& id, std::wstring typeTag, const Id& ownerId)
    : id_(id), typeTag_(std::move(typeTag)), ownerId_(ownerId)
{}

} // namespace kv
