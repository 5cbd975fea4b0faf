#pragma once

#include <utility>

namespace kv {

/// Root of every reference-counted model object, controller and command.
/// The creator holds the first reference. Counts are plain integers: objects live on the GUI thread.
class MObject
{
public:
    MObject() = default;
    // A copy is a new object with its own single reference; assignment keeps each side's count.
    MObject(const MObject&) {}
    MObject& operator=(const MObject&) { return *this; }
    virtual ~MObject() = default;

    /// Counts one more holder; returns the new count.
    int addRef() { return ++refCount_; }

    /// Drops one holder and destroys the object when none is left; returns the new count.
    int release()
    {
        const int count = --refCount_;
        if (count == 0)
            delete this;
        return count;
    }

    int refCount() const { return refCount_; }

private:
    int refCount_ = 1;
};

/// The one handle that calls addRef and release. Copying shares the object; moving hands it on.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// Takes over a reference that the caller already holds (the creator's first one).
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    /// Shares an object that somebody else holds.
    static Ref share(T* object)
    {
        if (object)
            object->addRef();
        return adopt(object);
    }

    Ref(const Ref& other) : object_(other.object_) { retain(); }
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.get())
    {
        retain();
    }
    template <class U>
    Ref(Ref<U>&& other) noexcept : object_(other.detach())
    {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    void reset()
    {
        if (object_)
            std::exchange(object_, nullptr)->release();
    }

    /// Hands the reference to the caller, who must release it.
    [[nodiscard]] T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }

private:
    void retain()
    {
        if (object_)
            object_->addRef();
    }

    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace kv
