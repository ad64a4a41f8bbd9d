// A small typed table in a data file of the assets (assets/data/*.yaml): a YAML list of rows,
// each a map of named columns, read into a vector of a row struct.
//
//   - {flag: Staglevel1, killTarget: 2, scene: Level6}
//
// Each column names a member of the row and is read with the field codec of the member's type,
// as scene fields are; a column may check its value, may have to differ between rows, and may
// be left out when a default serves. A whole-table check runs once every row is read. Every
// fault, and any key that names no column, is an error "file:line:col: ..." (engine::FileError).
//
//   const auto rows = TableReader<LevelButton>()
//                         .column("flag", &LevelButton::flag, isLevelFlag, Distinct::Yes)
//                         .column("killTarget", &LevelButton::killTarget, atLeastOne)
//                         .optionalColumn("alsoCleared", &LevelButton::alsoCleared)
//                         .read(assets, "data/level_buttons.yaml");
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/field_codec.h"
#include "platform/engine/load_error.h"
#include "platform/engine/yaml_text.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace menus {

enum class Distinct { No, Yes };

template <class Row>
class TableReader {
 public:
  // What is wrong with a value, or "" when it is fine.
  template <class M>
  using Check = std::function<std::string(const M&)>;

  template <class M>
  TableReader& column(std::string name, M Row::*member, Check<M> check = {},
                      Distinct distinct = Distinct::No) {
    return add(std::move(name), member, std::move(check), distinct, true);
  }
  template <class M>
  TableReader& optionalColumn(std::string name, M Row::*member, Check<M> check = {}) {
    return add(std::move(name), member, std::move(check), Distinct::No, false);
  }
  // What is wrong with the table as a whole, or "" when it is fine; reported at its start.
  TableReader& wholeTable(std::function<std::string(const std::vector<Row>&)> check) {
    m_wholeChecks.push_back(std::move(check));
    return *this;
  }

  // Reads the data file at `assetPath`; throws engine::FileError.
  std::vector<Row> read(const engine::Assets& assets, const std::string& assetPath) const {
    const auto file = assets.resolve(assetPath);
    if (!file || !assets.exists(assetPath)) {
      throw engine::FileError("no data file " + assetPath + ": " + assets.problem(assetPath));
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) throw engine::FileError(file->string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file->string(), &assets);
  }

  // Reads `text` as the file `file` names; asset paths are checked against `assets` if given.
  std::vector<Row> parse(const std::string& text, const std::string& file,
                         const engine::Assets* assets = nullptr) const {
    try {
      const YAML::Node doc = engine::parseYamlText(text, "a table of rows");
      if (!doc.IsSequence()) {
        throw engine::LoadError(
            doc.Mark(), "a table must be a list of rows, found " + engine::describeNode(doc));
      }
      std::vector<Row> rows(doc.size());
      std::map<std::string, std::map<std::string, int>> seen;  // column, value → line
      for (size_t i = 0; i < doc.size(); ++i) readRow(doc[i], rows[i], assets, seen);
      for (const auto& check : m_wholeChecks) {
        if (std::string problem = check(rows); !problem.empty()) {
          throw engine::LoadError(doc.Mark(), problem);
        }
      }
      return rows;
    } catch (const engine::LoadError& e) {
      throw engine::FileError(e.describe(file));
    } catch (const YAML::Exception& e) {
      throw engine::FileError(engine::LoadError(e.mark, e.msg).describe(file));
    }
  }

 private:
  struct Column {
    std::string name;
    bool required;
    Distinct distinct;
    // Reads the value into the row and checks it; returns it as text for the distinct check.
    std::function<std::string(const YAML::Node&, Row&, engine::ParseContext&)> read;
  };

  template <class M>
  TableReader& add(std::string name, M Row::*member, Check<M> check, Distinct distinct,
                   bool required) {
    auto read = [member, check = std::move(check)](const YAML::Node& n, Row& row,
                                                   engine::ParseContext& ctx) {
      engine::FieldCodec<M>::parse(n, row.*member, ctx);
      if (check) {
        if (std::string problem = check(row.*member); !problem.empty()) {
          throw engine::LoadError(n.Mark(), problem);
        }
      }
      return engine::FieldCodec<M>::format(row.*member);
    };
    m_columns.push_back({std::move(name), required, distinct, std::move(read)});
    return *this;
  }

  void readRow(const YAML::Node& n, Row& row, const engine::Assets* assets,
               std::map<std::string, std::map<std::string, int>>& seen) const {
    if (!n.IsMap()) {
      throw engine::LoadError(n.Mark(), "a row must be a map, found " + engine::describeNode(n));
    }
    for (const auto& kv : n) {
      const std::string key = kv.first.Scalar();
      const bool known = std::any_of(m_columns.begin(), m_columns.end(),
                                     [&](const Column& c) { return c.name == key; });
      if (!known) throw engine::LoadError(kv.first.Mark(), "no column \"" + key + "\"");
    }
    engine::ParseContext ctx;
    ctx.assets = assets;
    for (const Column& c : m_columns) {
      const YAML::Node value = n[c.name];
      if (!value) {
        if (c.required) throw engine::LoadError(n.Mark(), "the row has no " + c.name);
        continue;
      }
      ctx.fieldName = c.name;
      const std::string text = c.read(value, row, ctx);
      if (c.distinct == Distinct::No) continue;
      const auto [at, first] = seen[c.name].emplace(text, value.Mark().line + 1);
      if (!first) {
        throw engine::LoadError(value.Mark(), c.name + " " + text + " has a row already at line " +
                                                  std::to_string(at->second));
      }
    }
  }

  std::vector<Column> m_columns;
  std::vector<std::function<std::string(const std::vector<Row>&)>> m_wholeChecks;
};

}  // namespace menus
