#include "engine/stage.h"

#include "engine/runtime.h"

namespace engine {
namespace {

bool IsDestroyed(const Component* component) { return component->object().IsDestroyed(); }

}  // namespace

Stage::Stage(Runtime& runtime) : root_(runtime, "root") { root_.AddChild("kept"); }

void Stage::Register(Component& component) { components_.push_back(&component); }

std::vector<Component*> Stage::InPhase(Component::Phase phase, std::size_t first) const {
  std::vector<Component*> found;
  std::copy_if(components_.begin() + static_cast<std::ptrdiff_t>(first), components_.end(),
               std::back_inserter(found), [phase](auto* each) { return each->phase_ == phase; });
  std::ranges::stable_sort(found, {}, [](Component* each) { return each->GetStartOrder(); });
  return found;
}

void Stage::Wake(std::size_t first) {
  for (Component* component : InPhase(Component::Phase::Added, first)) {
    if (IsDestroyed(component)) continue;
    component->phase_ = Component::Phase::Awake;
    component->Awake();
  }
}

// Waking and starting may add more components, which get the next round.
void Stage::StartNewcomers() {
  while (firstNewcomer_ < components_.size()) {
    const std::size_t first = std::exchange(firstNewcomer_, components_.size());
    Wake(first);
    for (Component* component : InPhase(Component::Phase::Awake, first)) {
      if (IsDestroyed(component)) continue;
      component->phase_ = Component::Phase::Started;
      updating_.push_back(component);
      lateUpdating_.push_back(component);
      component->Start();
    }
  }
}

void Stage::Update() {
  for (Component* component : updating_) {
    if (component->object().IsShown()) component->Update();
  }
  std::erase_if(updating_, [](Component* component) { return !component->hasUpdate_; });
}

void Stage::LateUpdate() {
  for (Component* component : lateUpdating_) {
    if (component->object().IsShown()) component->LateUpdate();
  }
  std::erase_if(lateUpdating_, [](Component* component) { return !component->hasLateUpdate_; });
}

void Stage::ForEachStarted(const std::function<void(Component&)>& notify) {
  for (Component* component : InPhase(Component::Phase::Started, 0)) {
    if (!IsDestroyed(component)) notify(*component);
  }
}

void Stage::NotifyPause(bool isPaused) {
  ForEachStarted([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void Stage::NotifyFocus(bool hasFocus) {
  ForEachStarted([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Stage::NotifyQuit() {
  ForEachStarted([](Component& component) { component.OnApplicationQuit(); });
}

void Stage::NotifyResize() {
  ForEachStarted([](Component& component) { component.OnScreenResize(); });
}

void Stage::Bury(std::unique_ptr<Object> object) { destroyed_.push_back(std::move(object)); }

void Stage::FreeDestroyed() {
  if (destroyed_.empty()) return;
  // By index, as `OnDestroy` may destroy more.
  for (std::size_t index = 0; index < destroyed_.size(); ++index) Finish(*destroyed_[index]);

  root_.runtime().routines().FreeEnded();
  std::erase_if(updating_, IsDestroyed);
  std::erase_if(lateUpdating_, IsDestroyed);
  const auto newcomers = components_.begin() + static_cast<std::ptrdiff_t>(firstNewcomer_);
  firstNewcomer_ -= std::count_if(components_.begin(), newcomers, IsDestroyed);
  std::erase_if(components_, IsDestroyed);
  destroyed_.clear();
}

void Stage::TearDown(Object& top) {
  Finish(top);
  top.Destroy();
  FreeDestroyed();
}

// Controllers hear first and services last: the reverse of the start.
void Stage::Finish(Object& top) {
  std::vector<Component*> living;
  top.ForEach([&living](Object& object) {
    for (const auto& component : object.components_) {
      if (component->IsAlive()) living.push_back(component.get());
    }
  });
  std::ranges::stable_sort(living, std::greater{},
                           [](Component* component) { return component->GetStartOrder(); });

  for (Component* component : living) {
    // Back to the first phase, in which it gets no more callbacks.
    const auto phase = std::exchange(component->phase_, Component::Phase::Added);
    if (phase != Component::Phase::Added) component->OnDestroy();
  }
  for (Component* component : living) component->EndLife();
  top.ForEach([](Object& object) { object.EndLife(); });
}

}  // namespace engine
