/*
 * Keeps an object's local transform and own active flag, and two values derived from them down the
 * tree: the world matrix and whether the object is active in the hierarchy. The matrix is rebuilt
 * lazily: a change marks the subtree dirty and the next read recomputes it. The active state is
 * pushed down at once, with OnEnable or OnDisable sent as it changes. The owning scene carries out
 * moves between parents and deferred destruction, and calls back into TearDown.
 */
#include "engine/scene/SceneObject.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace cf {

namespace {

// Below this the parent's matrix counts as singular: a world point has no local equivalent.
constexpr float SINGULAR_DETERMINANT = 1e-18f;

bool Invertible(const glm::mat4& matrix) {
    // Translation plays no part. A scale of 0.001 on each axis gives about 1e-9 and passes; a zero
    // on one axis gives 0 and fails. The absolute value lets mirrored matrices through.
    return std::abs(glm::determinant(glm::mat3(matrix))) > SINGULAR_DETERMINANT;
}

// Per component, keeping `value` where the divisor is zero.
glm::vec3 SafeDivide(const glm::vec3& value, const glm::vec3& divisor) {
    glm::vec3 result = value;
    for (int i = 0; i < 3; ++i) {
        if (divisor[i] != 0.0f) result[i] = value[i] / divisor[i];
    }
    return result;
}

}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool now = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    // Children depend only on this result and their own flags, so an unchanged result ends the
    // walk here.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // During teardown the flag still changes, but TearDown sends OnDisable itself.
    if (!_tearingDown) {
        // By index: a callback may add components or children.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (now) {
                _components[i]->OnEnable();
            } else {
                _components[i]->OnDisable();
            }
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveInHierarchy();
}

void SceneObject::ComputeActiveInHierarchy() {
    _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
    for (auto& child : _children) child->ComputeActiveInHierarchy();
}

// An object counts as its own child, which also makes SetParent refuse to put an object under
// itself.
bool SceneObject::IsChildOf(const SceneObject& other) const {
    for (const SceneObject* node = this; node != nullptr; node = node->_parent) {
        if (node == &other) return true;
    }
    return false;
}

// A child added below an object being torn down could miss its own teardown, so the whole chain of
// parents is checked.
bool SceneObject::CanHoldChildren() const {
    for (const SceneObject* node = this; node != nullptr; node = node->_parent) {
        if (node->_tearingDown) return false;
    }
    return true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    if (parent == _parent) return;
    if (IsDestroyed()) {
        Log::Errorf("SetParent: '{}' is destroyed; it stays where it is", _name);
        return;
    }
    if (parent != nullptr) {
        if (parent->_scene != _scene) {
            Log::Errorf("SetParent: '{}' cannot move under '{}' of another scene", _name, parent->_name);
            return;
        }
        if (parent->IsChildOf(*this)) {
            Log::Errorf("SetParent: '{}' cannot move under '{}', which lies below it", _name, parent->_name);
            return;
        }
        if (!parent->CanHoldChildren()) {
            Log::Errorf("SetParent: '{}' cannot move under '{}', which is being destroyed", _name, parent->_name);
            return;
        }
    }
    // World values are read before the move, while the old parent still defines them.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    _scene->Adopt(_scene->Release(*this), parent);

    if (keepWorldTransform) {
        if (parent == nullptr) {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        } else {
            const glm::mat4& parentMatrix = parent->LocalToWorld();
            // Under a singular parent the old local position stays.
            if (Invertible(parentMatrix)) {
                _localPosition = glm::vec3(glm::affineInverse(parentMatrix) * glm::vec4(worldPosition, 1.0f));
            }
            _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
            // A world scale of 6 under a parent scaled by 2 becomes a local 3.
            _localScale = SafeDivide(worldScale, parent->LossyScale());
        }
        // Callbacks run by Adopt may already have rebuilt the cached matrix from the old local
        // values.
        MarkWorldDirty();
    }
}

void SceneObject::SetLocalPosition(const glm::vec3& position) {
    _localPosition = position;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(const glm::quat& rotation) {
    _localRotation = rotation;
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(const glm::vec3& scale) {
    _localScale = scale;
    MarkWorldDirty();
}

void SceneObject::SetPosition(const glm::vec3& position) {
    if (_parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const glm::mat4& parentMatrix = _parent->LocalToWorld();
    if (!Invertible(parentMatrix)) return;
    SetLocalPosition(glm::vec3(glm::affineInverse(parentMatrix) * glm::vec4(position, 1.0f)));
}

glm::quat SceneObject::Rotation() const {
    return _parent == nullptr ? _localRotation : _parent->Rotation() * _localRotation;
}

void SceneObject::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(_parent == nullptr ? rotation : glm::normalize(glm::inverse(_parent->Rotation()) * rotation));
}

glm::vec3 SceneObject::LossyScale() const {
    // The world matrix seen in the object's own rotated frame; its diagonal is the scale.
    const glm::mat3 frame = glm::transpose(glm::mat3_cast(Rotation())) * glm::mat3(LocalToWorld());
    // Under a root scaled (2, 1, 1), an unscaled object turned 90 degrees about z reports (1, 2,
    // 1). Shear from other angles sits off the diagonal and is dropped.
    return {frame[0][0], frame[1][1], frame[2][2]};
}

glm::mat4 SceneObject::LocalMatrix() const {
    glm::mat4 matrix = glm::mat4_cast(_localRotation);
    // Scaling the rotation's columns makes the matrix apply scale first, then rotation, then
    // translation.
    matrix[0] *= _localScale.x;
    matrix[1] *= _localScale.y;
    matrix[2] *= _localScale.z;
    matrix[3] = glm::vec4(_localPosition, 1.0f);
    return matrix;
}

const glm::mat4& SceneObject::LocalToWorld() const {
    if (_worldDirty) {
        _localToWorld = _parent == nullptr ? LocalMatrix() : _parent->LocalToWorld() * LocalMatrix();
        _worldDirty = false;
    }
    return _localToWorld;
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 SceneObject::InverseTransformPoint(const glm::vec3& world) const {
    const glm::mat4& matrix = LocalToWorld();
    if (!Invertible(matrix)) return glm::vec3(0.0f);
    return glm::vec3(glm::affineInverse(matrix) * glm::vec4(world, 1.0f));
}

void SceneObject::MarkWorldDirty() {
    // A rebuild cleans the ancestors first, so below a dirty object everything is already dirty
    // and the walk can stop.
    if (_worldDirty) return;
    _worldDirty = true;
    for (auto& child : _children) child->MarkWorldDirty();
}

void SceneObject::Destroy() {
    // One queue entry per object is enough. The object stays in the tree until the scene flushes.
    if (_destroyMarked) return;
    _destroyMarked = true;
    _scene->MarkForDestroy(*this);
}

bool SceneObject::IsDestroyed() const {
    for (const SceneObject* node = this; node != nullptr; node = node->_parent) {
        if (node->_destroyMarked || node->_tearingDown) return true;
    }
    return false;
}

void SceneObject::DontDestroyOnLoad() {
    // UnloadAll checks the kept flag on roots alone, so a nested object has to become one. Its
    // world transform is kept.
    if (_parent != nullptr) SetParent(nullptr, true);
    _keptOnLoad = true;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    Attach(std::move(component), true);
    return attached;
}

Component* SceneObject::FindComponentWhere(bool (*matches)(const Component&)) const {
    for (const auto& component : _components)
        if (matches(*component)) return component.get();
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool notify) {
    Component& attached = *component;
    // Owner and list entry are set before OnAttach, which may use the owner or look up siblings.
    attached._owner = this;
    _components.push_back(std::move(component));
    if (!notify) return;
    attached.OnAttach();
    if (_activeInHierarchy) attached.OnEnable();
}

// Destroy marks and the kept-on-load flag don't carry over; Scene::Copy handles the name,
// components and children.
void SceneObject::CopyStateFrom(const SceneObject& other) {
    _activeSelf = other._activeSelf;
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
}

void SceneObject::NotifyAttached() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnAttach();
}

void SceneObject::NotifyEnabled() {
    if (!_activeInHierarchy) return;
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnEnable();
}

void SceneObject::TearDown() {
    // Set before anything else, so that from here on the object refuses new children.
    _tearingDown = true;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->TearDown();
    if (_activeInHierarchy) {
        // Cleared before the callbacks, so they already see an inactive object. One that was
        // inactive before gets OnDestroy without OnDisable.
        _activeInHierarchy = false;
        for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnDisable();
    }
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnDestroy();
    // Ended last, so the object's lifetime still runs during its OnDestroy handlers.
    _lifetime.End();
}

}  // namespace cf
