// A stand-in for the EZ forecourt controller's client library (EZClient.so): every export of the
// real library, with tanks, delivery log events and failing calls scripted by the file that
// EZCLIENT_SIM_ROTEIRO names, and every call it receives appended to EZCLIENT_SIM_REGISTRO.
//
// Script lines (blank lines and "#" comments are skipped; values without blanks, or in quotes):
//   tank id=1 number=1 name="Gasolina" grade=1 type=1 capacity=15000 diameter=2.5 theo=8000
//        volume=8000.5 tcvolume=7990 ullage=7000 temperature=21.5 level=1200 watervolume=0
//        waterlevel=0 gauge=1 probe=1
//   event id=501 devicetype=2 deviceid=1 device=1 devicename="Tanque 1" level=1 type=117
//        desc="Entrega" generated=2025-03-07T06:45:00 cleared=0 clearedby=0 ackedby=0
//        volume=4000 value=0 product=8000 productlevel=1100 waterlevel=0 temperature=20
//   fail <Export> <code> [once] [arg=<first argument>]   the export answers code
//   count <GetTanksCount|GetLogEventCount|GetPumpsCount> <n>   the count answered, whatever exists
// A name or description of @null is answered as a null text; @surrogate as a lone UTF-16
// surrogate. The script is read again whenever the file changes.
#include "ExportacoesSimples.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using BSTR = char16_t*;

namespace {

// BSTRs as COM lays them out: a 4-byte byte length, the UTF-16 units, a 16-bit NUL. malloc'd, so
// the caller frees them with free(pointer - 4).
BSTR NovoBstr(const std::u16string& unidades) {
  // The length prefix counts bytes, not units: three UTF-16 units give 6. The pointer returned
  // skips this prefix, which is why Utf8 reads the length 4 bytes before its argument.
  const std::uint32_t bytes = static_cast<std::uint32_t>(unidades.size() * 2);
  auto* bloco = static_cast<unsigned char*>(std::malloc(4 + bytes + 2));
  if (bloco == nullptr) {
    return nullptr;
  }
  std::memcpy(bloco, &bytes, 4);
  // The terminator follows the characters: the copy copies the characters only.
  std::memcpy(bloco + 4, unidades.data(), bytes); // NOLINT(bugprone-not-null-terminated-result)
  std::memset(bloco + 4 + bytes, 0, 2);
  return reinterpret_cast<BSTR>(bloco + 4);
}

// Decodes UTF-8 without checking continuation bytes. A byte that starts no sequence, or a sequence
// cut short at the end of the text, becomes U+FFFD and consumes one byte. For example, C3 A9 gives
// ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xE9.
std::u16string Utf16(const std::string& texto) {
  std::u16string r;
  for (std::size_t i = 0; i < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[i]);
    char32_t cp = 0xFFFD;
    std::size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 6 && i + 1 < texto.size()) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(texto[i + 1]) & 0x3Fu);
      n = 2;
    } else if ((c >> 4) == 14 && i + 2 < texto.size()) {
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(texto[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(texto[i + 2]) & 0x3Fu);
      n = 3;
    } else if ((c >> 3) == 30 && i + 3 < texto.size()) {
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(texto[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(texto[i + 2]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(texto[i + 3]) & 0x3Fu);
      n = 4;
    }
    // Code points above the BMP become a surrogate pair. For example, 0x1F600 minus 0x10000 is
    // 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      r += static_cast<char16_t>(0xD800 + (cp >> 10));
      r += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      r += static_cast<char16_t>(cp);
    }
    i += n;
  }
  return r;
}

// Reads the length from the prefix that NovoBstr writes, so it only works on texts laid out that
// way. Each unit outside ASCII becomes '?', which keeps the record lines single-byte.
std::string Utf8(const char16_t* texto) {
  std::string r;
  if (texto == nullptr) {
    return r;
  }
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(texto) - 4, 4);
  for (std::uint32_t i = 0; i < bytes / 2; ++i) {
    const char16_t u = texto[i];
    r += u < 0x80 ? static_cast<char>(u) : '?';
  }
  return r;
}

// A text of the script as the library answers it.
BSTR TextoRoteiro(const std::string& texto) {
  // "@null" gives a null pointer instead of an empty text. "@surrogate" puts a lone high surrogate
  // between two ASCII letters.
  if (texto == "@null") {
    return nullptr;
  }
  if (texto == "@surrogate") {
    return NovoBstr(std::u16string{u'x', static_cast<char16_t>(0xD800), u'y'});
  }
  return NovoBstr(Utf16(texto));
}

struct Tanque {
  std::int32_t id = 0, number = 0, grade = 0, gauge = 0;
  std::int16_t type = 0, probe = 0;
  std::string name;
  double capacity = 0, diameter = 0, theo = 0, volume = 0, tcvolume = 0, ullage = 0,
         temperature = 0, level = 0, watervolume = 0, waterlevel = 0;
};

struct Evento {
  std::int32_t id = 0, deviceid = 0, device = 0, cleared = 0, clearedby = 0, ackedby = 0;
  std::int16_t devicetype = 0, level = 0, type = 117;
  std::string devicename, desc;
  double generated = 0, volume = 0, value = 0, product = 0, productlevel = 0, waterlevel = 0,
         temperature = 0;
};

struct Falha {
  std::string exportacao;
  std::int32_t codigo = 0;
  bool umaVez = false;
  std::optional<std::int64_t> argumento;
  bool usada = false;
};

struct Roteiro {
  std::vector<Tanque> tanques;
  std::vector<Evento> eventos;
  std::vector<Falha> falhas;
  std::map<std::string, std::int32_t> contagens;
};

// Days since 1899-12-30 of a civil date (proleptic Gregorian).
double DataOle(int ano, int mes, int dia, int hora, int minuto, int segundo) {
  // January and February count as months 10 and 11 of the previous year, so the leap day falls at
  // the end of the counted year. Tracing midnight of the first day of 1970 gives dias = 0 and a
  // result of 25569.0; noon of that day adds 0.5.
  const int a = ano - (mes <= 2 ? 1 : 0);
  const int era = (a >= 0 ? a : a - 399) / 400;
  const int ae = a - era * 400;
  const int m = mes + (mes > 2 ? -3 : 9);
  const int de = ae * 365 + ae / 4 - ae / 100 + (153 * m + 2) / 5 + dia - 1;
  const long dias = static_cast<long>(era) * 146097 + de - 719468; // since 1970-01-01
  // The day count is the integer part and the time of day is the fraction of 86400 seconds.
  return static_cast<double>(dias + 25569) + (hora * 3600 + minuto * 60 + segundo) / 86400.0;
}

// Splits on blanks outside quotes and drops the quote characters themselves. Because a quote sets
// tem, a pair of quotes with nothing between them still yields an empty word.
std::vector<std::string> Palavras(const std::string& linha) {
  std::vector<std::string> palavras;
  std::string atual;
  bool aspas = false;
  bool tem = false;
  for (const char c : linha) {
    if (c == '"') {
      aspas = !aspas;
      tem = true;
    } else if ((c == ' ' || c == '\t' || c == '\r') && !aspas) {
      if (tem) {
        palavras.push_back(atual);
      }
      atual.clear();
      tem = false;
    } else {
      atual += c;
      tem = true;
    }
  }
  if (tem) {
    palavras.push_back(atual);
  }
  return palavras;
}

// Starts at inicio so the line's keyword is skipped. Words without '=' are ignored, and a repeated
// key keeps its last value.
std::map<std::string, std::string> Atributos(const std::vector<std::string>& palavras,
                                             std::size_t inicio) {
  std::map<std::string, std::string> r;
  for (std::size_t i = inicio; i < palavras.size(); ++i) {
    const auto igual = palavras[i].find('=');
    if (igual != std::string::npos) {
      r[palavras[i].substr(0, igual)] = palavras[i].substr(igual + 1);
    }
  }
  return r;
}

double Real(const std::map<std::string, std::string>& a, const char* chave) {
  const auto it = a.find(chave);
  return it == a.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

// The default p applies only when the key is absent. A present but non-numeric value parses as 0.
long long Inteiro(const std::map<std::string, std::string>& a, const char* chave, long long p) {
  const auto it = a.find(chave);
  return it == a.end() ? p : std::strtoll(it->second.c_str(), nullptr, 10);
}

std::string Texto(const std::map<std::string, std::string>& a, const char* chave) {
  const auto it = a.find(chave);
  return it == a.end() ? std::string() : it->second;
}

// Text matching the date-time pattern in at least its first three fields is converted with
// DataOle; missing time fields stay 0. Any other text is taken as the day count itself, and an
// empty value gives 0.
double Gerado(const std::string& texto) {
  int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
  if (std::sscanf(texto.c_str(), "%d-%d-%dT%d:%d:%d", &a, &m, &d, &h, &n, &s) >= 3) {
    return DataOle(a, m, d, h, n, s);
  }
  return std::strtod(texto.c_str(), nullptr);
}

// A file that cannot be opened reads as an empty script. Unknown keywords, and "fail" or "count"
// lines with fewer than three words, are skipped.
Roteiro LerRoteiro(const std::filesystem::path& arquivo) {
  Roteiro r;
  std::ifstream entrada(arquivo);
  std::string linha;
  while (std::getline(entrada, linha)) {
    const auto palavras = Palavras(linha);
    if (palavras.empty() || palavras[0].starts_with("#")) {
      continue;
    }
    const auto a = Atributos(palavras, 1);
    if (palavras[0] == "tank") {
      Tanque t;
      // A tank without id gets its 1-based position in the file, and number defaults to that id.
      // An event without id gets 0.
      t.id =
          static_cast<std::int32_t>(Inteiro(a, "id", static_cast<long long>(r.tanques.size()) + 1));
      t.number = static_cast<std::int32_t>(Inteiro(a, "number", t.id));
      t.name = Texto(a, "name");
      t.grade = static_cast<std::int32_t>(Inteiro(a, "grade", 0));
      t.type = static_cast<std::int16_t>(Inteiro(a, "type", 0));
      t.capacity = Real(a, "capacity");
      t.diameter = Real(a, "diameter");
      t.theo = Real(a, "theo");
      t.volume = Real(a, "volume");
      t.tcvolume = Real(a, "tcvolume");
      t.ullage = Real(a, "ullage");
      t.temperature = Real(a, "temperature");
      t.level = Real(a, "level");
      t.watervolume = Real(a, "watervolume");
      t.waterlevel = Real(a, "waterlevel");
      t.gauge = static_cast<std::int32_t>(Inteiro(a, "gauge", 0));
      t.probe = static_cast<std::int16_t>(Inteiro(a, "probe", 0));
      r.tanques.push_back(t);
    } else if (palavras[0] == "event") {
      Evento e;
      e.id = static_cast<std::int32_t>(Inteiro(a, "id", 0));
      e.devicetype = static_cast<std::int16_t>(Inteiro(a, "devicetype", 0));
      e.deviceid = static_cast<std::int32_t>(Inteiro(a, "deviceid", 0));
      e.device = static_cast<std::int32_t>(Inteiro(a, "device", 0));
      e.devicename = Texto(a, "devicename");
      e.level = static_cast<std::int16_t>(Inteiro(a, "level", 0));
      e.type = static_cast<std::int16_t>(Inteiro(a, "type", 117));
      e.desc = Texto(a, "desc");
      e.generated = Gerado(Texto(a, "generated"));
      e.cleared = static_cast<std::int32_t>(Inteiro(a, "cleared", 0));
      e.clearedby = static_cast<std::int32_t>(Inteiro(a, "clearedby", 0));
      e.ackedby = static_cast<std::int32_t>(Inteiro(a, "ackedby", 0));
      e.volume = Real(a, "volume");
      e.value = Real(a, "value");
      e.product = Real(a, "product");
      e.productlevel = Real(a, "productlevel");
      e.waterlevel = Real(a, "waterlevel");
      e.temperature = Real(a, "temperature");
      r.eventos.push_back(e);
    } else if (palavras[0] == "fail" && palavras.size() >= 3) {
      Falha f;
      f.exportacao = palavras[1];
      f.codigo = static_cast<std::int32_t>(std::strtol(palavras[2].c_str(), nullptr, 10));
      // Trailing words other than "once" and "arg=..." are ignored. The code is taken from the
      // third word whatever it holds.
      for (std::size_t i = 3; i < palavras.size(); ++i) {
        if (palavras[i] == "once") {
          f.umaVez = true;
        } else if (palavras[i].starts_with("arg=")) {
          f.argumento = std::strtoll(palavras[i].c_str() + 4, nullptr, 10);
        }
      }
      r.falhas.push_back(f);
    } else if (palavras[0] == "count" && palavras.size() >= 3) {
      r.contagens[palavras[1]] =
          static_cast<std::int32_t>(std::strtol(palavras[2].c_str(), nullptr, 10));
    }
  }
  return r;
}

// The library's state: the script in force and where it came from.
struct Estado {
  std::mutex mutex;
  Roteiro roteiro;
  std::string arquivo;
  std::filesystem::file_time_type quando{};
  std::uintmax_t tamanho = 0;
};

Estado& Instancia() {
  static Estado* estado = new Estado(); // outlives every caller; the library is never unloaded
  return *estado;
}

// The script (re-read when the file named by the environment changed) under the lock.
Roteiro& Atual(Estado& e) {
  const char* nome = std::getenv("EZCLIENT_SIM_ROTEIRO");
  const std::string arquivo = nome != nullptr ? nome : "";
  std::error_code erro;
  const auto quando = std::filesystem::last_write_time(arquivo, erro);
  const auto tamanho = erro ? 0 : std::filesystem::file_size(arquivo, erro);
  // The script is re-read when the file name, its modification time or its size changes.
  // Re-reading rebuilds every failure, so "once" entries that were already used fire again.
  if (arquivo != e.arquivo || quando != e.quando || tamanho != e.tamanho) {
    // With the variable unset, the script is empty: nothing fails and every count comes from the
    // empty lists.
    e.roteiro = arquivo.empty() ? Roteiro{} : LerRoteiro(arquivo);
    e.arquivo = arquivo;
    e.quando = quando;
    e.tamanho = tamanho;
  }
  return e.roteiro;
}

// Opens, appends one line and closes on each call. Without EZCLIENT_SIM_REGISTRO, or with it set
// to an empty value, nothing is written.
void Registrar(const std::string& linha) {
  const char* nome = std::getenv("EZCLIENT_SIM_REGISTRO");
  if (nome == nullptr || *nome == '\0') {
    return;
  }
  if (std::FILE* f = std::fopen(nome, "a")) {
    std::fputs((linha + "\n").c_str(), f);
    std::fclose(f);
  }
}

// The scripted failure of this call, or 0.
std::int32_t Falhou(Roteiro& r, const char* exportacao, std::optional<std::int64_t> argumento) {
  for (Falha& f : r.falhas) {
    if (f.exportacao != exportacao || (f.umaVez && f.usada) ||
        (f.argumento && f.argumento != argumento)) {
      continue;
    }
    f.usada = true;
    return f.codigo;
  }
  return 0;
}

// A "count" line replaces the real size. For example, "count GetTanksCount 3" with one tank
// answers 3, and GetTankByOrdinal 2 then finds no tank.
std::int32_t Contagem(Roteiro& r, const char* exportacao, std::size_t existentes) {
  const auto it = r.contagens.find(exportacao);
  return it != r.contagens.end() ? it->second : static_cast<std::int32_t>(existentes);
}

template <typename... T>
std::string Linha(const char* nome, const T&... valores) {
  std::ostringstream s;
  s << nome;
  ((s << ' ' << valores), ...);
  return s.str();
}

constexpr std::int32_t kObjetoNaoExiste = 2;

// One call that reads the script, under its lock: the failure the script gives the call (with that
// argument), or what responder answers from the script.
template <class Responder>
std::int32_t Atender(const char* exportacao, std::optional<std::int64_t> argumento,
                     Responder responder) {
  Estado& e = Instancia();
  std::lock_guard trava(e.mutex);
  Roteiro& r = Atual(e);
  if (const std::int32_t falha = Falhou(r, exportacao, argumento)) {
    return falha;
  }
  return responder(r);
}

// The record with that id, or the one at that ordinal (from 1); null when there is none.
template <class Registro>
const Registro* PorId(const std::vector<Registro>& lista, std::int32_t id) {
  const auto it =
      std::find_if(lista.begin(), lista.end(), [id](const Registro& x) { return x.id == id; });
  return it != lista.end() ? &*it : nullptr;
}
template <class Registro>
const Registro* PorOrdinal(const std::vector<Registro>& lista, std::int32_t ordinal) {
  return ordinal >= 1 && static_cast<std::size_t>(ordinal) <= lista.size()
             ? &lista[static_cast<std::size_t>(ordinal) - 1]
             : nullptr;
}

} // namespace

// extern "C" keeps the names unmangled, and default visibility exports them even when the build
// hides symbols by default.
#define EZSIM_EXPORTA extern "C" __attribute__((visibility("default")))

EZSIM_EXPORTA std::int32_t DllVersion(BSTR* pName) {
  Registrar("DllVersion");
  return Atender("DllVersion", std::nullopt, [&](Roteiro&) {
    *pName = NovoBstr(u"EZClient stand-in 1.0");
    return 0;
  });
}

EZSIM_EXPORTA std::int32_t ClientLogonEx(std::int32_t ClientID, std::int16_t ClientType,
                                         BSTR ServerName, std::uint16_t CallPortNo,
                                         std::uint16_t EventsPortNo, std::int32_t CallTimeout,
                                         std::int64_t Event, std::int64_t hWnd, std::int64_t wMsg) {
  Registrar(Linha("ClientLogonEx", ClientID, ClientType, Utf8(ServerName), CallPortNo, EventsPortNo,
                  CallTimeout, Event, hWnd, wMsg));
  return Atender("ClientLogonEx", std::nullopt, [](Roteiro&) { return 0; });
}

EZSIM_EXPORTA std::int32_t ClientLogoff() {
  Registrar("ClientLogoff");
  return Atender("ClientLogoff", std::nullopt, [](Roteiro&) { return 0; });
}

EZSIM_EXPORTA std::int32_t GetPumpsCount(std::int32_t* pCount) {
  Registrar("GetPumpsCount");
  return Atender("GetPumpsCount", std::nullopt, [&](Roteiro& r) {
    *pCount = Contagem(r, "GetPumpsCount", 4);
    return 0;
  });
}

EZSIM_EXPORTA std::int32_t GetTanksCount(std::int32_t* pCount) {
  Registrar("GetTanksCount");
  return Atender("GetTanksCount", std::nullopt, [&](Roteiro& r) {
    *pCount = Contagem(r, "GetTanksCount", r.tanques.size());
    return 0;
  });
}

EZSIM_EXPORTA std::int32_t GetTankByOrdinal(std::int32_t Index, std::int32_t* pID) {
  Registrar(Linha("GetTankByOrdinal", Index));
  // The ordinal is the failure argument here, so "arg=2" fails only the second ordinal.
  return Atender("GetTankByOrdinal", Index, [&](Roteiro& r) {
    const Tanque* t = PorOrdinal(r.tanques, Index);
    if (t == nullptr) {
      return kObjetoNaoExiste;
    }
    *pID = t->id;
    return 0;
  });
}

EZSIM_EXPORTA std::int32_t
GetTankProperties(std::int32_t ID, std::int32_t* pNumber, BSTR* pName, std::int32_t* pGradeID,
                  std::int16_t* pType, double* pCapacity, double* pDiameter, double* pTheoVolume,
                  double* pGaugeVolume, double* pGaugeTCVolume, double* pGaugeUllage,
                  double* pGaugeTemperature, double* pGaugeLevel, double* pGaugeWaterVolume,
                  double* pGaugeWaterLevel, std::int32_t* pGaugeID, std::int16_t* pProbeNo) {
  Registrar(Linha("GetTankProperties", ID));
  // Here the argument is the tank id, not its position.
  return Atender("GetTankProperties", ID, [&](Roteiro& r) {
    const Tanque* tanque = PorId(r.tanques, ID);
    if (tanque == nullptr) {
      return kObjetoNaoExiste;
    }
    const Tanque& t = *tanque;
    *pNumber = t.number;
    *pName = TextoRoteiro(t.name);
    *pGradeID = t.grade;
    *pType = t.type;
    *pCapacity = t.capacity;
    *pDiameter = t.diameter;
    *pTheoVolume = t.theo;
    *pGaugeVolume = t.volume;
    *pGaugeTCVolume = t.tcvolume;
    *pGaugeUllage = t.ullage;
    *pGaugeTemperature = t.temperature;
    *pGaugeLevel = t.level;
    *pGaugeWaterVolume = t.watervolume;
    *pGaugeWaterLevel = t.waterlevel;
    *pGaugeID = t.gauge;
    *pProbeNo = t.probe;
    return 0;
  });
}

#ifndef EZSIM_SEM_DESCARGA

EZSIM_EXPORTA std::int32_t GetLogEventByOrdinal(std::int32_t Index, std::int32_t* pID,
                                                std::int16_t DeviceType, std::int32_t DeviceID,
                                                std::int16_t EventLevel, std::int16_t EventType,
                                                std::int32_t ClearedBy, std::int32_t AckedBy) {
  Registrar(Linha("GetLogEventByOrdinal", Index, DeviceType, DeviceID, EventLevel, EventType,
                  ClearedBy, AckedBy));
  return Atender("GetLogEventByOrdinal", Index, [&](Roteiro& r) {
    const Evento* v = PorOrdinal(r.eventos, Index);
    if (v == nullptr) {
      return kObjetoNaoExiste;
    }
    *pID = v->id;
    return 0;
  });
}

#ifndef EZSIM_SEM_CONTAGEM_EVENTOS
EZSIM_EXPORTA std::int32_t GetLogEventCount(std::int32_t* pID, std::int16_t DeviceType,
                                            std::int32_t DeviceID, std::int16_t EventLevel,
                                            std::int16_t EventType, std::int32_t ClearedBy,
                                            std::int32_t AckedBy) {
  Registrar(
      Linha("GetLogEventCount", DeviceType, DeviceID, EventLevel, EventType, ClearedBy, AckedBy));
  return Atender("GetLogEventCount", std::nullopt, [&](Roteiro& r) {
    *pID = Contagem(r, "GetLogEventCount", r.eventos.size());
    return 0;
  });
}
#endif

// Does not consult the script, so "fail" lines for this name never apply; it always answers 0.
EZSIM_EXPORTA std::int32_t ClearLogEvent(std::int32_t ID, std::int32_t ClientID) {
  Registrar(Linha("ClearLogEvent", ID, ClientID));
  return 0;
}

EZSIM_EXPORTA std::int32_t
GetLogEventProperties(std::int32_t ID, std::int16_t* pDeviceType, std::int32_t* pDeviceID,
                      std::int32_t* pDeviceNumber, BSTR* pDeviceName, std::int16_t* pEventLevel,
                      std::int16_t* pEventType, BSTR* pEventDesc, double* pGeneratedDT,
                      std::int32_t* pClearedDT, std::int32_t* pClearedBy, std::int32_t* pAckedBy,
                      double* pVolume, double* pValue, double* pProductVolume,
                      double* pProductLevel, double* pWaterLevel, double* pTemperature) {
  Registrar(Linha("GetLogEventProperties", ID));
  return Atender("GetLogEventProperties", ID, [&](Roteiro& r) {
    const Evento* evento = PorId(r.eventos, ID);
    if (evento == nullptr) {
      return kObjetoNaoExiste;
    }
    const Evento& v = *evento;
    *pDeviceType = v.devicetype;
    *pDeviceID = v.deviceid;
    *pDeviceNumber = v.device;
    *pDeviceName = TextoRoteiro(v.devicename);
    *pEventLevel = v.level;
    *pEventType = v.type;
    *pEventDesc = TextoRoteiro(v.desc);
    *pGeneratedDT = v.generated;
    *pClearedDT = v.cleared;
    *pClearedBy = v.clearedby;
    *pAckedBy = v.ackedby;
    *pVolume = v.volume;
    *pValue = v.value;
    *pProductVolume = v.product;
    *pProductLevel = v.productlevel;
    *pWaterLevel = v.waterlevel;
    *pTemperature = v.temperature;
    return 0;
  });
}

#endif

// The code texts: the library's own short forms.
EZSIM_EXPORTA BSTR ResultString(std::int32_t Res) {
  Registrar(Linha("ResultString", Res));
  return NovoBstr(Utf16("Result " + std::to_string(Res)));
}
EZSIM_EXPORTA BSTR PumpStateString(std::int16_t State) {
  Registrar(Linha("PumpStateString", State));
  return NovoBstr(Utf16("Pump state " + std::to_string(State)));
}
EZSIM_EXPORTA BSTR DeliveryStateString(std::int16_t State) {
  Registrar(Linha("DeliveryStateString", State));
  return NovoBstr(Utf16("Delivery state " + std::to_string(State)));
}
EZSIM_EXPORTA BSTR DeliveryTypeString(std::int16_t Type) {
  Registrar(Linha("DeliveryTypeString", Type));
  return NovoBstr(Utf16("Delivery type " + std::to_string(Type)));
}
EZSIM_EXPORTA BSTR ReserveTypeString(std::int16_t Type) {
  Registrar(Linha("ReserveTypeString", Type));
  return NovoBstr(Utf16("Reserve type " + std::to_string(Type)));
}

#ifndef EZSIM_SEM_STATUS_EX
EZSIM_EXPORTA std::int32_t GetPumpStatusEx() {
  Registrar("GetPumpStatusEx");
  return 0;
}
#endif

// Every name the list macro passes in becomes an export that records its name and answers 0. None
// of them reads the script.
#define EZSIM_SIMPLES(nome)                                                                        \
  EZSIM_EXPORTA std::int32_t nome() {                                                              \
    Registrar(#nome);                                                                              \
    return 0;                                                                                      \
  }
EZSIM_EXPORTACOES_SIMPLES(EZSIM_SIMPLES)
