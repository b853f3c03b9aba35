#pragma once

#include <concepts>

#include "backend/SdkConfig.h"
#include "backend/Wire.h"

// The glue between the records' own routines and the client: every type is written and read through one formatter,
// which hands the work to the record. A type without a routine writes nothing and reads back as constructed.
namespace CloverPeak::config {

// A request record writes its values in wire order, reading the settings it carries as it writes.
template <class T>
concept ICustomSerialize = requires(const T& value, WireWriter& out, const SdkConfig& config) {
  value.Serialize(out, config);
};

// A reply record reads the reply frame and its payload into its own fields.
template <class T>
concept ICustomDeserialize = std::default_initializable<T> && requires(T& value, WireReader& in) {
  value.Deserialize(in);
};

template <class T>
struct CustomFormatter {
  void Serialize(WireWriter& out, const T& value, const SdkConfig& config) const {
    if constexpr (ICustomSerialize<T>) value.Serialize(out, config);
  }

  T Deserialize(WireReader& in) const {
    T value{};
    if constexpr (ICustomDeserialize<T>) value.Deserialize(in);
    return value;
  }
};

class CustomResolver {
 public:
  static const CustomResolver Instance;

  // Answers every type.
  template <class T>
  const CustomFormatter<T>& GetFormatter() const {
    return FormatterCache<T>::Formatter;
  }

 private:
  CustomResolver() = default;

  template <class T>
  struct FormatterCache {
    static inline const CustomFormatter<T> Formatter{};
  };
};

inline const CustomResolver CustomResolver::Instance{};

}  // namespace CloverPeak::config
