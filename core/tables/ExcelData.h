#pragma once
// The base of every design table: a JSON text resource under "Excel2Json/" whose array "excel"
// holds one object per row. T is the table's own class, which is at once the row record and the
// table object: its static Instance holds the loaded rows in `dataMap`, keyed by row id.
//
// Tables are loaded once at start-up and then only read. A look-up of a missing id throws
// std::out_of_range naming the table and the id.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/common/OrderedMap.h"
#include "core/tables/DuplicateKeyError.h"
#include "core/tables/ExcelRow.h"
#include "core/tables/TableError.h"
#include "engine/Resources.h"

namespace bubble {

template <class T>
class ExcelData {
 public:
  /// Resource folder of the table files.
  static constexpr std::string_view kFolder = "Excel2Json/";

  std::int32_t id = 0;
  std::string dataName;
  /// On the static instance: the loaded rows by id, enumerated in file order.
  OrderedMap<std::int32_t, T> dataMap;
  /// Table file name without the folder ("Data_Level").
  std::string fileName;

  virtual ~ExcelData() = default;

  /// The table object of this class, made with the class defaults on first use.
  static T& Instance() {
    static T instance;
    return instance;
  }

  /// A new, empty object of the table's class; the base makes none.
  virtual std::unique_ptr<T> GetAloneData() const { return nullptr; }

  /// Reads the table file and adds its rows to `dataMap` in file order.
  /// Throws engine::ResourceError when the file is missing and TableError when it is malformed or
  /// repeats a row id; the rows added before the fault stay.
  void LoadData();
  /// Adds the rows of a table text as LoadData does (TableError when it is malformed).
  void LoadFromText(std::string_view text);

  /// The row of an id; throws std::out_of_range naming the table and the id when it is missing.
  const T& Get(std::int32_t rowId) const { return dataMap.at(rowId); }

  /// Forgets the loaded rows, so the table can be loaded afresh.
  void Clear() { dataMap.clear(); }

 protected:
  explicit ExcelData(std::string file = {}) : dataMap(file), fileName(std::move(file)) {}
  ExcelData(const ExcelData&) = default;
  ExcelData(ExcelData&&) noexcept = default;
  ExcelData& operator=(const ExcelData&) = default;
  ExcelData& operator=(ExcelData&&) noexcept = default;
};

template <class T>
void ExcelData<T>::LoadData() {
  const std::string path = std::string(kFolder) + fileName;
  // Read past the resource cache: a table is read once per run and not kept as text.
  LoadFromText(engine::Resources::Shared().LoadTextUncached(path));
}

template <class T>
void ExcelData<T>::LoadFromText(std::string_view text) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // numbers out of range included
    throw TableError("Table " + fileName + " is not valid JSON: " + e.what());
  }
  if (!root.is_object()) throw TableError("Table " + fileName + " is not a JSON object");
  auto rows = root.find("excel");
  if (rows == root.end() || !rows->is_array())
    throw TableError("Table " + fileName + " has no \"excel\" array of rows");

  for (std::size_t i = 0; i < rows->size(); ++i) {
    const nlohmann::json& element = (*rows)[i];
    if (!element.is_object())
      throw TableError("Table " + fileName + ", row " + std::to_string(i + 1) + " of the file is not an object");
    ExcelRow reader(fileName, element, i);
    T row;
    reader.Int("id", row.id);
    reader.Text("dataName", row.dataName);
    row.ReadColumns(reader);
    const std::int32_t rowId = row.id;
    try {
      dataMap.Add(rowId, std::move(row));
    } catch (const DuplicateKeyError&) {
      throw TableError("Table " + fileName + " repeats row id " + std::to_string(rowId));
    }
  }
}

}  // namespace bubble
