#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Ref.h"

using Action = std::function<void()>;

// A callback that is skipped once its owner is gone. `Handler<int>(this, &Form::OnCoins)` equals any other handler of
// the same object and operation; `Handler<int>(this, [this](int coins) {...})` equals none. The operation may also
// take no arguments at all. It fits wherever a std::function does.
template <class... Args>
class Handler {
 public:
  Handler() = default;
  template <class Owner, class Operation>
  Handler(Owner* owner, Operation operation) : owner_(owner) {
    if constexpr (std::is_member_function_pointer_v<Operation>) {
      static_assert(sizeof operation <= sizeof operation_);
      std::memcpy(operation_.data(), &operation, sizeof operation);
      call_ = Adapt(std::bind_front(operation, owner));
    } else {
      call_ = Adapt(std::move(operation));
    }
  }

  void operator()(Args... args) const {
    if (*this) call_(args...);
  }
  explicit operator bool() const { return owner_ && call_; }
  bool IsOwnedBy(const Object* owner) const { return owner_.Get() == owner; }
  bool operator==(const Handler& other) const {
    return owner_.Id() == other.owner_.Id() && operation_ == other.operation_ && operation_ != Key{};
  }

 private:
  using Key = std::array<uintptr_t, 2>;

  template <class Call>
  static std::function<void(Args...)> Adapt(Call call) {
    if constexpr (std::is_invocable_v<Call&, Args...>) {
      return call;
    } else {
      return [call = std::move(call)](Args...) mutable { call(); };
    }
  }

  Ref<Object> owner_;
  Key operation_{};
  std::function<void(Args...)> call_;
};

// A chain of handlers. Raising is synchronous and re-entrant, and calls the chain as it stood at the start.
template <class... Args>
class Event {
 public:
  void Add(Handler<Args...> handler) {
    std::erase_if(Edit(), [](const auto& held) { return !held; });
    chain_->push_back(std::move(handler));
  }
  template <class Owner, class Operation>
  void Add(Owner* owner, Operation operation) {
    Add({owner, std::move(operation)});
  }

  // Takes out the last equal handler.
  void Remove(const Handler<Args...>& handler) {
    for (size_t i = chain_ ? chain_->size() : 0; i-- > 0;) {
      if ((*chain_)[i] != handler) continue;
      Chain& chain = Edit();
      chain.erase(chain.begin() + std::ptrdiff_t(i));
      return;
    }
  }
  template <class Owner, class Operation>
  void Remove(Owner* owner, Operation operation) {
    Remove({owner, operation});
  }
  void RemoveAll(const Object* owner) {
    if (chain_) std::erase_if(Edit(), [owner](const auto& held) { return held.IsOwnedBy(owner); });
  }
  void Clear() { chain_.reset(); }
  bool IsEmpty() const { return !chain_ || chain_->empty(); }

  void operator()(Args... args) const {
    const std::shared_ptr<const Chain> snapshot = chain_;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) handler(args...);
  }

 private:
  using Chain = std::vector<Handler<Args...>>;

  // The chain is copied only when a running dispatch still walks it.
  Chain& Edit() {
    if (chain_.use_count() != 1) chain_ = chain_ ? std::make_shared<Chain>(*chain_) : std::make_shared<Chain>();
    return *chain_;
  }

  std::shared_ptr<Chain> chain_;
};
