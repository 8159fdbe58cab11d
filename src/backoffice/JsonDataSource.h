// TJsonDataSource: the link through which a client dataset names its detail dataset.
#pragma once

#include <string>

namespace sondex {

class TJsonClientDataSet;

// Names the detail dataset of a master; nothing more.
class TJsonDataSource {
public:
  explicit TJsonDataSource(std::string nome = "JsonDataSource1") : Name(std::move(nome)) {}
  std::string Name;
  TJsonClientDataSet* DataSet = nullptr;
};

} // namespace sondex
