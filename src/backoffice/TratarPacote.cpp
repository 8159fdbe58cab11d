// Cleaning of request packages: members holding an empty text never reach the back office.
#include "backoffice/JsonConnection.h"

#include <exception>

namespace sondex {

// Children are cleaned first, and an object emptied of its texts stays in its parent:
// {"A":"","B":{"C":""}} gives {"B":{}}.
void TJsonConnection::TratarPacoteJSONObject(TJson& JSON) {
  for (auto& [nome, valor] : JSON.items()) {
    (void)nome;
    if (valor.is_object()) {
      TratarPacoteJSONObject(valor);
    } else if (valor.is_array()) {
      TratarPacoteJSONArray(valor);
    }
  }
  // Only empty strings are removed; null, 0 and false members stay, and erase returns the next
  // iterator, so none is skipped.
  for (auto it = JSON.begin(); it != JSON.end();) {
    if (it->is_string() && it->get_ref<const std::string&>().empty()) {
      it = JSON.erase(it);
    } else {
      ++it;
    }
  }
}

// Arrays keep every element, empty strings included; only objects nested in them lose members.
void TJsonConnection::TratarPacoteJSONArray(TJson& JSON) {
  for (auto& elemento : JSON) {
    if (elemento.is_object()) {
      TratarPacoteJSONObject(elemento);
    } else if (elemento.is_array()) {
      TratarPacoteJSONArray(elemento);
    }
  }
}

std::string TJsonConnection::TratarPacote(const std::string& Pacote) {
  // The two empty forms are returned as they are, without parsing.
  if (Pacote == "{}" || Pacote == "[]") {
    return Pacote;
  }
  // Text that does not parse, a bare scalar, or any failure while cleaning gives the package back
  // unchanged.
  try {
    auto json = ParseJson(Pacote);
    if (!json) {
      return Pacote;
    }
    if (json->is_object()) {
      TratarPacoteJSONObject(*json);
    } else if (json->is_array()) {
      TratarPacoteJSONArray(*json);
    } else {
      return Pacote;
    }
    return DumpJson(*json);
  } catch (const std::exception&) {
    return Pacote;
  }
}

} // namespace sondex
